// The navigation trees used as a careless host uses them: megabyte and
// broken UTF-16 captions, null entries and nodes, an entry added twice or
// under itself, entries and trees removed, cleared or deleted from inside
// their own click and key records, operations on empty trees, and theme and
// scale changes with a selection shown. Every case ends in a neutral state
// (the call ignored, a WARN line), never a crash or a sanitizer report.

#include <QPointer>
#include <QtTest>

#include <memory>

#include "CoreWidgets/CScrollBar.h"
#include "Navigation/CExpandTree.h"
#include "Navigation/CNaviItem.h"
#include "Navigation/CNavigator.h"
#include "Navigation/CTreeItemWidget.h"
#include "Navigation/CTreeNode.h"
#include "ThemeStore/CUiResource.h"
#include "common/CActingRecorder.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

const int kTreeId = 5;
const int kWarn = 30000;

// Captions a careless host passes on: a megabyte, lone and reversed
// surrogates, a megabyte ending in half a pair.
void addHostileTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("1 MB") << QString(1 << 20, QLatin1Char('x'));
    QTest::newRow("1 MB of CJK with breaks")
        << QString::fromUtf8("资金账户\n").repeated((1 << 20) / 5);
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
    QTest::newRow("lone low surrogate inside")
        << (QStringLiteral("买入") + QChar(0xDC01) + QStringLiteral("卖出"));
    QTest::newRow("reversed pair") << (QString(QChar(0xDE00)) + QChar(0xD83D));
    QTest::newRow("1 MB ending in half a pair")
        << (QString(1 << 20, QLatin1Char('y')) + QChar(0xD83D));
}

// An owner window with a navigator (1 交易 -> 11 买入, 12 卖出; 2 查询) and an
// expand tree (资金账户 A -> 普通, 信用; 资金账户 B) side by side, all unfolded.
struct Fixture
{
    WgTest::CActingRecorder owner;
    QPointer<CNavigator> pNavi;
    QPointer<CNaviItem> pTrade, pBuy, pSell, pQuery;
    QPointer<CExpandTree> pTree;
    QPointer<CTreeNode> pA, pPlain, pCredit, pB;

    Fixture()
    {
        owner.resize(500, 300);
        pNavi = new CNavigator(0, &owner);
        pNavi->setGeometry(0, 0, 240, 300);
        pTrade = new CNaviItem(1, QStringLiteral("交易"), nullptr);
        pBuy = new CNaviItem(11, QStringLiteral("买入"), nullptr);
        pSell = new CNaviItem(12, QStringLiteral("卖出"), nullptr);
        pQuery = new CNaviItem(2, QStringLiteral("查询"), nullptr);
        pNavi->addChildItem(pTrade);
        pTrade->addChildItem(pBuy);
        pTrade->addChildItem(pSell);
        pNavi->addChildItem(pQuery);
        pNavi->expandAll();
        pTree = new CExpandTree(kTreeId, &owner);
        pTree->setGeometry(250, 0, 250, 300);
        pA = pTree->addChild(QStringLiteral("资金账户 A"));
        pPlain = pA->addChild(QStringLiteral("普通"));
        pCredit = pA->addChild(QStringLiteral("信用"));
        pB = pTree->addChild(QStringLiteral("资金账户 B"));
        owner.showExposed();
        settle();
        owner.clear();
    }

    static void settle() { QCoreApplication::sendPostedEvents(); }

    QList<int> listedIds() const
    {
        QList<int> list;
        for (CNaviItem *pItem : pNavi->listedItems())
            list << pItem->id();
        return list;
    }
    void click(QWidget *pWidget)
    {
        QTest::mouseClick(
            owner.windowHandle(), Qt::LeftButton, Qt::NoModifier,
            pWidget->mapTo(&owner,
                           QPoint(60, pWidget->height() > 40 ? 12 : pWidget->height() / 2)));
    }
    // Puts the navigator's keyboard hover on an entry and presses Return.
    void pressReturnOn(CNaviItem *pItem)
    {
        pNavi->setFocus();
        while (pNavi && pNavi->currentItem() != pItem)
            QTest::keyClick(pNavi, Qt::Key_Down);
        QTest::keyClick(pNavi, Qt::Key_Return);
    }
};

} // namespace

