// The base widget as a themed object: it hears theme notices, and it keeps the
// theme store alive while it lives.

#include <QtTest>

#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CBaseWidget.h"
#include "ThemeStore/CUiResource.h"
#include "common/CLogCapture.h"
#include "common/ThemeReset.h"

class tst_CBaseWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { WgTest::resetTheme(); }
    void widgetsAreHandlers();
    void storeOutlivesLiveWidgets();
};

void tst_CBaseWidget::widgetsAreHandlers()
{
    // The base widget subscribes through CUiResourceChangeHandler.
    class CThemedWidget : public Wg::CBaseWidget
    {
    public:
        int m_nThemes = 0;
        void themeChanged() override { ++m_nThemes; }
    };
    auto *pWidget = new CThemedWidget;
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    QCOMPARE(pWidget->m_nThemes, 1);
    delete pWidget;
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("light")));
}

void tst_CBaseWidget::storeOutlivesLiveWidgets()
{
    // A host releasing the store with a widget shown is refused with a
    // warning; the widget still repaints from a live store afterwards.
    auto pWidget = std::make_unique<Wg::CBaseWidget>(QStringLiteral("card"), true, nullptr);
    pWidget->resize(40, 20);
    pWidget->show();
    Wg::CUiResource *pBefore = Wg::uiResource();
    {
        WgTest::CLogCapture log(Wg::kStdLoggerName);
        QVERIFY(!Wg::CSingletonT<Wg::CUiResource>::release());
        QCOMPARE(log.count(QStringLiteral("not released"), log4cxx::Level::WARN_INT), 1);
    }
    QCOMPARE(Wg::CSingletonT<Wg::CUiResource>::existing(), pBefore);
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    pWidget->repaint();
    pWidget.reset();
    QVERIFY(Wg::CSingletonT<Wg::CUiResource>::release());
}

QTEST_MAIN(tst_CBaseWidget)
#include "tst_cbasewidget.moc"
