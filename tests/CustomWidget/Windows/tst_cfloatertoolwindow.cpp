// CFloaterToolWindow: standing in for a main window and giving it back on
// restore, double click and the restore button; exit closing both unless the
// main window refuses; the strip's width from the constructor's title.

#include <QCloseEvent>
#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "Windows/CCustomWindow.h"
#include "Windows/CFloaterToolWindow.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// A main window that may refuse to close.
class CMainWindow : public QWidget
{
public:
    bool bRefuse = false;

protected:
    // Accepting lets close() hide the window; ignoring leaves its visibility as it was.
    void closeEvent(QCloseEvent *pEvent) override
    {
        if (bRefuse)
            pEvent->ignore();
        else
            pEvent->accept();
    }
};

void click(CPushButton *pButton)
{
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

} // namespace

class TestCFloaterToolWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void construction();
    void standsInAndGivesBack_data();
    void standsInAndGivesBack();
    void withoutMainWidget();
    void exitClosesBothUnlessRefused_data();
    void exitClosesBothUnlessRefused();
    void stripWidth();
    void dragMovesTheStrip();
    void mainWindowDeletedFromExit();
};

void TestCFloaterToolWindow::construction()
{
    CFloaterToolWindow floater(QStringLiteral("委托下单"));
    QVERIFY(floater.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(floater.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(floater.iconFileName(), QStringLiteral("OvRoRudeza.png"));
    QCOMPARE(floater.restoreButton()->toolTip(), QStringLiteral("还原"));
    QCOMPARE(floater.exitButton()->toolTip(), QStringLiteral("关闭"));
    QCOMPARE(floater.height(), int(CFloaterToolWindow::StripHeight));
    // Exit at the right end, restore directly to its left.
    QCOMPARE(floater.exitButton()->geometry().right(), floater.width() - 6);
    // QRect::right() is the last column inside the rectangle, so a difference of 6 leaves five
    // free pixels between the two buttons.
    QCOMPARE(floater.restoreButton()->geometry().right() + 6, floater.exitButton()->x());
}

void TestCFloaterToolWindow::standsInAndGivesBack_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("restored from the task bar") << 0;
    QTest::newRow("double click") << 1;
    QTest::newRow("restore button") << 2;
}

void TestCFloaterToolWindow::standsInAndGivesBack()
{
    QFETCH(int, way);
    CMainWindow main;
    main.setWindowTitle(QStringLiteral("行情报价"));
    main.show();
    // Its own title differs from the main window's, so the two checks below show that
    // activeCurrWindow() takes the title over.
    CFloaterToolWindow floater(QStringLiteral("委托"));
    floater.setWidget(&main);
    floater.activeCurrWindow();
    QVERIFY(!main.isVisible());
    QVERIFY(floater.isVisible());
    QVERIFY(floater.isMinimized());
    QCOMPARE(floater.windowTitle(), QStringLiteral("行情报价"));
    QCOMPARE(floater.label(), QStringLiteral("行情报价"));
    if (way == 0) {
        // Leaving the minimised state this way is the restore itself; no click follows.
        floater.setWindowState(Qt::WindowNoState);
    } else if (way == 1) {
        // WindowActive also clears the minimised state but leaves the main window hidden, so here
        // it is the double click that gives it back.
        floater.setWindowState(Qt::WindowActive);
        QTest::mouseDClick(&floater, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    } else {
        floater.setWindowState(Qt::WindowActive);
        click(floater.restoreButton());
    }
    QVERIFY(main.isVisible());
    QVERIFY(!floater.isVisible());
}

// With no setWidget() call there is nothing to give back or close, and both buttons simply hide
// the strip.
void TestCFloaterToolWindow::withoutMainWidget()
{
    CFloaterToolWindow floater(QStringLiteral("委托"));
    floater.show();
    click(floater.restoreButton());
    QVERIFY(!floater.isVisible());
    floater.show();
    click(floater.exitButton());
    QVERIFY(!floater.isVisible());
}

void TestCFloaterToolWindow::exitClosesBothUnlessRefused_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("main window closes") << false;
    QTest::newRow("main window refuses") << true;
}

void TestCFloaterToolWindow::exitClosesBothUnlessRefused()
{
    QFETCH(bool, refuse);
    CMainWindow main;
    main.bRefuse = refuse;
    main.show();
    CFloaterToolWindow floater(QStringLiteral("委托"));
    floater.setWidget(&main);
    floater.activeCurrWindow();
    floater.setWindowState(Qt::WindowActive);
    click(floater.exitButton());
    // The strip stays exactly when the main window refuses; otherwise the user would have neither
    // window left on screen.
    QCOMPARE(floater.isVisible(), refuse);
    // Holds in both rows: a closed window is hidden, and one that refuses was already hidden by
    // activeCurrWindow() and is not brought back.
    QVERIFY(!main.isVisible());
}

void TestCFloaterToolWindow::stripWidth()
{
    CFloaterToolWindow shortTitle(QStringLiteral("委托"));
    QCOMPARE(shortTitle.width(), int(CFloaterToolWindow::MinimumStripWidth));
    const QString qsLong = QStringLiteral("沪深A股 委托下单 条件单 算法交易 篮子交易 融资融券");
    CFloaterToolWindow longTitle(qsLong);
    QVERIFY(longTitle.width() > CFloaterToolWindow::MinimumStripWidth);
    // A title taken later from the main window leaves the strip as it is.
    CMainWindow main;
    // Twice the long title, so the strip would have to grow if its width were measured again.
    main.setWindowTitle(qsLong + qsLong);
    shortTitle.setWidget(&main);
    shortTitle.activeCurrWindow();
    QCOMPARE(shortTitle.width(), int(CFloaterToolWindow::MinimumStripWidth));
}

void TestCFloaterToolWindow::dragMovesTheStrip()
{
    CFloaterToolWindow floater(QStringLiteral("委托"));
    floater.move(100, 100);
    floater.show();
    QTest::mousePress(&floater, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Built by hand to carry the left button as held, as a move during a drag does. From (10, 10)
    // to (40, 25) is a travel of (30, 15), which takes the strip from (100, 100) to (130, 115).
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 25), floater.mapToGlobal(QPoint(40, 25)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&floater, &move);
    // The strip has moved under the pointer by now, so (10, 10) is the global point (140, 125)
    // where the move ended.
    QTest::mouseRelease(&floater, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(floater.pos(), QPoint(130, 115));
}

void TestCFloaterToolWindow::mainWindowDeletedFromExit()
{
    // A main window that deletes itself, and with it its floater, while it
    // is being closed from the floater's exit button.
    class CSelfDeleting : public CCustomWindow
    {
    public:
        CSelfDeleting()
            : CCustomWindow(QStringLiteral("委托"), QString(), nullptr, Qt::WindowFlags(), true)
        {
        }

    protected:
        void closeEvent(QCloseEvent *pEvent) override
        {
            pEvent->accept();
            delete this;
        }
    };
    // Must come from new, because closeEvent() deletes the object.
    auto *pMain = new CSelfDeleting;
    pMain->show();
    // A QPointer turns null when the floater is destroyed, so the checks below can tell a living
    // floater from a deleted one.
    QPointer<CFloaterToolWindow> pFloater = pMain->floater();
    pFloater->activeCurrWindow();
    pFloater->setWindowState(Qt::WindowActive);
    click(pFloater->exitButton());
    // The main window is gone, but the floater must outlive the click: the exit button's handling
    // is still on the stack while the window closes, and deleting the floater there would pull the
    // button away beneath it.
    QVERIFY(pFloater);
    QVERIFY(!pFloater->isVisible());
    // No event loop is running here to carry out deferred deletions, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pFloater);
}

QTEST_MAIN(TestCFloaterToolWindow)
#include "tst_cfloatertoolwindow.moc"
