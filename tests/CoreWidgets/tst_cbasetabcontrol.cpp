// Tab control and pages: the first page is active, a header click activates
// its page, ids and header positions follow inserts, hides and deletions,
// header buttons live and die with their page, and the row's alignment.

#define QTEST_QPA_MOUSE_HANDLING

#include <QtTest>

#include <memory>

#include "CoreWidgets/CBaseTabControl.h"
#include "CoreWidgets/CBaseTabPage.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/TabCustomBtnInfo.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Size of the headers built by makePage. The expected rectangles follow from it: the second header
// starts at x = 60, and the body starts at y = 24 when the row is at the top.
const int kHeaderWidth = 60;
const int kHeaderHeight = 24;

// Builds a page but does not add it to the row; the caller still has to call addTabPage or
// insertTabPage. The header size is fixed so that the expected positions do not depend on the
// fonts of the machine running the tests.
CBaseTabPage *makePage(CBaseTabControl *pControl, const QString &qsText,
                       EAligns position = Align_Top)
{
    auto *pPage = new CBaseTabPage(position, pControl);
    pPage->setText(qsText);
    pPage->setHeaderFixedSize(kHeaderWidth, kHeaderHeight);
    // The body widget starts without a parent; setWidget makes the page its parent, which
    // firstPage_isActive_bodyBelowHeaders checks.
    pPage->setWidget(new QWidget);
    return pPage;
}

} // namespace

class tst_CBaseTabControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstPage_isActive_bodyBelowHeaders();
    void headerClick_activatesPage();
    void insert_renumbers_keepsActivePage();
    void hidingActivePage_activatesFirstVisible();
    void deletedPage_isDropped();
    void takeAll_leavesNoActivePage();
    void headerRow_alignment_data();
    void headerRow_alignment();
    void headerButton_sendsItsClick_andDiesWithPage();
    void measuredHeader_followsTextAndSpace();

private:
    // Owns the window of one test. The control is created with this host as its parent and goes
    // away with it.
    std::unique_ptr<WgTest::CRecordingWidget> m_pHost;
    // Borrowed from the host, never deleted here; init() assigns it anew before each test.
    CBaseTabControl *m_pControl = nullptr;
};

// Runs before each test. The theme is reset first, so the widgets made below start from the same
// resources in each test.
void tst_CBaseTabControl::init()
{
    WgTest::resetTheme();
    m_pHost.reset(new WgTest::CRecordingWidget);
    m_pHost->resize(400, 300);
    m_pControl = new CBaseTabControl(m_pHost.get());
    // The host has no layout, so the control is sized by hand. The expected rectangles in the
    // tests are worked out from this 400 x 300.
    m_pControl->resize(400, 300);
}

void tst_CBaseTabControl::cleanup()
{
    m_pHost.reset();
}

void tst_CBaseTabControl::firstPage_isActive_bodyBelowHeaders()
{
    // The spy is attached before any page is added, so it sees the activation that the first add
    // causes. The second add must not cause another, hence a count of 1.
    QSignalSpy spy(m_pControl, &CBaseTabControl::sigTabActivated);
    CBaseTabPage *pFirst = makePage(m_pControl, QStringLiteral("委托"));
    m_pControl->addTabPage(pFirst);
    CBaseTabPage *pSecond = makePage(m_pControl, QStringLiteral("成交"));
    m_pControl->addTabPage(pSecond);
    // isVisible() is true only when the ancestors are shown as well, so the host has to be on
    // screen before the page checks.
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    QCOMPARE(m_pControl->currentTabID(), 0);
    QCOMPARE(spy.count(), 1);
    QVERIFY(pFirst->isVisible());
    QVERIFY(!pSecond->isVisible());
    // The body takes what the header row leaves: y = 24 and a height of 300 - 24 = 276.
    QCOMPARE(pFirst->geometry(), QRect(0, kHeaderHeight, 400, 300 - kHeaderHeight));
    QCOMPARE(pFirst->headerRect(), QRect(0, 0, kHeaderWidth, kHeaderHeight));
    QCOMPARE(pSecond->headerRect(), QRect(kHeaderWidth, 0, kHeaderWidth, kHeaderHeight));
    QCOMPARE(pFirst->widget()->parentWidget(), pFirst);
}

