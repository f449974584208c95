// CExpandTree and its nodes (CTreeNode): where rows sit per level, folding by
// button and double click, picks by mouse and keys with the records they give,
// the highlighted path, the scroll bar's figures, removal of nodes while the
// tree is shown, big trees and theme and scale changes.

#include <QPointer>
#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CScrollBar.h"
#include "Navigation/CExpandTree.h"
#include "Navigation/CTreeNode.h"
#include "ThemeStore/CUiResource.h"
#include "DeletingOwner.h"
#include "PolishWatch.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Comes back as the first parameter of the pick record. A non-zero number tells it apart from the
// second parameter, which is expected to be 0.
const int kTreeId = 7;

// Fund accounts: 资金账户 A (普通 -> 子账户 1, 子账户 2; 信用), 资金账户 B.
// Rows of 24 px, expand column 20 px (the shipped themes).
struct TreeFixture
{
    // Parent of the tree, so the tree and the nodes below it are destroyed with the fixture and
    // the raw pointers below need no delete.
    WgTest::CRecordingWidget owner;
    CExpandTree *pTree = nullptr;
    CTreeNode *pA = nullptr, *pPlain = nullptr, *pSub1 = nullptr, *pSub2 = nullptr;
    CTreeNode *pCredit = nullptr, *pB = nullptr;

    // Builds the tree, shows it and then drops the records that building and showing produced, so
    // that a test counts from zero. The default height of 300 px leaves room for all six rows (144
    // px), so no scroll bar narrows them.
    explicit TreeFixture(int nHeight = 300)
    {
        owner.resize(260, nHeight);
        pTree = new CExpandTree(kTreeId, &owner);
        pTree->setGeometry(0, 0, 260, nHeight);
        pA = pTree->addChild(QStringLiteral("资金账户 A"));
        pPlain = pA->addChild(QStringLiteral("普通"));
        pSub1 = pPlain->addChild(QStringLiteral("子账户 1"));
        pSub2 = pPlain->addChild(QStringLiteral("子账户 2"));
        pCredit = pA->addChild(QStringLiteral("信用"));
        pB = pTree->addChild(QStringLiteral("资金账户 B"));
        owner.show();
        QTest::qWaitForWindowExposed(&owner);
        owner.clear();
    }

    // Node widgets are nested inside their parent node, so pos() alone would give the offset
    // within the parent. Mapping to the tree adds up the whole chain and includes any scrolling.
    QPoint inTree(CTreeNode *pNode) const { return pNode->mapTo(pTree, QPoint(0, 0)); }
    // A point on the node's own row, right of its expand column.
    static QPoint onRow(CTreeNode *pNode) { return QPoint(60, 12); }
};

// Searches the whole depth of the tree. The root node is itself a CTreeNode but stands for no row,
// so it is left out.
QList<CTreeNode *> visibleNodes(CExpandTree *pTree)
{
    // findChildren lists a parent before its children and siblings in order, so the result can be
    // compared with a list written in row order.
    QList<CTreeNode *> list;
    for (CTreeNode *pNode : pTree->findChildren<CTreeNode *>())
        if (pNode->isVisible() && pNode != pTree->rootNode())
            list << pNode;
    return list;
}

// Ten rows in view of 100 accounts x 10 sub-accounts x 9 orders, all open.
void fillBigTree(CExpandTree *pTree)
{
    // 240 px hold ten rows of 24 px.
    pTree->resize(300, 240);
    // One account takes 1 + 10 * (1 + 9) = 101 rows, so the whole tree has 100 * 101 = 10100 rows.
    // The scroll range expected by the tests rests on this figure.
    for (int i = 0; i < 100; ++i) {
        CTreeNode *pTop = pTree->addChild(QStringLiteral("资金账户 %1").arg(i));
        for (int j = 0; j < 10; ++j) {
            CTreeNode *pMid = pTop->addChild(QStringLiteral("子账户 %1").arg(j));
            for (int k = 0; k < 9; ++k)
                pMid->addChild(QStringLiteral("委托 %1").arg(k));
        }
    }
}

} // namespace