class tst_NavigationHostile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }
    void cleanup();

    void hostileTexts_keptExactlyAndPainted_data();
    void hostileTexts_keptExactlyAndPainted();
    void hugeCaption_paintsAsItsVisiblePart();
    void nullArguments_ignored();
    void sameEntryTwice_listedOnce();
    void cycles_refusedWithAWarning_data();
    void cycles_refusedWithAWarning();
    void parentDestroyed_linkCleared();
    void actionsInsideTheirOwnRecord_data();
    void actionsInsideTheirOwnRecord();
    void emptyTrees_allOperationsNeutral();
    void themeAndScaleChanges_withSelection();
};

void tst_NavigationHostile::cleanup()
{
    if (WgTest::res()->themeName() != QLatin1String("light") || WgTest::res()->scale() != 1.0)
        WgTest::resetTheme();
}

void tst_NavigationHostile::hostileTexts_keptExactlyAndPainted_data()
{
    addHostileTexts();
}

// The caption is kept exactly as given and every row paints it.
void tst_NavigationHostile::hostileTexts_keptExactlyAndPainted()
{
    QFETCH(QString, text);
    Fixture f;
    f.pBuy->setText(text);
    f.pPlain->setText(text);
    CTreeItemWidget item(0, text, &f.owner);
    item.setGeometry(0, 0, 200, 24);
    item.show();
    f.owner.grab();
    item.grab();
    QCOMPARE(f.pBuy->text(), text);
    QCOMPARE(f.pPlain->text(), text);
    QCOMPARE(item.getText(), text);
    const CNaviItem *pMade = new CNaviItem(99, text, nullptr, &f.owner);
    QCOMPARE(pMade->text(), text);
    QCOMPARE(f.pTree->addChild(text)->text(), text);
    f.owner.grab();
}

// A megabyte caption paints exactly as a caption of its first thousand
// characters: both are elided at the same place.
void tst_NavigationHostile::hugeCaption_paintsAsItsVisiblePart()
{
    Fixture f;
    const QString qsHuge = QStringLiteral("沪深300指数 ").repeated((1 << 20) / 8);
    const QString qsPart = qsHuge.left(1000);
    const auto pictures = [&](const QString &qsText) {
        f.pBuy->setText(qsText);
        f.pPlain->setText(qsText);
        return QList<QImage>({ f.pBuy->grab().toImage(),
                               f.pPlain->grab(QRect(0, 0, f.pPlain->width(), 24)).toImage() });
    };
    const QList<QImage> listHuge = pictures(qsHuge);
    QCOMPARE(listHuge, pictures(qsPart));
    // The rows do show their captions.
    QVERIFY(listHuge != pictures(QStringLiteral("沪深")));
}

// Null entries and nodes, and indexes out of range, change nothing.
void tst_NavigationHostile::nullArguments_ignored()
{
    Fixture f;
    const QList<int> listBefore = f.listedIds();
    f.pNavi->addChildItem(nullptr);
    f.pTrade->addChildItem(nullptr);
    f.pBuy->setParentItem(nullptr);
    f.pNavi->scrollToItem(nullptr);
    QCOMPARE(f.pNavi->getItemByID(-1), nullptr);
    QCOMPARE(f.pNavi->getItemByID(12345), nullptr);
    f.pNavi->setSeletcedItem(12345);
    QCOMPARE(f.pNavi->selectedItem(), nullptr);
    QCOMPARE(f.listedIds(), listBefore);
    QCOMPARE(f.pBuy->getParentItem(), f.pTrade.data());

    QCOMPARE(f.pTree->delChild(nullptr), 0);
    QCOMPARE(f.pA->delChild(nullptr), 0);
    f.pA->delChild(-1);
    f.pA->delChild(f.pA->childCount());
    f.pTree->setSelectedNode(nullptr);
    f.pTree->scrollToNode(nullptr);
    QVERIFY(!f.pTree->containsNode(nullptr));
    QCOMPARE(f.pA->childCount(), 2);
    // A node of another tree is not this tree's to remove.
    CExpandTree other(kTreeId + 1, &f.owner);
    CTreeNode *pForeign = other.addChild(QStringLiteral("外"));
    QCOMPARE(f.pTree->delChild(pForeign), 0);
    QVERIFY(other.containsNode(pForeign));
    f.owner.grab();
}