void tst_CBaseTabControl::headerClick_activatesPage()
{
    m_pControl->addTabPage(makePage(m_pControl, QStringLiteral("委托")));
    CBaseTabPage *pSecond = makePage(m_pControl, QStringLiteral("成交"));
    m_pControl->addTabPage(pSecond);
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    // Created after both adds, so the activation of the first page is not counted and the click
    // alone accounts for the one signal.
    QSignalSpy spy(m_pControl, &CBaseTabControl::sigTabActivated);
    // Headers are areas of the control, not widgets of their own, so the click goes to the control
    // at a point in its coordinates. The second header is (60, 0, 60, 24), which puts the centre
    // at (89, 11).
    QTest::mouseClick(m_pControl, Qt::LeftButton, Qt::NoModifier, pSecond->headerRect().center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 1);
    QVERIFY(pSecond->isActiveTab());
    QVERIFY(pSecond->isVisible());
    // A click on the active header changes nothing.
    QTest::mouseClick(m_pControl, Qt::LeftButton, Qt::NoModifier, pSecond->headerRect().center());
    QCOMPARE(spy.count(), 1);
}

void tst_CBaseTabControl::insert_renumbers_keepsActivePage()
{
    CBaseTabPage *pFirst = makePage(m_pControl, QStringLiteral("委托"));
    m_pControl->addTabPage(pFirst);
    CBaseTabPage *pNew = makePage(m_pControl, QStringLiteral("持仓"));
    // A page's id is its place in the row. Inserting at 0 moves pFirst from id 0 to 1 and from x =
    // 0 to 60, yet it stays current: the active page is kept as a page, not as an index.
    m_pControl->insertTabPage(0, pNew);
    QCOMPARE(pNew->getID(), 0);
    QCOMPARE(pFirst->getID(), 1);
    QCOMPARE(m_pControl->currentTabPage(), pFirst);
    QCOMPARE(pNew->headerRect().x(), 0);
    QCOMPARE(pFirst->headerRect().x(), kHeaderWidth);
    // A null page is ignored whatever the index, and so is a page that is already in the row, so
    // the count stays at 2.
    m_pControl->insertTabPage(-5, nullptr);
    m_pControl->insertTabPage(9, pNew); // already held
    QCOMPARE(m_pControl->tabCount(), 2);
}

void tst_CBaseTabControl::hidingActivePage_activatesFirstVisible()
{
    CBaseTabPage *pFirst = makePage(m_pControl, QStringLiteral("委托"));
    CBaseTabPage *pSecond = makePage(m_pControl, QStringLiteral("成交"));
    CBaseTabPage *pThird = makePage(m_pControl, QStringLiteral("持仓"));
    for (CBaseTabPage *p : { pFirst, pSecond, pThird })
        m_pControl->addTabPage(p);
    // pFirst is active because it was added first. Hiding it passes the activation to pSecond,
    // empties its own header rectangle and closes the gap: the second header moves from 60 to 0,
    // the third from 120 to 60.
    m_pControl->setTabPageVisible(pFirst, false);
    QCOMPARE(m_pControl->currentTabPage(), pSecond);
    QVERIFY(pFirst->headerRect().isEmpty());
    QCOMPARE(pSecond->headerRect().x(), 0);
    QCOMPARE(pThird->headerRect().x(), kHeaderWidth);
    m_pControl->activateTab(pFirst->getID()); // hidden: ignored
    QCOMPARE(m_pControl->currentTabPage(), pSecond);
    // The hidden page kept its place in the order, so its header returns to the front and pushes
    // the second one back to x = 60.
    m_pControl->setTabPageVisible(pFirst, true);
    QCOMPARE(pSecond->headerRect().x(), kHeaderWidth);
}

void tst_CBaseTabControl::deletedPage_isDropped()
{
    CBaseTabPage *pFirst = makePage(m_pControl, QStringLiteral("委托"));
    CBaseTabPage *pSecond = makePage(m_pControl, QStringLiteral("成交"));
    m_pControl->addTabPage(pFirst);
    m_pControl->addTabPage(pSecond);
    // A page may be deleted directly while the control holds it. The control must drop it,
    // renumber the rest, close the row and activate the remaining page.
    delete pFirst;
    QCOMPARE(m_pControl->tabCount(), 1);
    QCOMPARE(pSecond->getID(), 0);
    QCOMPARE(m_pControl->currentTabPage(), pSecond);
    QCOMPARE(pSecond->headerRect().x(), 0);
}