// Qt Test runs the private slots one after the other. A slot with a partner ending in _data runs
// once per row of that table, and QFETCH reads the columns by name.
class TestCExpandTree : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The theme and scale are shared by the whole
    // process, so a test that left the dark theme or 150 % behind would otherwise shift the pixel
    // figures of the next one.
    void init() { WgTest::resetTheme(); }
    // Leaves the shared theme at its defaults after the last test as well.
    void cleanupTestCase() { WgTest::resetTheme(); }

    // Positions are in tree coordinates with all branches open. x grows by the 20 px expand column
    // per level, y by 24 px per row above.
    void rowPositionsPerLevel_data()
    {
        QTest::addColumn<QString>("qsNode");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("nHeight");
        // The height of an open node counts its own row and those of all open descendants: A, 普通,
        // its two sub-accounts and 信用 make five.
        QTest::newRow("top level, open") << "A" << QPoint(0, 0) << 5 * 24;
        QTest::newRow("second level, open") << "plain" << QPoint(20, 24) << 3 * 24;
        QTest::newRow("third level, first") << "sub1" << QPoint(40, 48) << 24;
        QTest::newRow("third level, second") << "sub2" << QPoint(40, 72) << 24;
        // Four rows lie above it, two of them inside its sibling 普通, hence 4 * 24 = 96.
        QTest::newRow("second level leaf") << "credit" << QPoint(20, 96) << 24;
        QTest::newRow("second top-level node") << "B" << QPoint(0, 120) << 24;
    }
    void rowPositionsPerLevel()
    {
        QFETCH(QString, qsNode);
        QFETCH(QPoint, pos);
        QFETCH(int, nHeight);
        TreeFixture f;
        const QHash<QString, CTreeNode *> nodes { { "A", f.pA },           { "plain", f.pPlain },
                                                  { "sub1", f.pSub1 },     { "sub2", f.pSub2 },
                                                  { "credit", f.pCredit }, { "B", f.pB } };
        CTreeNode *pNode = nodes.value(qsNode);
        QVERIFY(pNode->isVisible());
        QCOMPARE(f.inTree(pNode), pos);
        // The widget itself spans the open branch, so its height and the computed total must
        // agree. If they parted, children would be cut off or the next sibling would be placed
        // wrongly.
        QCOMPARE(pNode->height(), nHeight);
        QCOMPARE(pNode->getTotalHeight(), nHeight);
        // A row runs to the right edge of the tree whatever its level: a third-level node at x 40
        // is 220 px wide.
        QCOMPARE(pNode->width(), 260 - pos.x());
        // The button sits centred in the expand column of the node's row.
        if (pNode->childCount() > 0) {
            CPushButton *pButton = pNode->expandButton();
            QVERIFY(pButton && pButton->isVisible());
            // Button coordinates are relative to the node, so the same figures hold on every
            // level.
            QCOMPARE(pButton->x(), (20 - pButton->width()) / 2);
            QCOMPARE(pButton->y(), (24 - pButton->height()) / 2);
        }
    }

    // The caption's left edge can't be asked of the node, so the test finds it in the painted
    // pixels.
    void captionStartsAfterTheExpandColumn_data()
    {
        QTest::addColumn<bool>("bWithChildren");
        QTest::addColumn<int>("nTextLeft");
        QTest::newRow("leaf") << false << 10;
        // The 20 px expand column is added to the leaf's margin of 10.
        QTest::newRow("node with children") << true << 30;
    }
    void captionStartsAfterTheExpandColumn()
    {
        QFETCH(bool, bWithChildren);
        QFETCH(int, nTextLeft);
        CExpandTree tree(1);
        tree.resize(200, 100);
        // Upright strokes put dark pixels close to the left edge of the text whatever the font,
        // and they cross the middle of the row that is scanned.
        CTreeNode *pNode = tree.addChild(QStringLiteral("||||"));
        if (bWithChildren)
            pNode->addChild(QStringLiteral("子账户"))->setText(QString());
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // Grabs the node's own row and leaves out the child below it.
        const QImage image = pNode->grab(QRect(0, 0, pNode->width(), 24)).toImage();
        // Dark text on the light theme's white row.
        const int nBackground = image.pixelColor(image.width() - 1, 12).lightness();
        // Stays at -1 when no text is found, which then fails the range check instead of passing
        // unnoticed.
        int nFirst = -1;
        // Goes column by column from the left and stops at the first one with a dark pixel. The
        // outer condition is needed because the break leaves just the inner loop.
        for (int x = 0; x < image.width() && nFirst < 0; ++x)
            for (int y = 6; y < 18; ++y)
                if (x > 20 || !bWithChildren) // beyond the button and the dotted line
                    if (nBackground - image.pixelColor(x, y).lightness() > 60) {
                        nFirst = x;
                        break;
                    }
        // Three pixels of tolerance cover the blank space a font keeps to the left of a stroke and
        // its smoothed edge.
        QVERIFY2(nFirst >= nTextLeft && nFirst <= nTextLeft + 3,
                 qPrintable(QString::number(nFirst)));
    }

    void foldingMovesRowsUp_data()
    {
        QTest::addColumn<bool>("bByButton");
        QTest::newRow("expand button") << true;
        QTest::newRow("double click") << false;
    }
    void foldingMovesRowsUp()
    {
        QFETCH(bool, bByButton);
        TreeFixture f;
        // Toggles 普通 in the way the data row asks for. Called twice, it must first close and then
        // open the branch.
        auto fold = [&]() {
            if (bByButton)
                QTest::mouseClick(f.pPlain->expandButton(), Qt::LeftButton, {},
                                  f.pPlain->expandButton()->rect().center());
            else
                QTest::mouseDClick(f.pPlain, Qt::LeftButton, {}, TreeFixture::onRow(f.pPlain));
        };
        fold();
        QVERIFY(!f.pPlain->expanded());
        QCOMPARE(f.pPlain->expandButton()->image(), QStringLiteral("img_tree_collapsed"));
        QVERIFY(!f.pSub1->isVisible() && !f.pSub2->isVisible());
        // Folded, the node counts its own row alone, although it still owns two children.
        QCOMPARE(f.pPlain->getTotalHeight(), 24);
        // The parent shrinks with it: five rows less the two sub-accounts. Its height has to
        // follow, or 资金账户 B would keep a gap of 48 px above it.
        QCOMPARE(f.pA->getTotalHeight(), 3 * 24);
        // 信用 rises by the two hidden rows, from y 96 to 48.
        QCOMPARE(f.inTree(f.pCredit), QPoint(20, 48));
        QCOMPARE(f.inTree(f.pB), QPoint(0, 72));
        fold();
        QVERIFY(f.pPlain->expanded());
        QVERIFY(f.pSub1->isVisible());
        // Opening again must restore the first layout exactly, with no offset left over from
        // folding.
        QCOMPARE(f.inTree(f.pB), QPoint(0, 120));
        // Folding is the tree's business: nothing reaches the owner but the
        // foundation's own button records.
        QCOMPARE(f.owner.count(CTreeNode::Event_Changed), 0);
        // Counted by record id instead of asking for an empty list, since a double click begins
        // with a press and a press on an unselected node is reported as a pick.
        QCOMPARE(f.owner.count(CPushButton::Event_Clicked), 0);
    }

    void expandAllAndCollapseAll()
    {
        TreeFixture f;
        f.pTree->collapseAll();
        // Just the two top-level rows are left. The deeper nodes are hidden through their parents.
        QCOMPARE(visibleNodes(f.pTree), QList<CTreeNode *>({ f.pA, f.pB }));
        QCOMPARE(f.inTree(f.pB), QPoint(0, 24));
        QVERIFY(!f.pPlain->expanded()); // hidden branches fold too
        QCOMPARE(f.pA->expandButton()->image(), QStringLiteral("img_tree_collapsed"));
        f.pTree->expandAll();
        // All six rows are back, so opening also reached 普通, which was folded inside the folded A.
        QCOMPARE(visibleNodes(f.pTree).size(), 6);
        QCOMPARE(f.inTree(f.pB), QPoint(0, 120));
        QCOMPARE(f.pPlain->expandButton()->image(), QStringLiteral("img_tree_expanded"));
        // One layout, no record per node.
        QCOMPARE(f.owner.count(CTreeNode::Event_Changed), 0);
    }

    // Uses a node without a tree, whose records go straight to the recording parent. Inside a tree
    // they would be held back, as the folding tests show.
    void nodeRecordsOnTheirOwn()
    {
        WgTest::CRecordingWidget owner;
        auto *pNode = new CTreeNode;
        // Hands the node to the owner, which deletes it and receives its records from here on.
        pNode->setParent(&owner);
        CTreeNode *pChild = pNode->addChild(QStringLiteral("子账户 1"));
        // Adding to an open node changes its height, which is what the record announces. Its data
        // pointer names the node that grew, not the new child.
        QCOMPARE(owner.count(CTreeNode::Event_Changed), 1);
        QCOMPARE(owner.records.last().pData, static_cast<void *>(pNode));
        pNode->setExpanded(false);
        QCOMPARE(owner.count(CTreeNode::Event_Changed), 2);
        // Setting the state it already has must stay silent, otherwise each such call would cost
        // the receiver another layout.
        pNode->setExpanded(false); // unchanged
        QCOMPARE(owner.count(CTreeNode::Event_Changed), 2);
        // A folded node adds silently and shows nothing new.
        CTreeNode *pHidden = pNode->addChild(QStringLiteral("子账户 2"));
        QCOMPARE(owner.count(CTreeNode::Event_Changed), 2);
        QVERIFY(pHidden->isHidden());
        // A leaf cannot fold.
        pChild->setExpanded(false);
        // A leaf keeps reporting itself as expanded, so a child added later shows without a call
        // to open it.
        QVERIFY(pChild->expanded());
        // Hidden children keep their index; folding affects what is shown, not what the node
        // contains.
        QCOMPARE(pNode->childIndex(pHidden), 1);
        QCOMPARE(pNode->childIndex(nullptr), -1);
        QCOMPARE(pChild->parent(), pNode);
        // parent() answers with the parent node. This one has a parent widget, yet no node above
        // it, so the answer is null.
        QVERIFY(!pNode->parent());
        QCOMPARE(pNode->flags(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine));
        // With two children the valid indexes are 0 and 1. Others are ignored and must not send a
        // record for a change that did not happen.
        pNode->delChild(5); // out of range
        QCOMPARE(owner.count(CTreeNode::Event_Changed), 2);
    }

    void pickHighlightsThePathAndReports_data()
    {
        QTest::addColumn<bool>("bByKey");
        QTest::newRow("mouse press") << false;
        QTest::newRow("Return key") << true;
    }
    void pickHighlightsThePathAndReports()
    {
        QFETCH(bool, bByKey);
        TreeFixture f;
        if (bByKey) {
            // The key goes to the node widget itself, not to the tree.
            f.pSub2->setFocus();
            QTest::keyClick(f.pSub2, Qt::Key_Return);
        } else {
            QTest::mouseClick(f.pSub2, Qt::LeftButton, {}, TreeFixture::onRow(f.pSub2));
        }
        // A full click is press and release, and still gives one pick.
        QCOMPARE(f.owner.count(CExpandTree::Event_NodePicked), 1);
        const WgTest::Record r = f.owner.recordsOf(CExpandTree::Event_NodePicked).first();
        QCOMPARE(r.nParam1, kTreeId);
        QCOMPARE(r.nParam2, 0);
        QCOMPARE(r.pData, static_cast<void *>(f.pSub2));
        // The record nodes use among themselves to mark the path must not leak out to the tree's
        // owner.
        QCOMPARE(f.owner.count(CTreeNode::Event_DescendantSelected), 0);
        // The look alone does not tell which node was picked, since the ancestors share it with
        // the selection. isSelectedNode() makes the difference below.
        for (CTreeNode *pNode : { f.pSub2, f.pPlain, f.pA })
            QCOMPARE(pNode->lookState(), int(CTreeNode::Look_Selected));
        QVERIFY(f.pSub2->isSelectedNode());
        QVERIFY(!f.pPlain->isSelectedNode());
        QCOMPARE(f.pSub1->lookState(), int(CTreeNode::Look_Normal));
        QCOMPARE(f.pB->lookState(), int(CTreeNode::Look_Normal));

        // Pressing the selection again says nothing; pressing its parent,
        // highlighted as part of the path, selects the parent.
        f.owner.clear();
        QTest::mouseClick(f.pSub2, Qt::LeftButton, {}, TreeFixture::onRow(f.pSub2));
        QVERIFY(f.owner.recordsOf(CExpandTree::Event_NodePicked).isEmpty());
        QTest::mouseClick(f.pPlain, Qt::LeftButton, {}, TreeFixture::onRow(f.pPlain));
        QCOMPARE(f.owner.count(CExpandTree::Event_NodePicked), 1);
        QVERIFY(f.pPlain->isSelectedNode());
        // The selection moved up, so the former child is no longer on the path and loses its
        // highlight.
        QCOMPARE(f.pSub2->lookState(), int(CTreeNode::Look_Normal));
        // Another branch clears the old path.
        QTest::mouseClick(f.pB, Qt::LeftButton, {}, TreeFixture::onRow(f.pB));
        // 资金账户 A was never pressed itself; it was highlighted through its descendants and has to
        // be cleared along with them.
        QCOMPARE(f.pA->lookState(), int(CTreeNode::Look_Normal));
        QCOMPARE(f.pPlain->lookState(), int(CTreeNode::Look_Normal));
        QCOMPARE(f.pB->lookState(), int(CTreeNode::Look_Selected));
        // A right press picks nothing.
        f.owner.clear();
        QTest::mouseClick(f.pA, Qt::RightButton, {}, TreeFixture::onRow(f.pA));
        QVERIFY(f.owner.recordsOf(CExpandTree::Event_NodePicked).isEmpty());
    }

    // The columns give the node with the focus, whether it is selected beforehand, the key, the
    // node expected to be picked and whether 普通 is open afterwards.
    void keysPickAndFold_data()
    {
        QTest::addColumn<QString>("qsStart");
        QTest::addColumn<bool>("bStartSelected");
        QTest::addColumn<int>("nKey");
        QTest::addColumn<QString>("qsPicked"); // empty: no pick
        QTest::addColumn<bool>("bPlainExpanded");
        // Up and Down move on from the selection. On a focused node that isn't selected they first
        // pick that node.
        QTest::newRow("Up on an unselected node picks it")
            << "sub2" << false << int(Qt::Key_Up) << "sub2" << true;
        QTest::newRow("Down on an unselected node picks it")
            << "sub1" << false << int(Qt::Key_Down) << "sub1" << true;
        QTest::newRow("Up on the selection: previous")
            << "sub2" << true << int(Qt::Key_Up) << "sub1" << true;
        QTest::newRow("Up into the parent") << "sub1" << true << int(Qt::Key_Up) << "plain" << true;
        // The next row, not the next sibling: sub2 is the last child of 普通, so Down leaves the
        // branch and lands on 信用.
        QTest::newRow("Down on the selection: next")
            << "sub2" << true << int(Qt::Key_Down) << "credit" << true;
        QTest::newRow("Down past the last") << "B" << true << int(Qt::Key_Down) << "" << true;
        QTest::newRow("Up past the first") << "A" << true << int(Qt::Key_Up) << "" << true;
        QTest::newRow("Left folds") << "plain" << true << int(Qt::Key_Left) << "" << false;
        QTest::newRow("Left on a leaf: parent")
            << "sub1" << true << int(Qt::Key_Left) << "plain" << true;
        QTest::newRow("Right on an open node: first child")
            << "plain" << true << int(Qt::Key_Right) << "sub1" << true;
    }
    void keysPickAndFold()
    {
        QFETCH(QString, qsStart);
        QFETCH(bool, bStartSelected);
        QFETCH(int, nKey);
        QFETCH(QString, qsPicked);
        QFETCH(bool, bPlainExpanded);
        TreeFixture f;
        const QHash<QString, CTreeNode *> nodes { { "A", f.pA },           { "plain", f.pPlain },
                                                  { "sub1", f.pSub1 },     { "sub2", f.pSub2 },
                                                  { "credit", f.pCredit }, { "B", f.pB } };
        CTreeNode *pStart = nodes.value(qsStart);
        if (bStartSelected)
            f.pTree->setSelectedNode(pStart);
        // Focus and selection are separate, and the keys act on the node they are sent to.
        pStart->setFocus();
        // Clears after the preparation, so that what is counted comes from the key alone.
        f.owner.clear();
        QTest::keyClick(pStart, Qt::Key(nKey));
        const QList<WgTest::Record> picks = f.owner.recordsOf(CExpandTree::Event_NodePicked);
        if (qsPicked.isEmpty()) {
            QVERIFY(picks.isEmpty());
        } else {
            QCOMPARE(picks.size(), 1);
            QCOMPARE(picks.first().pData, static_cast<void *>(nodes.value(qsPicked)));
            QVERIFY(nodes.value(qsPicked)->isSelectedNode());
            // The focus has to move along with the pick, or the next key press would start again
            // from the old node.
            QCOMPARE(QApplication::focusWidget(), nodes.value(qsPicked));
        }
        QCOMPARE(f.pPlain->expanded(), bPlainExpanded);
    }

    // Checks the range, steps and place of the bar, then that rows and bar move together and that
    // the bar goes away when it isn't needed.
    void scrollBarFigures()
    {
        // Twenty rows of 24 px in a tree 200 px high.
        CExpandTree tree(1);
        tree.resize(240, 200);
        for (int i = 0; i < 20; ++i)
            tree.addChild(QStringLiteral("资金账户 %1").arg(i + 1));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        CScrollBar *pBar = tree.verticalBar();
        QVERIFY(pBar->isVisible());
        QCOMPARE(pBar->minimum(), 0);
        // Height of the content less that of the view: 20 * 24 - 200 = 280.
        QCOMPARE(pBar->maximum(), 280);
        // Three rows of 24 px.
        QCOMPARE(pBar->pageStep(), 72);
        QCOMPARE(pBar->singleStep(), 24);
        // The bar takes the rightmost 10 px of 240 and the full height.
        QCOMPARE(pBar->geometry(), QRect(230, 0, 10, 200));
        // Rows follow the bar; the wheel moves it.
        pBar->setValue(100);
        // Index 5 is the sixth row. Scrolled by 100 px, its top moves from 120 to 20.
        CTreeNode *pFifth = tree.rootNode()->children().at(5);
        QCOMPARE(pFifth->mapTo(&tree, QPoint(0, 0)).y(), 5 * 24 - 100);
        // The first row ends at y 24, wholly above the scrolled view, and must be hidden, not
        // merely moved out.
        QVERIFY(!tree.rootNode()->children().first()->isVisible());
        // An angle delta of -120 is one notch of the wheel towards the user, which scrolls down.
        // It is sent to the tree, not to the bar.
        QWheelEvent wheel(QPointF(50, 50), QPointF(tree.mapToGlobal(QPoint(50, 50))), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&tree, &wheel);
        QVERIFY(pBar->value() > 100);
        // Enough room again: no bar, rows from the top.
        tree.resize(240, 600);
        // 480 px of rows fit into 600. The offset must return to zero too, or the first rows would
        // stay out of reach without a bar.
        QVERIFY(!pBar->isVisible());
        QCOMPARE(tree.rootNode()->children().first()->mapTo(&tree, QPoint(0, 0)), QPoint(0, 0));
    }

    void removedNodeIsHiddenAndDetached_data()
    {
        QTest::addColumn<bool>("bByIndex");
        QTest::newRow("by node") << false;
        QTest::newRow("by index") << true;
    }
    void removedNodeIsHiddenAndDetached()
    {
        QFETCH(bool, bByIndex);
        TreeFixture f;
        // The selected node lies inside the branch to be removed, so the highlighted path runs
        // through both the removed node and the remaining A.
        f.pTree->setSelectedNode(f.pSub1);
        // A guarded pointer becomes null on deletion and so shows that removal hands the node over
        // instead of destroying it.
        QPointer<CTreeNode> pRemoved = f.pPlain;
        if (bByIndex)
            f.pA->delChild(0);
        else
            QCOMPARE(f.pA->delChild(f.pPlain), 1);
        QVERIFY(pRemoved);
        QVERIFY(pRemoved->isHidden());
        // Without a parent widget nothing in the tree deletes it any more, so ownership passes to
        // the caller.
        QVERIFY(!pRemoved->parentWidget());
        QCOMPARE(f.pA->childCount(), 1);
        QCOMPARE(f.pA->getTotalHeight(), 2 * 24);
        // The selection left with it: no highlighted path stays behind.
        QCOMPARE(f.pA->lookState(), int(CTreeNode::Look_Normal));
        // The rows moved up and take the clicks where the node was.
        QCOMPARE(f.inTree(f.pCredit), QPoint(20, 24));
        QCOMPARE(f.inTree(f.pB), QPoint(0, 48));
        // Asks Qt which widget really lies at that point. A removed node still covering the place
        // would be returned instead of 信用.
        QWidget *pHit = f.pTree->childAt(60, 30);
        QCOMPARE(pHit, static_cast<QWidget *>(f.pCredit));
        // Translates the point into the node's coordinates: 信用 sits at (20, 24), so (60, 30)
        // becomes (40, 6).
        QTest::mouseClick(pHit, Qt::LeftButton, {}, pHit->mapFrom(f.pTree, QPoint(60, 30)));
        QCOMPARE(f.owner.recordsOf(CExpandTree::Event_NodePicked).last().pData,
                 static_cast<void *>(f.pCredit));
        // A pick from the removed node selects nothing.
        f.owner.clear();
        QVERIFY(!f.pTree->containsNode(f.pSub1));
        // Plays a late pick whose source is a node no longer in the tree. It must neither replace
        // the current selection nor reach the owner.
        f.pTree->rootNode()->dispatchEvent(CTreeNode::Event_Picked, 0, 0, QString(), f.pSub1);
        QVERIFY(f.owner.records.isEmpty());
        QVERIFY(f.pCredit->isSelectedNode());
        QCOMPARE(f.pTree->delChild(f.pPlain), 0); // not a child any more
        delete pRemoved; // the caller's to dispose of
    }

    void clearWhileShown()
    {
        TreeFixture f;
        f.pTree->setSelectedNode(f.pSub2);
        QPointer<CTreeNode> pSub2 = f.pSub2;
        f.pTree->clear();
        // The rows are gone from view at once, before the node objects themselves are destroyed.
        QVERIFY(visibleNodes(f.pTree).isEmpty());
        QVERIFY(!f.pTree->verticalBar()->isVisible());
        // Nodes are deleted later, through a posted event. It is delivered by name here because no
        // event loop runs inside the test to do so.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pSub2);
        CTreeNode *pNew = f.pTree->addChild(QStringLiteral("资金账户 C"));
        // An emptied tree must be usable again, with new rows starting at the top.
        QVERIFY(pNew->isVisible());
        QCOMPARE(f.inTree(pNew), QPoint(0, 0));
        f.pTree->setSelectedNode(nullptr); // ignored
        QCOMPARE(f.pTree->delChild(nullptr), 0);
    }

    void hiddenTreeLaysOutOncePerTurn()
    {
        // Filled while hidden: the rows are placed by the next turn of the
        // event loop, and the bar's figures are current whenever read.
        CExpandTree tree(1);
        tree.resize(240, 200);
        for (int i = 0; i < 20; ++i)
            tree.addChild(QStringLiteral("资金账户 %1").arg(i + 1));
        // Delivers just the pending layout request of this tree and so stands in for the next turn
        // of the event loop.
        QCoreApplication::sendPostedEvents(&tree, QEvent::LayoutRequest);
        QCOMPARE(tree.rootNode()->children().at(3)->mapTo(&tree, QPoint(0, 0)), QPoint(0, 72));
        tree.addChild(QStringLiteral("资金账户 21"));
        // Read with no event processed in between: 21 * 24 - 200 = 304.
        QCOMPARE(tree.verticalBar()->maximum(), 21 * 24 - 200);
        tree.rootNode()->children().first()->addChild(QStringLiteral("子账户 1"));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // The new child opens below the first row and pushes the second one from y 24 to 48.
        QCOMPARE(tree.rootNode()->children().at(1)->mapTo(&tree, QPoint(0, 0)), QPoint(0, 48));
        QCOMPARE(tree.verticalBar()->maximum(), 22 * 24 - 200);
    }

    void bigTreeShowsOnlyRowsInView()
    {
        CExpandTree tree(1);
        fillBigTree(&tree);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // The few visible nodes out of 10100 show that rows out of view stay hidden; the limit
        // leaves some room above the ten that fit.
        QVERIFY(visibleNodes(&tree).size() <= 12);
        CScrollBar *pBar = tree.verticalBar();
        QCOMPARE(pBar->maximum(), 100 * 101 * 24 - 240);
        pBar->setValue(pBar->maximum());
        CTreeNode *pLast = tree.rootNode()->children().last()->children().last()->children().last();
        QVERIFY(pLast->isVisible());
        // Third level, so x is 40, and the last row ends flush with the lower edge at 240.
        QCOMPARE(pLast->mapTo(&tree, QPoint(0, 0)), QPoint(40, 240 - 24));
        // A child widget is visible only while its parents are, so the account above stays shown
        // although its own row is scrolled away.
        QVERIFY(visibleNodes(&tree).size() <= 14);
        // Picking a node off screen by key brings it into view.
        tree.setSelectedNode(pLast);
        // Moves the selection out of view, so that the key below has to scroll back to it.
        pBar->setValue(0);
        pLast->setFocus();
        QTest::keyClick(pLast, Qt::Key_Up);
        // Each sub-account has nine orders; the last has index 8 and the one above it 7.
        CTreeNode *pPrevious = pLast->parent()->children().at(7);
        QVERIFY(pPrevious->isSelectedNode());
        QVERIFY(pPrevious->isVisible());
    }

    void rowsShownLateArePolishedAndThemedBeforeTheyPaint()
    {
        // Created before the tree so that the recording style is in place when the first row is
        // polished, and destroyed after it.
        WgTest::CPolishWatch watch;
        CExpandTree tree(1);
        tree.resize(300, 240); // ten rows
        for (int i = 0; i < 60; ++i)
            tree.addChild(QStringLiteral("资金账户 %1").arg(i));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        CTreeNode *pFirst = tree.rootNode()->children().first();
        CTreeNode *pLate = tree.rootNode()->children().at(50);
        QVERIFY(watch.polished(pFirst));
        QVERIFY(!pLate->isVisible());
        // Theme and scale change while the row is out of view.
        WgTest::res()->loadTheme(QStringLiteral("dark"));
        WgTest::res()->setScale(1.5);
        // Rows are 36 px high at 150 %, so 50 * 36 = 1800 brings row 50 to the top. The range ends
        // at 60 * 36 - 240 = 1920, so the value isn't clipped.
        tree.verticalBar()->setValue(50 * 36);
        // No event is processed between moving the bar and these checks: the row must be shown,
        // polished and sized within setValue().
        QVERIFY(pLate->isVisible());
        QVERIFY(watch.polished(pLate));
        QCOMPARE(pLate->height(), 36);
        QCOMPARE(pLate->mapTo(&tree, QPoint(0, 0)), QPoint(0, 0));
        // Paints immediately, so that a row painting before its polish is recorded before the
        // count is read.
        tree.repaint();
        const QImage image = pLate->grab().toImage();
        QCOMPARE(image.pixelColor(200, 2),
                 *WgTest::res()->getColor(QStringLiteral("clr_tree_leaf_normal_bg")));
        // The class name carries its namespace because inherits() compares with the name in the
        // meta-object.
        QCOMPARE(watch.unpolishedPaints("Wg::CTreeNode"), 0);
    }

    void scrollingShowsOnlyTheRowsComingIntoView()
    {
        CExpandTree tree(1);
        fillBigTree(&tree);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // Every node shown by a jump into branches never seen before.
        struct CShowCounter : QObject
        {
            int m_nShown = 0;
            bool eventFilter(QObject *pWatched, QEvent *pEvent) override
            {
                if (pEvent->type() == QEvent::Show && qobject_cast<CTreeNode *>(pWatched))
                    ++m_nShown;
                // Watches without taking part: returning true would keep the event from its
                // widget.
                return false;
            }
        } counter;
        // Installed after the tree is up, so the rows of the first view aren't counted.
        qApp->installEventFilter(&counter);
        CScrollBar *pBar = tree.verticalBar();
        pBar->setValue(pBar->maximum() / 2);
        // Ends the count before the checks, which therefore see the jump alone.
        qApp->removeEventFilter(&counter);
        // Ten rows, one more partly, and the branches above them.
        QVERIFY2(counter.m_nShown <= 13, qPrintable(QString::number(counter.m_nShown)));
        QVERIFY(visibleNodes(&tree).size() <= 13);
    }

    void themeAndScaleChanges()
    {
        TreeFixture f;
        WgTest::res()->setScale(1.5);
        QCOMPARE(f.pA->height(), 5 * 36);
        // The indent scales like the rows: two levels of 30 px and two rows of 36 px.
        QCOMPARE(f.inTree(f.pSub1), QPoint(60, 72));
        QCOMPARE(f.inTree(f.pB), QPoint(0, 180));
        WgTest::res()->loadTheme(QStringLiteral("dark"));
        // Below the last row the tree shows its style sheet's background.
        const QImage tree = f.pTree->grab().toImage();
        // Six rows of 36 px end at 216 in a tree 300 px high, so the second line from the bottom
        // shows no row.
        QCOMPARE(tree.pixelColor(100, tree.height() - 2),
                 *WgTest::res()->getColor(QStringLiteral("clr_bg_widget")));
        const QImage image = f.pB->grab().toImage();
        QCOMPARE(image.pixelColor(200, 2),
                 *WgTest::res()->getColor(QStringLiteral("clr_tree_leaf_normal_bg")));
        WgTest::res()->setScale(1.0);
        // Returning to 100 % must give the first figures again, with no rounding left over from
        // the larger scale.
        QCOMPARE(f.inTree(f.pB), QPoint(0, 120));
    }

    void survivesDeletionFromItsOwnRecord()
    {
        // This owner destroys its victim while handling the pick record, that is, while the code
        // of the node and the tree that sent it is still on the call stack. Neither may touch its
        // members after sending.
        WgTest::CDeletingOwner owner(CExpandTree::Event_NodePicked);
        owner.resize(200, 200);
        QPointer<CExpandTree> pTree = new CExpandTree(1, &owner);
        pTree->setGeometry(0, 0, 200, 200);
        CTreeNode *pNode = pTree->addChild(QStringLiteral("资金账户 A"));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        owner.m_pVictim = pTree;
        // A press without release, because the node no longer exists when the call returns.
        QTest::mousePress(pNode, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(owner.count(CExpandTree::Event_NodePicked), 1);
        QVERIFY(!pTree);
    }
};

// Supplies main() with a QApplication, which widgets need before they can be created.
QTEST_MAIN(TestCExpandTree)
#include "tst_cexpandtree.moc"
