// CCustomWindow on two screens side by side under a real window manager
// (tests/wm-run --screens 2): maximising on the second screen fills that
// screen, restoring returns to the geometry it had there, the current screen
// follows the window's centre and a rectangle across both screens is kept in
// the one it overlaps most. Skips, saying why, where two screens cannot be
// had.

#include <QScreen>
#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "Windows/CCustomWindow.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

const int kWait = 3000;

// The window manager may leave a pixel or two of its own behind.
bool nearly(const QRect &actual, const QRect &expected)
{
    const int nSlack = 3;
    return qAbs(actual.left() - expected.left()) <= nSlack
        && qAbs(actual.top() - expected.top()) <= nSlack
        && qAbs(actual.right() - expected.right()) <= nSlack
        && qAbs(actual.bottom() - expected.bottom()) <= nSlack;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestCCustomWindowDualWm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void maximiseOnSecondScreenFillsIt();
    void restoreReturnsToSecondScreen();
    void currentScreenFollowsCentre_data();
    void currentScreenFollowsCentre();
    void straddlingRectGoesToMostOverlapped_data();
    void straddlingRectGoesToMostOverlapped();

private:
    QRect second() const { return QGuiApplication::screens().at(1)->availableGeometry(); }

    std::unique_ptr<CCustomWindow> m_pWindow;
};

void TestCCustomWindowDualWm::initTestCase()
{
    const QString qsWhy = qEnvironmentVariable("WG_WM_UNAVAILABLE");
    if (!qsWhy.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no window manager: %1").arg(qsWhy)));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager (run through tests/wm-run --screens 2)");
    if (QGuiApplication::screens().size() < 2)
        QSKIP("the display has one screen (run through tests/wm-run --screens 2)");
    // The two screens must not overlap, or "the screen it is on" means nothing.
    const QRect first = QGuiApplication::screens().at(0)->geometry();
    QVERIFY2(!first.intersects(QGuiApplication::screens().at(1)->geometry()),
             "the two screens overlap");
}

void TestCCustomWindowDualWm::init()
{
    WgTest::resetTheme();
    m_pWindow = std::make_unique<CCustomWindow>(QStringLiteral("委托下单"), QString());
    m_pWindow->createTitleButtons();
    m_pWindow->setMinimumSize(300, 200);
}

void TestCCustomWindowDualWm::cleanup()
{
    m_pWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestCCustomWindowDualWm::maximiseOnSecondScreenFillsIt()
{
    m_pWindow->showInScreen(1);
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QVERIFY(m_pWindow->maximized());
    QTRY_VERIFY2_WITH_TIMEOUT(nearly(m_pWindow->geometry(), second()),
                              qPrintable(describe(m_pWindow->geometry())), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->currentScreen(), 1, kWait);
    QCOMPARE(QGuiApplication::screenAt(m_pWindow->geometry().center()),
             QGuiApplication::screens().at(1));
}

void TestCCustomWindowDualWm::restoreReturnsToSecondScreen()
{
    const QRect normal(second().left() + 120, second().top() + 90, 480, 320);
    m_pWindow->showInRect(normal);
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QTRY_VERIFY2_WITH_TIMEOUT(nearly(m_pWindow->geometry(), normal),
                              qPrintable(describe(m_pWindow->geometry())), kWait);
    QTest::qWait(100);
    // Maximised where it is: on the second screen, not the primary.
    auto *pMax = m_pWindow->titleButton(CCustomWindow::TitleButton_Maximize);
    QTest::mouseClick(pMax, Qt::LeftButton);
    QVERIFY(m_pWindow->maximized());
    QTRY_VERIFY2_WITH_TIMEOUT(nearly(m_pWindow->geometry(), second()),
                              qPrintable(describe(m_pWindow->geometry())), kWait);
    QTest::qWait(100);
    QTest::mouseClick(pMax, Qt::LeftButton);
    QVERIFY(!m_pWindow->maximized());
    QTRY_VERIFY2_WITH_TIMEOUT(nearly(m_pWindow->geometry(), normal),
                              qPrintable(describe(m_pWindow->geometry())), kWait);
    QCOMPARE(m_pWindow->currentScreen(), 1);
}

void TestCCustomWindowDualWm::currentScreenFollowsCentre_data()
{
    QTest::addColumn<int>("nLeftOfSecond");
    QTest::addColumn<int>("nScreen");
    // A 400 px wide window whose left edge is this far left of the second
    // screen's left edge: the screen holding its centre wins.
    QTest::newRow("mostly on the first") << 300 << 0;
    QTest::newRow("mostly on the second") << 100 << 1;
    QTest::newRow("wholly on the second") << -50 << 1;
}

void TestCCustomWindowDualWm::currentScreenFollowsCentre()
{
    QFETCH(int, nLeftOfSecond);
    QFETCH(int, nScreen);
    const QRect rect(second().left() - nLeftOfSecond, second().top() + 100, 400, 300);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    // Placed as given: showInRect would pull it into one screen.
    m_pWindow->setGeometry(rect);
    QTRY_VERIFY2_WITH_TIMEOUT(nearly(m_pWindow->geometry(), rect),
                              qPrintable(describe(m_pWindow->geometry())), kWait);
    QCOMPARE(m_pWindow->currentScreen(), nScreen);
}

void TestCCustomWindowDualWm::straddlingRectGoesToMostOverlapped_data()
{
    QTest::addColumn<int>("nLeftOfSecond");
    QTest::addColumn<int>("nScreen");
    QTest::newRow("more on the first") << 260 << 0;
    QTest::newRow("more on the second") << 140 << 1;
}

void TestCCustomWindowDualWm::straddlingRectGoesToMostOverlapped()
{
    QFETCH(int, nLeftOfSecond);
    QFETCH(int, nScreen);
    const QRect area = QGuiApplication::screens().at(nScreen)->availableGeometry();
    const QRect rect(second().left() - nLeftOfSecond, second().top() + 100, 400, 300);
    const QRect kept = m_pWindow->confirmRectInScreen(rect);
    QVERIFY2(area.contains(kept), qPrintable(describe(kept)));
    QCOMPARE(kept.size(), rect.size());
    QCOMPARE(kept.top(), rect.top());
    // Moved only as far as needed: against the edge the screens share.
    QCOMPARE(nScreen == 0 ? kept.right() : kept.left(), nScreen == 0 ? area.right() : area.left());

    // Shown there by the window manager too.
    m_pWindow->showInRect(rect);
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QTRY_VERIFY2_WITH_TIMEOUT(nearly(m_pWindow->geometry(), kept),
                              qPrintable(describe(m_pWindow->geometry())), kWait);
    QCOMPARE(m_pWindow->currentScreen(), nScreen);
}

QTEST_MAIN(TestCCustomWindowDualWm)
#include "tst_ccustomwindow_dual_wm.moc"
