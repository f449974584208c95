#include <QStyleOptionViewItem>
#include <QTest>
#include <QWidget>

#include "ParamTables/CMultiParamsTableItem.h"

using Wg::CMultiParamsTableItem;

class TestCMultiParamsTableItem : public QObject
{
    Q_OBJECT
private slots:
    void idAndParent();
    void formatHooks_data();
    void formatHooks();
    void parseHooksAreNeutral_data();
    void parseHooksAreNeutral();
    void editorTakesTheCellRect();
};

void TestCMultiParamsTableItem::idAndParent()
{
    QObject owner;
    auto *pItem = new CMultiParamsTableItem(&owner, 1234);
    QCOMPARE(pItem->getId(), 1234);
    QCOMPARE(pItem->parent(), &owner);
}

void TestCMultiParamsTableItem::formatHooks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("expected");
    QTest::newRow("string") << "string" << 0.0 << 0.0 << "委托价";
    QTest::newRow("int") << "int" << -42.0 << 0.0 << "-42";
    QTest::newRow("double six digits") << "double" << 3.14159265 << 0.0 << "3.14159";
    QTest::newRow("double whole") << "double" << 100.0 << 0.0 << "100";
    QTest::newRow("double large") << "double" << 12345678.0 << 0.0 << "1.23457e+07";
    QTest::newRow("range") << "range" << 1.0 << 10.0 << "1 - 10";
    QTest::newRow("range negative") << "range" << -5.0 << -1.0 << "-5 - -1";
}

void TestCMultiParamsTableItem::formatHooks()
{
    QFETCH(QString, kind);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, expected);
    CMultiParamsTableItem item(nullptr, 1);
    QString qsText;
    if (kind == "string")
        qsText = item.formatString(expected);
    else if (kind == "int")
        qsText = item.formatInt(static_cast<int>(a));
    else if (kind == "double")
        qsText = item.formatDouble(a);
    else
        qsText = item.formatRangeInt(static_cast<int>(a), static_cast<int>(b));
    QCOMPARE(qsText, expected);
}

void TestCMultiParamsTableItem::parseHooksAreNeutral_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("number") << "12.5 元";
    QTest::newRow("range") << "1 - 10";
    QTest::newRow("empty") << "";
}

void TestCMultiParamsTableItem::parseHooksAreNeutral()
{
    QFETCH(QString, text);
    CMultiParamsTableItem item(nullptr, 1);
    // Through the base the hooks know no encoding: every kind of row that
    // does not parse a value reads as empty or zero.
    QCOMPARE(item.toString(text), QString());
    QCOMPARE(item.toInt(text), 0);
    QCOMPARE(item.toDouble(text), 0.0);
    QCOMPARE(item.toRangeInt(text), qMakePair(0, 0));
    QCOMPARE(item.toRangeDouble(text), qMakePair(0.0, 0.0));
}

void TestCMultiParamsTableItem::editorTakesTheCellRect()
{
    CMultiParamsTableItem item(nullptr, 1);
    QWidget editor;
    QStyleOptionViewItem option;
    option.rect = QRect(80, 28, 200, 27);
    item.updateEditorGeometry(&editor, option, QModelIndex());
    QCOMPARE(editor.geometry(), QRect(80, 28, 200, 27));
    item.updateEditorGeometry(nullptr, option, QModelIndex()); // no editor: nothing to place
}

QTEST_MAIN(TestCMultiParamsTableItem)
#include "tst_cmultiparamstableitem.moc"
