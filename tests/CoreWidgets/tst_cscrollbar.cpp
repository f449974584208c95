/*
 * Drives a scroll bar by keys, wheel, mouse and program calls and checks its value, its reports,
 * its thickness and its painted colours. Most cases use a Fixture, whose recording owner collects
 * what the bar sends; cases about plain values or size hints build a bar without a parent.
 * Expected sizes and colours are read from the theme store after each change of theme or scale, so
 * they follow the theme.
 */
#include <QWheelEvent>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CScrollBar.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CScrollBar;

class tst_CScrollBar : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        WgTest::CRecordingWidget owner;
        CScrollBar *pBar;
        explicit Fixture(Qt::Orientation orientation = Qt::Vertical)
        {
            owner.resize(200, 200);
            // The id 4 is what the records must carry as their first parameter.
            pBar = new CScrollBar(4, orientation, &owner);
            if (orientation == Qt::Vertical)
                pBar->setGeometry(190, 0, 10, 200);
            else
                pBar->setGeometry(0, 190, 200, 10);
            // The numbers of a tree of 20 rows of 24 pixels, 200 pixels high.
            pBar->setRange(0, 280);
            // 20 rows of 24 pixels make 480, less the 200 visible ones gives the maximum of 280. A
            // page is three rows, a single step is one.
            pBar->setPageStep(72);
            pBar->setSingleStep(24);
            owner.show();
        }
    };

