// CCustomWindow under a real window manager (openbox on a virtual X display,
// started by tests/wm-run), driven by real pointer input from xdotool: moving
// by the title, resizing from every edge and corner, maximise and restore,
// and minimising to the floater and back. Skips, saying why, where no window
// manager can run.

#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "Windows/CCustomWindow.h"
#include "Windows/CFloaterToolWindow.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

const int kWait = 3000;

bool xdotool(const QStringList &args)
{
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

QString num(int n)
{
    return QString::number(n);
}

// A real drag with the left button: press at a global point, move in steps,
// release at point + delta.
void realDrag(const QPoint &from, const QPoint &delta)
{
    xdotool({ "mousemove", num(from.x()), num(from.y()) });
    QTest::qWait(30);
    xdotool({ "mousedown", "1" });
    QTest::qWait(30);
    // A hand's drag starts with a pixel or two of travel.
    xdotool({ "mousemove", num(from.x() + 1), num(from.y() + 1) });
    QTest::qWait(40);
    const int nSteps = 4;
    for (int i = 1; i <= nSteps; ++i) {
        const QPoint p = from + delta * i / nSteps;
        xdotool({ "mousemove", num(p.x()), num(p.y()) });
        QTest::qWait(25);
    }
    // The pointer comes to rest on the target, as a hand's does, before the
    // button goes up.
    const QPoint to = from + delta;
    xdotool({ "mousemove", num(to.x() + 1), num(to.y()) });
    QTest::qWait(25);
    xdotool({ "mousemove", num(to.x()), num(to.y()) });
    QTest::qWait(40);
    xdotool({ "mouseup", "1" });
    QTest::qWait(30);
}

void realClick(const QPoint &global, int nRepeat = 1)
{
    xdotool({ "mousemove", num(global.x()), num(global.y()) });
    QTest::qWait(40);
    xdotool({ "click", "--repeat", num(nRepeat), "--delay", "60", "1" });
}

// The window manager takes a drag over at its first pixel of travel and goes
// on from there; that pixel may be left behind.
bool nearly(const QRect &actual, const QRect &expected)
{
    const int nSlack = 2;
    return qAbs(actual.left() - expected.left()) <= nSlack
        && qAbs(actual.top() - expected.top()) <= nSlack
        && qAbs(actual.right() - expected.right()) <= nSlack
        && qAbs(actual.bottom() - expected.bottom()) <= nSlack;
}

QPoint centreOf(QWidget *pWidget)
{
    return pWidget->mapToGlobal(pWidget->rect().center());
}

} // namespace

class TestCCustomWindowWm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void moveByTitle();
    void resizeFromEdges_data();
    void resizeFromEdges();
    void maximiseAndRestore();
    void doubleClickTitle();
    void minimiseToFloaterAndBack();

private:
    std::unique_ptr<CCustomWindow> m_pWindow;
    const QRect m_start = QRect(300, 200, 520, 360);
};

void TestCCustomWindowWm::initTestCase()
{
    const QString qsWhy = qEnvironmentVariable("WG_WM_UNAVAILABLE");
    if (!qsWhy.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no window manager: %1").arg(qsWhy)));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager (run through tests/wm-run)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
}

void TestCCustomWindowWm::init()
{
    WgTest::resetTheme();
    m_pWindow = std::make_unique<CCustomWindow>(QStringLiteral("委托下单"), QString(), nullptr,
                                                Qt::WindowFlags(), true);
    m_pWindow->createTitleButtons();
    m_pWindow->setMinimumSize(300, 200);
    m_pWindow->showInRect(m_start);
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->geometry(), m_start, kWait);
    QTest::qWait(100);
}

