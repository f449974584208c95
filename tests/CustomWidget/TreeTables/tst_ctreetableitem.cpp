/*
 * Checks a single tree item without any table: its parent link, its child list, and the data and
 * style records it owns. The tests build small trees from items on the stack and append them to
 * one another, which works only because an item does not delete its children. Records are the
 * opposite: they are created with new, handed over, and freed by the item when it is cleared,
 * given another record or destroyed.
 */
#include <QTest>

#include "TreeTables/CTreeTableItem.h"

using namespace Wg;

// These tests pin down which pointers an item owns; a change there shows up as a double delete or
// a leak rather than as a wrong value.
class TestCTreeTableItem : public QObject
{
    Q_OBJECT

private slots:
    void levelCountsAncestors();
    void insertChild_data();
    void insertChild();
    void childAccessOutsideIsNull();
    void removeChildTakesFirstOccurrenceOnly();
    void clearDropsRecordsKeepsName();
    void copiesOwnTheirRecords();
    void setDataReplacesTheOldRecord();
    void styleDefaults();
};

void TestCTreeTableItem::levelCountsAncestors()
{
    CTreeTableItem root;
    // The level is the number of ancestors minus one, so an item with no parent gives -1 and the
    // root's children start at 0.
    QCOMPARE(root.level(), -1);
    CTreeTableItem child(&root);
    QCOMPARE(child.level(), 0);
    CTreeTableItem grandChild(&child);
    QCOMPARE(grandChild.level(), 1);
    // Linking does not depend on the child lists.
    QVERIFY(root.isEmpty());
}

void TestCTreeTableItem::insertChild_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("order");
    QTest::newRow("first") << 0 << "cab";
    QTest::newRow("middle") << 1 << "acb";
    QTest::newRow("at size appends") << 2 << "abc";
    // An index outside 0 to size() appends, so -1 has the same effect as 2 or 99 on a list of two.
    QTest::newRow("negative appends") << -1 << "abc";
    QTest::newRow("far past end appends") << 99 << "abc";
}

void TestCTreeTableItem::insertChild()
{
    QFETCH(int, index);
    QFETCH(QString, order);
    CTreeTableItem parent;
    CTreeTableItem a(nullptr, "a"), b(nullptr, "b"), c(nullptr, "c");
    parent.appendChild(&a);
    parent.appendChild(&b);
    parent.insertChild(index, &c);
    QString names;
    for (int i = 0; i < parent.size(); ++i)
        names += parent.childAt(i)->name();
    QCOMPARE(names, order);
    // Inserting also sets the parent link, which c did not have when it was built.
    QCOMPARE(c.parent(), &parent);
}

void TestCTreeTableItem::childAccessOutsideIsNull()
{
    CTreeTableItem parent;
    QVERIFY(!parent.firstChild());
    QVERIFY(!parent.lastChild());
    CTreeTableItem a;
    parent.appendChild(&a);
    QVERIFY(!parent.childAt(-1));
    QVERIFY(!parent.childAt(parent.size()));
    QCOMPARE(parent.firstChild(), &a);
    QCOMPARE(parent.lastChild(), &a);
}

void TestCTreeTableItem::removeChildTakesFirstOccurrenceOnly()
{
    CTreeTableItem parent, a, b;
    parent.appendChild(&a);
    parent.appendChild(&b);
    // The list accepts the same child twice, giving a, b, a. Removing a once takes the one at
    // index 0 and leaves b, a.
    parent.appendChild(&a);
    CTreeTableItem stranger;
    QVERIFY(!parent.removeChild(&stranger));
    QCOMPARE(parent.size(), 3);
    QVERIFY(parent.removeChild(&a));
    QCOMPARE(parent.size(), 2);
    QCOMPARE(parent.childAt(0), &b);
    QCOMPARE(parent.childAt(1), &a);
    // The link stays.
    QCOMPARE(a.parent(), &parent);
}

void TestCTreeTableItem::clearDropsRecordsKeepsName()
{
    CTreeTableItem parent(nullptr, QStringLiteral("账户 8800123"));
    CTreeTableItem child;
    parent.appendChild(&child);
    parent.setData(new CTreeTableItemData);
    parent.setStyle(new CTreeTableItemStyle(TitleItem));
    // Set away from its starting value, so the last check can tell a kept flag from a reset one.
    parent.setExpanded(false);
    parent.clear();
    QVERIFY(!parent.data());
    QVERIFY(!parent.style());
    // The child is dropped from the list but not destroyed; it lives on the stack here.
    QVERIFY(parent.isEmpty());
    QCOMPARE(parent.name(), QStringLiteral("账户 8800123"));
    QVERIFY(!parent.expanded());
}

void TestCTreeTableItem::copiesOwnTheirRecords()
{
    QPixmap picture(4, 4);
    auto *pSource = new CTreeTableItem(nullptr, QStringLiteral("沪市"));
    auto *pData = new CTreeTableItemData;
    pData->userData = 42;
    pSource->setData(pData);
    auto *pStyle = new CTreeTableItemStyle(TitleItem, QStringLiteral("img_x"), QString());
    // The style holds only a pointer to the picture. Copies get their own style record but share
    // this address, so the picture has to outlive them all.
    pStyle->pixmap = &picture;
    pSource->setStyle(pStyle);

    CTreeTableItem copy(*pSource);
    CTreeTableItem assigned;
    assigned = *pSource;
    delete pSource; // its records go; the copies keep their own
    for (const CTreeTableItem *pItem : { &copy, &assigned }) {
        QVERIFY(pItem->data());
        QCOMPARE(pItem->data()->userData, std::intptr_t(42));
        QCOMPARE(pItem->style()->iconKey, QStringLiteral("img_x"));
        QCOMPARE(pItem->style()->pixmap, &picture);
        QCOMPARE(pItem->name(), QStringLiteral("沪市"));
    }
    // Freeing the old records before copying would lose them here, since source and target are the
    // same item.
    assigned = assigned; // self-assignment keeps the records
    QVERIFY(assigned.data());
}

void TestCTreeTableItem::setDataReplacesTheOldRecord()
{
    CTreeTableItem item;
    auto *pFirst = new CTreeTableItemData;
    item.setData(pFirst);
    // Setting the record already held must not free it, or the item would keep a dangling pointer.
    item.setData(pFirst); // the same record stays alive
    QCOMPARE(item.data(), pFirst);
    auto *pSecond = new CTreeTableItemData;
    item.setData(pSecond); // the first is destroyed (the sanitizer run checks it)
    QCOMPARE(item.data(), pSecond);
}

void TestCTreeTableItem::styleDefaults()
{
    const CTreeTableItemStyle style;
    QCOMPARE(style.itemStyle, TreeItem);
    // A default style has neither an icon key nor a picture, and new data counts as not yet
    // updated.
    QVERIFY(style.iconKey.isEmpty());
    QVERIFY(!style.pixmap);
    const CTreeTableItemData data;
    QVERIFY(!data.updated);
    QCOMPARE(data.userData, std::intptr_t(0));
}

QTEST_MAIN(TestCTreeTableItem)
#include "tst_ctreetableitem.moc"