// The same entry added twice (to the same parent, or to another) is listed
// once, under the last parent.
void tst_NavigationHostile::sameEntryTwice_listedOnce()
{
    Fixture f;
    f.pNavi->addChildItem(f.pQuery);
    f.pTrade->addChildItem(f.pBuy);
    QCOMPARE(f.listedIds(), QList<int>({ 1, 11, 12, 2 }));
    f.pQuery->addChildItem(f.pBuy);
    f.pQuery->addChildItem(f.pBuy);
    f.pNavi->expandAll();
    QCOMPARE(f.listedIds(), QList<int>({ 1, 12, 2, 11 }));
    QCOMPARE(f.pTrade->childrenCount(), 1);
    QCOMPARE(f.pQuery->childrenCount(), 1);
    QCOMPARE(f.pBuy->getParentItem(), f.pQuery.data());
    f.owner.grab();
}

void tst_NavigationHostile::cycles_refusedWithAWarning_data()
{
    QTest::addColumn<QString>("how");
    for (const char *szHow : { "own child", "parent under its child", "top under grandchild",
                               "own parent", "parent link to a child" })
        QTest::newRow(szHow) << QString::fromLatin1(szHow);
}

// An entry that would become its own ancestor is refused with a WARN line:
// the tree stays as it was, lookups and the destructor end.
void tst_NavigationHostile::cycles_refusedWithAWarning()
{
    QFETCH(QString, how);
    Fixture f;
    auto *pLimit = new CNaviItem(121, QStringLiteral("限价"), nullptr);
    f.pSell->addChildItem(pLimit);
    f.pNavi->expandAll();
    const QList<int> listBefore = f.listedIds();
    WgTest::CLogCapture log("HwStdFile");
    if (how == QLatin1String("own child"))
        f.pTrade->addChildItem(f.pTrade);
    else if (how == QLatin1String("parent under its child"))
        f.pBuy->addChildItem(f.pTrade);
    else if (how == QLatin1String("top under grandchild"))
        pLimit->addChildItem(f.pTrade);
    else if (how == QLatin1String("own parent"))
        f.pTrade->setParentItem(f.pTrade);
    else if (how == QLatin1String("parent link to a child"))
        f.pTrade->setParentItem(pLimit);
    QCOMPARE(log.count(QStringLiteral("its own ancestor"), kWarn), 1);
    QCOMPARE(f.listedIds(), listBefore);
    QCOMPARE(f.pNavi->getItemByID(121), pLimit);
    QVERIFY(f.pTrade->isTopLevel());
    f.owner.grab();
    delete f.pNavi.data();
    QVERIFY(!f.pTrade);
}

// An entry given a parent by link only forgets it when that parent goes.
void tst_NavigationHostile::parentDestroyed_linkCleared()
{
    CNaviItem child(1, QStringLiteral("子"), nullptr);
    {
        CNaviItem parent(2, QStringLiteral("父"), nullptr);
        child.setParentItem(&parent);
        QCOMPARE(child.getParentItem(), &parent);
        QVERIFY(!child.isTopLevel());
    }
    QCOMPARE(child.getParentItem(), nullptr);
    QVERIFY(child.isTopLevel());
    child.grab();
}

void tst_NavigationHostile::actionsInsideTheirOwnRecord_data()
{
    QTest::addColumn<QString>("target"); // "navigator" or "tree"
    QTest::addColumn<QString>("input"); // "click" or "key"
    QTest::addColumn<QString>("action"); // "remove", "clear" or "delete"
    for (const char *szTarget : { "navigator", "tree" })
        for (const char *szInput : { "click", "key" })
            for (const char *szAction : { "remove", "clear", "delete" })
                QTest::addRow("%s %s %s", szTarget, szInput, szAction)
                    << QString::fromLatin1(szTarget) << QString::fromLatin1(szInput)
                    << QString::fromLatin1(szAction);
}

