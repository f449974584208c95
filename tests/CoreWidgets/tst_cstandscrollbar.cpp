/*
 * Checks that the table scroll bar takes its thickness and its colours from the current theme. One
 * test compares the size hints of both orientations with the theme's size keys, the other loads a
 * theme, grabs the bar and compares two pixels with the theme's colour keys. Both read the shared
 * resource object, which is reset before each test.
 */
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CStandScrollBar.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CStandScrollBar;

class tst_CStandScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void tableBarsAreThickerThanTheSlimBar()
    {
        CStandScrollBar vertical(0, Qt::Vertical, nullptr);
        CStandScrollBar horizontal(1, Qt::Horizontal, nullptr);
        const int nWidth = Wg::uiResource()->getSize(QStringLiteral("siz_stand_scrollbar_width"));
        QCOMPARE(vertical.sizeHint().width(), nWidth);
        QCOMPARE(horizontal.sizeHint().height(), nWidth);
        QVERIFY(nWidth > Wg::uiResource()->getSize(QStringLiteral("siz_scrollbar_slim_width")));
        QCOMPARE(vertical.getID(), 0);
        QCOMPARE(horizontal.getID(), 1);
    }

    void paintsTheStandardTableKeys_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void paintsTheStandardTableKeys()
    {
        QFETCH(QString, theme);
        WgTest::CRecordingWidget owner;
        auto *pBar = new CStandScrollBar(0, Qt::Vertical, &owner);
        pBar->setGeometry(0, 0, 10, 200);
        pBar->setRange(0, 100);
        pBar->setPageStep(100);
        owner.resize(20, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Loaded after the bar is already on screen, so the colours must be looked up again for
        // the new theme.
        Wg::uiResource()->loadTheme(theme);
        const QImage image = pBar->grab().toImage();
        const qreal dpr = image.devicePixelRatioF();
        // Page step 100 against a range of 100 makes the handle 100 / 200 of the bar, its upper
        // half at value 0. So y = 10 hits the handle and y = 190 the groove; the factor converts
        // to device pixels.
        QCOMPARE(image.pixelColor(QPoint(5, 10) * dpr).name(),
                 Wg::uiResource()->getColor(QStringLiteral("ic_clr_scrollbar_normal"))->name());
        QCOMPARE(image.pixelColor(QPoint(5, 190) * dpr).name(),
                 Wg::uiResource()->getColor(QStringLiteral("ic_clr_scrollbar_background"))->name());
    }
};

QTEST_MAIN(tst_CStandScrollBar)
#include "tst_cstandscrollbar.moc"
