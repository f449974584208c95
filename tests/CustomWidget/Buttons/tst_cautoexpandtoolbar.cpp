// Auto-expand tool bar: it folds exactly when a tool would be clipped, after
// any sequence of adds and removes; hovering the tip opens the pop-up (posted,
// not inside the enter event) with every tool, and leaving gives them back;
// separators and the invisible list never outlive their widgets.

#define QTEST_QPA_MOUSE_HANDLING

#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

#include "CoreWidgets/CImageWidget.h"
#include "CoreWidgets/CWidgetList.h"
#include "CustomWidget/Buttons/CAutoExpandToolBar.h"
#include "CustomWidget/Buttons/CExpandTip.h"
#include "CustomWidget/Buttons/CExpandTool.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::res;

namespace {

// The literal widths in this file are computed from these values: 4 * 50 + 3 * 6 + 2 * 4 = 226.
// Changing one means recomputing the folding table.
const int kToolWidth = 50;
const int kToolHeight = 20;
const int kToolCount = 4;

// The fixed size keeps a layout from stretching or squeezing the tool, so the needed width is
// plain arithmetic. Tools made without a parent are handed over to the bar by addToolItem().
QWidget *makeTool(QWidget *pParent = nullptr)
{
    auto *pTool = new QWidget(pParent);
    pTool->setFixedSize(kToolWidth, kToolHeight);
    return pTool;
}

// The row that holds the bar's tools while they are in the bar.
QWidget *rowOf(CAutoExpandToolBar &bar)
{
    // The row is found as the parent of the first tool, so there is none for an empty bar. While
    // the pop-up is open the tools have another parent, and this would not return the bar's row.
    return bar.getToolItem(0) ? bar.getToolItem(0)->parentWidget() : nullptr;
}

// Tools drawn whole inside the row (not clipped by its right edge).
int wholeTools(CAutoExpandToolBar &bar)
{
    QWidget *pRow = rowOf(bar);
    int n = 0;
    for (int i = 0; i < bar.count(); ++i) {
        QWidget *pTool = bar.getToolItem(i);
        // QRect::right() is the last column inside, hence the strict comparison: a tool from 4 to
        // 53 is whole in a row 54 px wide. isVisibleTo() also works while the host itself is not
        // shown.
        if (pTool && pTool->isVisibleTo(pRow) && pTool->geometry().right() < pRow->width())
            ++n;
    }
    return n;
}

// Runs the deferred deletes (removed tools, cleared rows).
void flushDeletes()
{
    // Deferred deletes wait for the event loop, which a test running straight through does not
    // return to. Naming the event type delivers them now, for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Delivers the event directly and returns when its handler is done, without moving a pointer. A
// test can thus tell what happens inside the enter event from what comes later.
void sendEnter(QWidget *pWidget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(pWidget, &event);
}

void sendLeave(QWidget *pWidget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

class tst_CAutoExpandToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newBar_needsOnlyItsMargins();
    void folding_byWidth_data();
    void folding_byWidth();
    void actualWidth_staysTrueOverAddsAndRemoves();
    void removeToolItem_ofForeignWidget_changesNothing();
    void toolDeletedOrHiddenByOwner_updatesWidth();

    void hoverTip_opensPopupLater_leaveGivesToolsBack();
    void realPointer_overTip_opensPopup();
    void popup_widerThanScreen_startsAtScreenLeft();
    void invisibleList_keepsToolsHiddenAcrossMoves();
    void separators_keepTheirStateAcrossMoves();
    void deletingBar_afterHover_beforePopup_isSafe();

    void removedSeparator_isNotTouchedLater();
    void clear_thenSeparatorVisibility_isSafe();
    void removeToolFromItsOwnSignal_isSafe();

    void fill_isPaintedUnderNineGrid();
    void scaleChange_readsSizesAgain();

private:
    void addTools(int nCount);

    std::unique_ptr<QWidget> m_pHost;
    // Owned by m_pHost. A test that deletes the bar itself must also set this to null.
    CAutoExpandToolBar *m_pBar = nullptr;
    // Read in init() at the normal scale; a test that changes the scale has to read the sizes
    // again.
    int m_nMargin = 0;
    int m_nSpacing = 0;
};

void tst_CAutoExpandToolBar::initTestCase()
{
    // initTestCase() runs before the first init(), so it needs its own reset before it reads
    // sizes.
    WgTest::resetTheme();
    // The table below is written for the shipped light theme's sizes.
    QCOMPARE(res()->getSize(QStringLiteral("siz_tool_bar_item_margin")), 4);
    // If the theme's sizes change, the run stops here with the cause in plain sight, not later
    // with wrong rows in the folding table.
    QCOMPARE(res()->getSize(QStringLiteral("siz_tool_bar_item_spacing")), 6);
}

void tst_CAutoExpandToolBar::init()
{
    WgTest::resetTheme();
    m_pHost.reset(new QWidget);
    m_pHost->resize(600, 80);
    m_pBar = new CAutoExpandToolBar(m_pHost.get());
    m_nMargin = res()->getSize(QStringLiteral("siz_tool_bar_item_margin"));
    m_nSpacing = res()->getSize(QStringLiteral("siz_tool_bar_item_spacing"));
}

void tst_CAutoExpandToolBar::cleanup()
{
    m_pHost.reset();
    // The host has already taken the bar and its tools with it; this flush deletes the widgets
    // still waiting for a deferred delete, before the theme changes.
    flushDeletes();
    WgTest::resetTheme();
}

void tst_CAutoExpandToolBar::addTools(int nCount)
{
    for (int i = 0; i < nCount; ++i)
        m_pBar->addToolItem(makeTool());
}

void tst_CAutoExpandToolBar::newBar_needsOnlyItsMargins()
{
    // With margin 4 and spacing 6 the width goes 8, 58, 114: spacing counts between tools, so the
    // first one adds none.
    QCOMPARE(m_pBar->actualWidth(), 2 * m_nMargin);
    QCOMPARE(m_pBar->height(), res()->getSize(QStringLiteral("siz_tool_bar_size")));
    m_pBar->addToolItem(makeTool());
    QCOMPARE(m_pBar->actualWidth(), 2 * m_nMargin + kToolWidth);
    m_pBar->addToolItem(makeTool());
    QCOMPARE(m_pBar->actualWidth(), 2 * m_nMargin + 2 * kToolWidth + m_nSpacing);
}

void tst_CAutoExpandToolBar::folding_byWidth_data()
{
    // Four 50 px tools, margins 4, spacing 6: 226 px needed.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<int>("whole");
    // The tools end at 54, 110, 166 and 222 px. At 225 the fourth would still fit by itself, but
    // the margin no longer does, so the bar folds and the tip takes room from the row, leaving
    // three whole tools.
    QTest::newRow("wide") << 300 << false << 4;
    QTest::newRow("exact") << 226 << false << 4;
    QTest::newRow("one pixel short") << 225 << true << 3;
    QTest::newRow("two tools") << 130 << true << 2;
    QTest::newRow("none whole") << 60 << true << 0;
}

void tst_CAutoExpandToolBar::folding_byWidth()
{
    QFETCH(int, width);
    QFETCH(bool, tip);
    QFETCH(int, whole);
    addTools(kToolCount);
    QCOMPARE(m_pBar->actualWidth(), 226);
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    // The host is already shown, so the resize takes effect at once and the checks need no
    // waiting.
    m_pBar->resize(width, m_pBar->height());
    QCOMPARE(m_pBar->isFolded(), tip);
    QCOMPARE(m_pBar->tip()->isVisible(), tip);
    if (tip) {
        // Folded, the row and the tip share the bar's width: the tip takes kTipWidth at the right
        // end and the row gets the rest.
        QCOMPARE(rowOf(*m_pBar)->width(), width - CAutoExpandToolBar::kTipWidth);
        QCOMPARE(m_pBar->tip()->x(), width - CAutoExpandToolBar::kTipWidth);
    }
    QCOMPARE(wholeTools(*m_pBar), whole);

    // Unfolding when the bar grows again.
    m_pBar->resize(400, m_pBar->height());
    QVERIFY(!m_pBar->isFolded());
    QCOMPARE(wholeTools(*m_pBar), kToolCount);
}

void tst_CAutoExpandToolBar::actualWidth_staysTrueOverAddsAndRemoves()
{
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    // After every step: at the needed width nothing is clipped and there is no
    // tip; one pixel less folds.
    auto check = [this](const char *szStep) {
        // A failed QVERIFY2 returns from the lambda alone, so later steps still run and szStep
        // tells which one failed.
        const int nNeeded = m_pBar->actualWidth();
        m_pBar->resize(nNeeded, m_pBar->height());
        QVERIFY2(!m_pBar->isFolded(), szStep);
        if (m_pBar->count() > 0) {
            QVERIFY2(wholeTools(*m_pBar) + 0 >= 1, szStep);
            QWidget *pLast = m_pBar->getToolItem(m_pBar->count() - 1);
            // For three tools 170 px are needed: the last one covers 116 to 165, and 170 - 4 - 1 =
            // 165. A width that had drifted after a removal would miss this by the error.
            QVERIFY2(pLast->geometry().right() == nNeeded - m_nMargin - 1, szStep);
            m_pBar->resize(nNeeded - 1, m_pBar->height());
            QVERIFY2(m_pBar->isFolded(), szStep);
        }
    };
    addTools(3);
    check("three tools");
    m_pBar->addSeperator();
    QWidget *pLastTool = makeTool();
    m_pBar->addToolItem(pLastTool);
    check("separator and a tool");
    // The separator is an item with its own index. The row is tool, tool, tool, separator, tool;
    // without index 1 the separator moves to index 2, where the next removal finds it.
    m_pBar->removeToolItem(m_pBar->getToolItem(1));
    check("middle tool removed");
    m_pBar->removeToolItem(m_pBar->getToolItem(2)); // the separator
    check("separator removed");
    m_pBar->removeToolItem(m_pBar->getToolItem(0));
    check("first tool removed");
    m_pBar->removeToolItem(pLastTool);
    m_pBar->removeToolItem(m_pBar->getToolItem(0));
    QCOMPARE(m_pBar->count(), 0);
    QCOMPARE(m_pBar->actualWidth(), 2 * m_nMargin);
    // Starting again from an empty bar shows whether the removals left any width behind, which
    // would add to the new tools'.
    addTools(2);
    check("after emptying");
    m_pBar->clear();
    QCOMPARE(m_pBar->actualWidth(), 2 * m_nMargin);
}

void tst_CAutoExpandToolBar::removeToolItem_ofForeignWidget_changesNothing()
{
    addTools(2);
    const int nWidth = m_pBar->actualWidth();
    QWidget foreign;
    // An accepted removal returns the item's index, so a negative result means nothing was
    // removed. Neither the width nor the count may change for a widget the bar does not hold, or
    // for null.
    QVERIFY(m_pBar->removeToolItem(&foreign) < 0);
    QVERIFY(m_pBar->removeToolItem(nullptr) < 0);
    QCOMPARE(m_pBar->actualWidth(), nWidth);
    QCOMPARE(m_pBar->count(), 2);
}

void tst_CAutoExpandToolBar::toolDeletedOrHiddenByOwner_updatesWidth()
{
    addTools(3);
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    const int nThree = m_pBar->actualWidth();
    m_pBar->resize(nThree - 1, m_pBar->height());
    QVERIFY(m_pBar->isFolded());
    // Deleted behind the bar's back, without removeToolItem(). The width may follow only once
    // events have run, hence QTRY: 170 - 50 - 6 = 114, which fits into the current 169 px and
    // unfolds the bar.
    delete m_pBar->getToolItem(2);
    QTRY_COMPARE(m_pBar->actualWidth(), nThree - kToolWidth - m_nSpacing);
    QVERIFY(!m_pBar->isFolded());
    // A tool hidden by its owner stays an item, and getToolItem(1) still finds it, but its width
    // and spacing no longer count: 8 + 50 = 58.
    m_pBar->getToolItem(1)->hide();
    QTRY_COMPARE(m_pBar->actualWidth(), 2 * m_nMargin + kToolWidth);
    m_pBar->getToolItem(1)->show();
    QTRY_COMPARE(m_pBar->actualWidth(), nThree - kToolWidth - m_nSpacing);
}

void tst_CAutoExpandToolBar::hoverTip_opensPopupLater_leaveGivesToolsBack()
{
    addTools(kToolCount);
    // Away from the host's corner, so that the pop-up's position is checked against the bar and
    // not the host.
    m_pBar->move(10, 10);
    m_pBar->resize(120, m_pBar->height());
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    QVERIFY(m_pBar->isFolded());

    sendEnter(m_pBar->tip());
    // Not from inside the enter event.
    QVERIFY(!m_pBar->isExpanded());
    QTRY_VERIFY(m_pBar->isExpanded());
    CExpandTool *pPopup = m_pBar->popup();
    QVERIFY(pPopup->isVisible());
    // The pop-up lies over the bar from the same corner, but has the full 226 px, so no tool is
    // clipped.
    QCOMPARE(pPopup->size(), QSize(m_pBar->actualWidth(), m_pBar->height()));
    QCOMPARE(pPopup->pos(), m_pBar->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(pPopup->count(), kToolCount);
    for (int i = 0; i < kToolCount; ++i) {
        // The bar still finds its tools by index while they sit in the pop-up: opening changes
        // their parent, not their place in the bar's list.
        QWidget *pTool = m_pBar->getToolItem(i);
        QVERIFY(pPopup->isAncestorOf(pTool));
        QVERIFY(pTool->isVisible());
    }

    // Closing happens inside the leave event, so the checks follow directly. The pop-up object has
    // to outlive it, as its count is read afterwards.
    sendLeave(pPopup);
    QVERIFY(!m_pBar->isExpanded());
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(pPopup->count(), 0);
    QCOMPARE(m_pBar->count(), kToolCount);
    QCOMPARE(m_pBar->actualWidth(), 226);
    QVERIFY(m_pBar->isFolded());
    // At 120 px the row is shorter than the 110 px the second tool needs, since the tip takes its
    // share.
    QCOMPARE(wholeTools(*m_pBar), 1);
}

void tst_CAutoExpandToolBar::realPointer_overTip_opensPopup()
{
    addTools(kToolCount);
    m_pBar->resize(120, m_pBar->height());
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    // The pointer is first put outside the tip, so the second move crosses its edge and Qt itself
    // produces the enter event.
    QTest::mouseMove(m_pHost.get(), QPoint(5, 70));
    QTest::mouseMove(m_pBar->tip(), m_pBar->tip()->rect().center());
    QTRY_VERIFY(m_pBar->isExpanded());
    QCOMPARE(m_pBar->popup()->count(), kToolCount);
}

void tst_CAutoExpandToolBar::popup_widerThanScreen_startsAtScreenLeft()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The division rounds down, and two more tools make sure of the excess: on a 1920 px screen 38
    // + 2 = 40 tools take 2000 px before margins and spacing.
    const int nTools = area.width() / kToolWidth + 2;
    addTools(nTools);
    m_pBar->move(100, 10);
    m_pBar->resize(200, m_pBar->height());
    m_pHost->move(area.topLeft() + QPoint(50, 50));
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    m_pBar->showExpandToolBar();
    QVERIFY(m_pBar->popup()->width() > area.width());
    // Starting at the bar's own position, 150 px in, would push even more of the pop-up off the
    // right edge, so it must begin at the left edge of the available area.
    QCOMPARE(m_pBar->popup()->x(), area.left());
    m_pBar->hideExpandToolBar();
    QCOMPARE(m_pBar->count(), nTools);
}

void tst_CAutoExpandToolBar::invisibleList_keepsToolsHiddenAcrossMoves()
{
    addTools(3);
    QWidget *pHidden = m_pBar->getToolItem(1);
    m_pBar->doOperationInvisibleList(pHidden, false);
    m_pBar->doOperationInvisibleList(pHidden, false); // once only
    m_pBar->resize(80, m_pBar->height());
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    // Only at the next move.
    QVERIFY(pHidden->isVisible());
    m_pBar->showExpandToolBar();
    QVERIFY(pHidden->isHidden());
    m_pBar->hideExpandToolBar();
    QVERIFY(pHidden->isHidden());
    // One call has to undo both earlier ones: if the tool were listed twice, it would stay hidden
    // at the next opening. Taking it off the list does not show it yet; that comes with the move.
    m_pBar->doOperationInvisibleList(pHidden, true);
    QVERIFY(pHidden->isHidden());
    m_pBar->showExpandToolBar();
    QVERIFY(pHidden->isVisible());
    m_pBar->hideExpandToolBar();
}

void tst_CAutoExpandToolBar::separators_keepTheirStateAcrossMoves()
{
    addTools(1);
    m_pBar->addSeperator();
    addTools(1);
    QWidget *pSeparator = m_pBar->getToolItem(1);
    QVERIFY(qobject_cast<CImageWidget *>(pSeparator));
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    const int nWidth = m_pBar->actualWidth();
    // Unlike a tool hidden by its owner, a separator hidden this way must leave the needed width
    // alone, or switching separators could fold or unfold the bar.
    m_pBar->setSeperatorVisible(false);
    // A hidden separator keeps its room.
    QCOMPARE(m_pBar->actualWidth(), nWidth);
    // Moving to the pop-up and back gives the separator a new parent each time, and its hidden
    // state must survive both moves.
    m_pBar->showExpandToolBar();
    QVERIFY(pSeparator->isHidden());
    m_pBar->hideExpandToolBar();
    QVERIFY(pSeparator->isHidden());
    QCOMPARE(m_pBar->actualWidth(), nWidth);
    m_pBar->setSeperatorVisible(true);
    QVERIFY(pSeparator->isVisible());
}

void tst_CAutoExpandToolBar::deletingBar_afterHover_beforePopup_isSafe()
{
    addTools(kToolCount);
    m_pBar->resize(80, m_pBar->height());
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    // The enter event has just posted the opening, and the bar is deleted before the event loop
    // can deliver it. The wait at the end gives a leftover call the chance to arrive.
    sendEnter(m_pBar->tip());
    delete m_pBar;
    m_pBar = nullptr;
    QTest::qWait(20);
}

void tst_CAutoExpandToolBar::removedSeparator_isNotTouchedLater()
{
    addTools(1);
    m_pBar->addSeperator();
    QPointer<QWidget> pSeparator = m_pBar->getToolItem(1);
    QVERIFY(m_pBar->removeToolItem(pSeparator) == 1);
    // Makes the separator really disappear now. The calls that follow go through the bar's
    // separators and would reach a dead widget if its pointer were still kept.
    flushDeletes();
    QVERIFY(pSeparator.isNull());
    m_pBar->setSeperatorVisible(false);
    m_pBar->setSeperatorVisible(true);
    m_pBar->showExpandToolBar();
    m_pBar->hideExpandToolBar();
    QCOMPARE(m_pBar->count(), 1);
}

void tst_CAutoExpandToolBar::clear_thenSeparatorVisibility_isSafe()
{
    addTools(1);
    m_pBar->addSeperator();
    QWidget *pTool = makeTool();
    m_pBar->addToolItem(pTool);
    // Puts the tool on the invisible list, so clear() has to forget it there as well as in the
    // row; the later pop-up moves go by that list.
    m_pBar->doOperationInvisibleList(pTool, false);
    m_pBar->clear();
    flushDeletes();
    m_pBar->setSeperatorVisible(false);
    m_pBar->addSeperator();
    m_pBar->showExpandToolBar();
    m_pBar->hideExpandToolBar();
    QCOMPARE(m_pBar->count(), 1);
}

void tst_CAutoExpandToolBar::removeToolFromItsOwnSignal_isSafe()
{
    auto *pButton = new QPushButton(QStringLiteral("撤单"));
    pButton->setFixedSize(kToolWidth, kToolHeight);
    m_pBar->addToolItem(pButton);
    QPointer<QPushButton> guard(pButton);
    // The bar lets go of the button while the button's own clicked signal is still being emitted.
    // Deleting it at once would pull it from under the running code, so it must leave the count
    // immediately and be deleted later.
    connect(pButton, &QPushButton::clicked, this,
            [this, pButton]() { m_pBar->removeToolItem(pButton); });
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(m_pBar->count(), 0);
    QTRY_VERIFY(guard.isNull());
}

void tst_CAutoExpandToolBar::fill_isPaintedUnderNineGrid()
{
    // An opaque nine-grid picture: its face must show, not the fill colour.
    CAutoExpandToolBar bar("img_tab_page_body", 2, 8, 2, 8, nullptr, 40);
    // The sampled point (60, 20) is the middle of the 120 x 40 bar, well inside the picture's
    // borders of 2 and 8 px.
    bar.resize(120, 40);
    const QImage img = bar.grab().toImage();
    const QColor centre = img.pixelColor(60, 20);
    const QColor fill = *res()->getColor(QStringLiteral("clr_auto_expand_toolbar_bg"));
    QVERIFY(centre != fill);

    // Without a picture the fill shows.
    CAutoExpandToolBar plain(nullptr, 40);
    plain.resize(120, 40);
    QCOMPARE(plain.grab().toImage().pixelColor(60, 20), fill);
}

void tst_CAutoExpandToolBar::scaleChange_readsSizesAgain()
{
    addTools(2);
    // Only the bar's own sizes scale: the tools stay 50 px wide because makeTool() fixed them.
    // Margin and spacing are read again, as the members still hold the values from init().
    res()->setScale(1.5);
    const int nMargin = res()->getSize(QStringLiteral("siz_tool_bar_item_margin"));
    const int nSpacing = res()->getSize(QStringLiteral("siz_tool_bar_item_spacing"));
    QCOMPARE(m_pBar->height(), res()->getSize(QStringLiteral("siz_tool_bar_size")));
    QCOMPARE(m_pBar->actualWidth(), 2 * nMargin + 2 * kToolWidth + nSpacing);
    QCOMPARE(m_pBar->tip()->height(), m_pBar->height());
}

QTEST_MAIN(tst_CAutoExpandToolBar)
#include "tst_cautoexpandtoolbar.moc"