private slots:
    void init() { WgTest::resetTheme(); }

    void constructionKeepsIdAndOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("vertical") << int(Qt::Vertical);
        QTest::newRow("horizontal") << int(Qt::Horizontal);
    }
    void constructionKeepsIdAndOrientation()
    {
        QFETCH(int, orientation);
        CScrollBar bar(3, Qt::Orientation(orientation), nullptr);
        QCOMPARE(bar.getID(), 3);
        QCOMPARE(int(bar.orientation()), orientation);
        QCOMPARE(bar.value(), 0);
    }

    void thicknessFollowsThemeAndScale_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("vertical") << int(Qt::Vertical);
        QTest::newRow("horizontal") << int(Qt::Horizontal);
    }
    void thicknessFollowsThemeAndScale()
    {
        QFETCH(int, orientation);
        CScrollBar bar(0, Qt::Orientation(orientation), nullptr);
        // The thickness is the hint's width for a vertical bar and its height for a horizontal
        // one.
        auto across = [&] {
            const QSize hint = bar.sizeHint();
            return orientation == Qt::Vertical ? hint.width() : hint.height();
        };
        const int nSlim = Wg::uiResource()->getSize(QStringLiteral("siz_scrollbar_slim_width"));
        QCOMPARE(across(), nSlim);
        Wg::uiResource()->setScale(1.5);
        QCOMPARE(across(), Wg::uiResource()->getSize(QStringLiteral("siz_scrollbar_slim_width")));
        // Guards the line before it: if the scale had no effect on the store, both sides there
        // would agree on the old size.
        QVERIFY(across() > nSlim);
    }

    // The start value is set by the program first, then one user action has to lead to the
    // expected value: Page Up from 100 gives 100 - 72 = 28.
    void userActionsStepTheValueAndReport_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("Down arrow: single step") << "down" << 0 << 24;
        QTest::newRow("Page Down: page step") << "pagedown" << 0 << 72;
        QTest::newRow("Page Up at 100") << "pageup" << 100 << 28;
        QTest::newRow("End: maximum") << "end" << 0 << 280;
        QTest::newRow("Home: minimum") << "home" << 150 << 0;
        // Three single steps of 24 make 72, which happens to equal one page step.
        QTest::newRow("wheel down: three steps") << "wheel" << 0 << 72;
        QTest::newRow("click on the track below the handle") << "track" << 0 << 72;
        // 250 + 72 would be 322, so the value stops at 280.
        QTest::newRow("Page Down near the end clamps") << "pagedown" << 250 << 280;
    }
    void userActionsStepTheValueAndReport()
    {
        QFETCH(QString, action);
        QFETCH(int, start);
        QFETCH(int, expected);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        f.pBar->setValue(start);
        // Rows with a start other than 0 have just caused a record; it must not count as the
        // action's.
        f.owner.clear();

        if (action == QLatin1String("down"))
            QTest::keyClick(f.pBar, Qt::Key_Down);
        else if (action == QLatin1String("pagedown"))
            QTest::keyClick(f.pBar, Qt::Key_PageDown);
        else if (action == QLatin1String("pageup"))
            QTest::keyClick(f.pBar, Qt::Key_PageUp);
        else if (action == QLatin1String("end"))
            QTest::keyClick(f.pBar, Qt::Key_End);
        else if (action == QLatin1String("home"))
            QTest::keyClick(f.pBar, Qt::Key_Home);
        else if (action == QLatin1String("wheel")) {
            const QPoint pos(5, 100);
            // One notch towards the user, sent straight to the bar.
            QWheelEvent wheel(pos, f.pBar->mapToGlobal(pos), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.pBar, &wheel);
        } else {
            // Three pixels above the bottom end. With the value at 0 the handle is at the top and
            // takes only about a fifth of the track, 72 of 280 + 72, so the click meets the bare
            // track.
            QTest::mouseClick(f.pBar, Qt::LeftButton, Qt::NoModifier,
                              QPoint(f.pBar->width() / 2, f.pBar->height() - 3));
        }

        QCOMPARE(f.pBar->value(), expected);
        // One record per action, even for the wheel with its three steps, and it already carries
        // the final value.
        QCOMPARE(f.owner.count(CScrollBar::Event_ValueChanged), 1);
        const WgTest::Record r = f.owner.recordsOf(CScrollBar::Event_ValueChanged).first();
        QCOMPARE(r.nParam1, 4);
        QCOMPARE(r.nParam2, expected);
        QCOMPARE(r.pData, static_cast<void *>(f.pBar));
    }

    // Reports depend on the value changing and not on who changed it.
    void programChangesReportToo()
    {
        Fixture f;
        f.owner.clear();
        f.pBar->setValue(100);
        f.pBar->setValue(100); // unchanged: no record
        QCOMPARE(f.owner.count(CScrollBar::Event_ValueChanged), 1);
        // A shrinking range pulls the value in and says so.
        f.pBar->setRange(0, 40);
        // The value was 100 and the new maximum is 40, so the bar has to move to 40, which counts
        // as a change.
        QCOMPARE(f.pBar->value(), 40);
        QCOMPARE(f.owner.count(CScrollBar::Event_ValueChanged), 2);
        QCOMPARE(f.owner.recordsOf(CScrollBar::Event_ValueChanged).last().nParam2, 40);
        // A growing range leaves the value and reports nothing.
        f.pBar->setRange(0, 500);
        QCOMPARE(f.pBar->value(), 40);
        QCOMPARE(f.owner.count(CScrollBar::Event_ValueChanged), 2);
    }

    void valueStaysInRange_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 0 << 280 << 100 << 100;
        QTest::newRow("above") << 0 << 280 << 1000 << 280;
        // The minimum is 10 here, so -5 is raised to 10 and not to 0.
        QTest::newRow("below") << 10 << 280 << -5 << 10;
        QTest::newRow("empty range") << 0 << 0 << 50 << 0;
        // QAbstractSlider never lets the maximum fall below the minimum: 50 to 10 becomes 50 to
        // 50, and setting 30 gives 50.
        QTest::newRow("inverted range becomes empty") << 50 << 10 << 30 << 50;
    }
    void valueStaysInRange()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, set);
        QFETCH(int, expected);
        CScrollBar bar(0, Qt::Vertical, nullptr);
        bar.setRange(minimum, maximum);
        bar.setValue(set);
        QCOMPARE(bar.value(), expected);
    }

    // The second half switches the theme on the living bar, which must repaint with the new handle
    // colour.
    void paintsHandleInThemeColour()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        f.pBar->setValue(0);
        // The handle sits at the top; sample its middle column.
        const QImage image = f.pBar->grab().toImage();
        // Ten pixels from the top is inside the handle, which is roughly 41 pixels long: 200 x 72
        // / 352. The point is scaled by the pixel ratio before the image is read.
        const QPoint inHandle(f.pBar->width() / 2, 10);
        QCOMPARE(image.pixelColor(inHandle * image.devicePixelRatioF()).name(),
                 Wg::uiResource()->getColor(QStringLiteral("clr_scrollbar_handle"))->name());
        Wg::uiResource()->loadTheme(QStringLiteral("dark"));
        const QImage dark = f.pBar->grab().toImage();
        QCOMPARE(dark.pixelColor(inHandle * dark.devicePixelRatioF()).name(),
                 Wg::uiResource()->getColor(QStringLiteral("clr_scrollbar_handle"))->name());
    }

    void setScrollStyleSheetRecolours()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        // The arguments are keys of the theme store, not colours. The three in the middle are the
        // same, so the handle sample shows that they were taken but not which one was used.
        f.pBar->setScrollStyleSheet(QStringLiteral("ic_clr_scrollbar_background"),
                                    QStringLiteral("clr_rise"), QStringLiteral("clr_rise"),
                                    QStringLiteral("clr_rise"),
                                    QStringLiteral("ic_clr_addsub_page_scrollbar_press"));
        // Grabbed straight after the call, so the new colours must be in force without a theme
        // change.
        const QImage image = f.pBar->grab().toImage();
        QCOMPARE(
            image.pixelColor(QPoint(f.pBar->width() / 2, 10) * image.devicePixelRatioF()).name(),
            Wg::uiResource()->getColor(QStringLiteral("clr_rise"))->name());
        // Below the handle: the track colour.
        QCOMPARE(
            image.pixelColor(QPoint(f.pBar->width() / 2, 190) * image.devicePixelRatioF()).name(),
            Wg::uiResource()->getColor(QStringLiteral("ic_clr_scrollbar_background"))->name());
    }
};

QTEST_MAIN(tst_CScrollBar)
#include "tst_cscrollbar.moc"