// The owner, handling the pick of an entry or node (by mouse or Return),
// removes it, clears the whole tree or deletes the tree; the rest of the
// input and the next event-loop turn find nothing dangling.
void tst_NavigationHostile::actionsInsideTheirOwnRecord()
{
    QFETCH(QString, target);
    QFETCH(QString, input);
    QFETCH(QString, action);
    Fixture f;
    const bool bNavi = target == QLatin1String("navigator");
    const int nRecord
        = bNavi ? int(CNaviItem::Event_ItemPressed) : int(CExpandTree::Event_NodePicked);
    f.owner.actOn(nRecord, [&] {
        if (action == QLatin1String("remove")) {
            if (bNavi)
                delete f.pSell.data();
            else
                delete f.pPlain.data();
        } else if (action == QLatin1String("clear")) {
            if (bNavi)
                f.pNavi->clear();
            else
                f.pTree->clear();
        } else if (bNavi) {
            delete f.pNavi.data();
        } else {
            delete f.pTree.data();
        }
    });
    if (bNavi && input == QLatin1String("click")) {
        f.click(f.pSell);
    } else if (bNavi) {
        f.pressReturnOn(f.pSell);
    } else if (input == QLatin1String("click")) {
        f.click(f.pPlain);
    } else {
        f.pPlain->setFocus();
        QTest::keyClick(f.pPlain, Qt::Key_Return);
    }
    QCOMPARE(f.owner.count(nRecord), 1);
    QTest::qWait(10);
    f.settle();
    if (action == QLatin1String("remove")) {
        QVERIFY(bNavi ? !f.pSell : !f.pPlain);
        if (bNavi) {
            QCOMPARE(f.listedIds(), QList<int>({ 1, 11, 2 }));
        } else {
            QCOMPARE(f.pA->children(), QList<CTreeNode *>({ f.pCredit.data() }));
        }
    } else if (action == QLatin1String("clear")) {
        QVERIFY(bNavi ? !f.pSell : !f.pPlain);
        if (bNavi) {
            QVERIFY(f.listedIds().isEmpty());
            QCOMPARE(f.pNavi->selectedItem(), nullptr);
        } else {
            QCOMPARE(f.pTree->rootNode()->childCount(), 0);
        }
    } else {
        QVERIFY(bNavi ? !f.pNavi : !f.pTree);
    }
    // Keys and clicks after it reach what is left.
    QTest::keyClick(&f.owner, Qt::Key_Down);
    QTest::mouseClick(f.owner.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    QTest::mouseClick(f.owner.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(310, 40));
    f.owner.grab();
}

// Everything a host may call on a tree without entries or nodes.
void tst_NavigationHostile::emptyTrees_allOperationsNeutral()
{
    WgTest::CRecordingWidget owner;
    owner.resize(400, 200);
    CNavigator navi(0, &owner);
    navi.setGeometry(0, 0, 200, 200);
    CExpandTree tree(kTreeId, &owner);
    tree.setGeometry(200, 0, 200, 200);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    for (int i = 0; i < 2; ++i) {
        navi.expandAll();
        navi.collapseAll();
        navi.clear();
        tree.expandAll();
        tree.collapseAll();
        tree.clear();
    }
    navi.setFocus();
    for (Qt::Key key : { Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return })
        QTest::keyClick(&navi, key);
    tree.setFocus();
    for (Qt::Key key : { Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return })
        QTest::keyClick(&tree, key);
    QVERIFY(navi.listedItems().isEmpty());
    QCOMPARE(navi.currentItem(), nullptr);
    QCOMPARE(tree.rootNode()->childCount(), 0);
    QVERIFY(tree.verticalBar()->isHidden());
    QVERIFY(owner.records.isEmpty());
    owner.grab();
}

// Theme and scale change while a selection, a hover and a megabyte caption
// are shown: rows follow the new scale, the selection stays.
void tst_NavigationHostile::themeAndScaleChanges_withSelection()
{
    Fixture f;
    f.pBuy->setText(QString(1 << 20, QLatin1Char('z')));
    f.click(f.pSell);
    f.click(f.pPlain);
    QCOMPARE(f.pNavi->selectedItem(), f.pSell.data());
    QVERIFY(f.pPlain->isSelectedNode());
    const int nRow = f.pSell->height();
    for (double dScale : { 1.5, 1.25, 1.0 }) {
        WgTest::res()->loadTheme(QStringLiteral("dark"));
        WgTest::res()->setScale(dScale);
        f.settle();
        f.owner.grab();
        QCOMPARE(f.pSell->height(), qRound(nRow * dScale));
        WgTest::res()->loadTheme(QStringLiteral("light"));
        f.owner.grab();
    }
    QCOMPARE(f.pNavi->selectedItem(), f.pSell.data());
    QVERIFY(f.pPlain->isSelectedNode());
    QCOMPARE(f.listedIds(), QList<int>({ 1, 11, 12, 2 }));
}

QTEST_MAIN(tst_NavigationHostile)
#include "tst_navigation_hostile.moc"