void TestCCustomWindowWm::cleanup()
{
    m_pWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCCustomWindowWm::moveByTitle()
{
    const QPoint title = m_pWindow->mapToGlobal(QPoint(150, m_pWindow->titleHeight()));
    realDrag(title, QPoint(80, 45));
    const QRect expected = m_start.translated(80, 45);
    QTRY_VERIFY_WITH_TIMEOUT(nearly(m_pWindow->geometry(), expected), kWait);
    QCOMPARE(m_pWindow->size(), expected.size());
    QVERIFY(!m_pWindow->isMoving());
}

void TestCCustomWindowWm::resizeFromEdges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("geometry");
    const QRect s = m_start;
    // Points just inside each edge and corner of the window, in window pixels.
    QTest::newRow("left") << QPoint(2, 180) << QPoint(-40, 0) << s.adjusted(-40, 0, 0, 0);
    QTest::newRow("right") << QPoint(517, 180) << QPoint(50, 0) << s.adjusted(0, 0, 50, 0);
    QTest::newRow("top") << QPoint(260, 2) << QPoint(0, -30) << s.adjusted(0, -30, 0, 0);
    QTest::newRow("bottom") << QPoint(260, 357) << QPoint(0, 40) << s.adjusted(0, 0, 0, 40);
    QTest::newRow("top-left") << QPoint(3, 3) << QPoint(-20, -25) << s.adjusted(-20, -25, 0, 0);
    QTest::newRow("top-right") << QPoint(516, 3) << QPoint(30, 20) << s.adjusted(0, 20, 30, 0);
    QTest::newRow("bottom-left") << QPoint(3, 356) << QPoint(25, 30) << s.adjusted(25, 0, 0, 30);
    QTest::newRow("bottom-right") << QPoint(516, 356) << QPoint(60, 35) << s.adjusted(0, 0, 60, 35);
    QTest::newRow("right stops at the minimum width")
        << QPoint(517, 180) << QPoint(-400, 0) << QRect(s.topLeft(), QSize(300, s.height()));
}

void TestCCustomWindowWm::resizeFromEdges()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, delta);
    QFETCH(QRect, geometry);
    // Hover first, so the edge test picks the zone, as a pointer does.
    const QPoint global = m_pWindow->mapToGlobal(from);
    xdotool({ "mousemove", num(global.x() + 30), num(global.y()) });
    QTest::qWait(50);
    realDrag(global, delta);
    QTRY_VERIFY2_WITH_TIMEOUT(nearly(m_pWindow->geometry(), geometry),
                              qPrintable(QStringLiteral("%1,%2 %3x%4")
                                             .arg(m_pWindow->x())
                                             .arg(m_pWindow->y())
                                             .arg(m_pWindow->width())
                                             .arg(m_pWindow->height())),
                              kWait);
    QVERIFY(!m_pWindow->isResizing());
}

void TestCCustomWindowWm::maximiseAndRestore()
{
    CPushButton *pMax = m_pWindow->titleButton(CCustomWindow::TitleButton_Maximize);
    realClick(centreOf(pMax));
    const QRect available = m_pWindow->screen()->availableGeometry();
    QTRY_VERIFY_WITH_TIMEOUT(m_pWindow->maximized(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->geometry(), available, kWait);
    QTest::qWait(100);
    realClick(centreOf(pMax));
    QTRY_VERIFY_WITH_TIMEOUT(!m_pWindow->maximized(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->geometry(), m_start, kWait);
}

void TestCCustomWindowWm::doubleClickTitle()
{
    const QPoint title = m_pWindow->mapToGlobal(QPoint(150, m_pWindow->titleHeight()));
    realClick(title, 2);
    QTRY_VERIFY_WITH_TIMEOUT(m_pWindow->maximized(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->geometry(), m_pWindow->screen()->availableGeometry(),
                              kWait);
    QTest::qWait(300);
    realClick(m_pWindow->mapToGlobal(QPoint(150, m_pWindow->titleHeight() / 2)), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->geometry(), m_start, kWait);
}

void TestCCustomWindowWm::minimiseToFloaterAndBack()
{
    CFloaterToolWindow *pFloater = m_pWindow->floater();
    QVERIFY(pFloater);
    realClick(centreOf(m_pWindow->titleButton(CCustomWindow::TitleButton_Minimize)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_pWindow->isVisible(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(pFloater->isMinimized(), kWait);
    QCOMPARE(pFloater->windowTitle(), QStringLiteral("委托下单"));
    // Restored by the window manager, as from a task bar.
    xdotool({ "windowactivate", num(int(pFloater->winId())) });
    QTRY_VERIFY_WITH_TIMEOUT(m_pWindow->isVisible(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!pFloater->isVisible(), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->geometry(), m_start, kWait);
}

QTEST_MAIN(TestCCustomWindowWm)
#include "tst_ccustomwindow_wm.moc"