void tst_CBaseTabControl::takeAll_leavesNoActivePage()
{
    m_pControl->addTabPage(makePage(m_pControl, QStringLiteral("委托")));
    m_pControl->addTabPage(makePage(m_pControl, QStringLiteral("成交")));
    const QVector<CBaseTabPage *> pages = m_pControl->takeAllTabPages();
    QCOMPARE(pages.size(), 2);
    QCOMPARE(m_pControl->tabCount(), 0);
    // An id of -1 stands for no active page. The taken pages are also inactive and hidden, and
    // taking one of them a second time yields nothing.
    QCOMPARE(m_pControl->currentTabID(), -1);
    QVERIFY(!pages.at(0)->isActiveTab());
    QVERIFY(pages.at(0)->isHidden());
    QVERIFY(!m_pControl->takeTabPage(pages.at(0)));
}

void tst_CBaseTabControl::headerRow_alignment_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("headerY");
    QTest::addColumn<int>("bodyY");
    // For two 60-wide headers the right row starts at 400 - 10 - 120 = 270 and the centred one at
    // (400 - 120) / 2 = 140, where the offset plays no part. At the bottom the headers start at y
    // = 276 and the body at 0.
    const int nOffset = 10;
    QTest::newRow("top left") << int(Align_Top) << nOffset << 0 << kHeaderHeight;
    QTest::newRow("top right") << int(Align_Top | Align_Right) << 400 - nOffset - 2 * kHeaderWidth
                               << 0 << kHeaderHeight;
    QTest::newRow("centred") << int(Align_Top | Align_HCenter) << (400 - 2 * kHeaderWidth) / 2 << 0
                             << kHeaderHeight;
    QTest::newRow("bottom") << int(Align_Bottom) << nOffset << 300 - kHeaderHeight << 0;
}

void tst_CBaseTabControl::headerRow_alignment()
{
    QFETCH(int, position);
    QFETCH(int, firstX);
    QFETCH(int, headerY);
    QFETCH(int, bodyY);
    m_pControl->setFirstOffset(10);
    // The table holds plain ints, so the combined flags are cast back here. Both pages get the
    // same alignment, and the host is not shown: the positions must be right before that.
    const EAligns align(static_cast<EAlign>(position));
    CBaseTabPage *pFirst = makePage(m_pControl, QStringLiteral("委托"), align);
    m_pControl->addTabPage(pFirst);
    m_pControl->addTabPage(makePage(m_pControl, QStringLiteral("成交"), align));
    QCOMPARE(pFirst->headerRect().topLeft(), QPoint(firstX, headerY));
    QCOMPARE(pFirst->geometry().y(), bodyY);
    QCOMPARE(pFirst->geometry().height(), 300 - kHeaderHeight);
}

void tst_CBaseTabControl::headerButton_sendsItsClick_andDiesWithPage()
{
    CBaseTabPage *pPage = makePage(m_pControl, QStringLiteral("持仓"));
    TabCustomBtnInfo info;
    info.m_qsImageKey = QStringLiteral("img_btn_medium_help");
    info.m_nButtonId = 77;
    info.m_qsToolTip = QStringLiteral("持仓说明");
    QVERIFY(!pPage->addButton(nullptr));
    // A QPointer turns null when the button is deleted, which the last check of this test relies
    // on.
    QPointer<CPushButton> pButton = pPage->addButton(&info);
    m_pControl->addTabPage(pPage);
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    QVERIFY(pButton->isVisible());
    QVERIFY(pPage->headerRect().contains(pButton->geometry()));
    QCOMPARE(pButton->toolTip(), QStringLiteral("持仓说明"));
    // The click climbs to the host as a record whose nParam1 is the id from the info structure.
    pButton->click();
    QCOMPARE(m_pHost->count(CPushButton::Event_Clicked), 1);
    QCOMPARE(m_pHost->records.last().nParam1, 77);
    delete pPage;
    QVERIFY(pButton.isNull());
}

void tst_CBaseTabControl::measuredHeader_followsTextAndSpace()
{
    // makePage is not used here because its fixed header size would switch the measuring off.
    auto *pPage = new CBaseTabPage(Align_Top, m_pControl);
    pPage->setHeaderSpace(10, 4, 10, 4);
    pPage->setText(QStringLiteral("委托"));
    const QSize shortSize = pPage->headerSize();
    pPage->setText(QStringLiteral("委托明细"));
    QVERIFY(pPage->headerSize().width() > shortSize.width());
    // 20 is the two side spaces of 10, so a wider header proves that the text is measured too.
    QVERIFY(shortSize.width() > 20);
    // A zero leaves that dimension measured: the width becomes 90 while the height stays as it
    // was.
    pPage->setHeaderFixedSize(90, 0);
    QCOMPARE(pPage->headerSize().width(), 90);
    QCOMPARE(pPage->headerSize().height(), shortSize.height());
}

QTEST_MAIN(tst_CBaseTabControl)
#include "tst_cbasetabcontrol.moc"
