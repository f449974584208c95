/*
 * Tests a combo-box row delegate whose entries pair a text with a data value by position. The
 * tests with a shown table open the editor, pick from its list with the keyboard, then compare the
 * signals, the cell text and the delegate's current index. The others call the model hooks,
 * lookups and parse hooks on a bare delegate. Cell text and delegate index are checked separately
 * because they can part: an entry without data changes the cell but not the index.
 */
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include "CoreWidgets/CComboBox.h"
#include "ParamTables/Delegates/CComboBoxDelegate.h"
#include "common/DelegateHost.h"

using Wg::CComboBoxDelegate;

namespace {

const QStringList kTexts
    = { QStringLiteral("限价"), QStringLiteral("市价"), QStringLiteral("对手方最优") };
// Matched to kTexts by index. Each value is its index plus one, so a mix-up of index and data
// shows up in a comparison.
const QVector<QVariant> kDatas = { 1, 2, 3 };

// Order-type row: three entries, "限价" chosen.
struct ComboRow
{
    explicit ComboRow(const QStringList &texts = kTexts, const QVector<QVariant> &datas = kDatas,
                      int nIndex = 0)
        : delegate(new CComboBoxDelegate(nullptr, 5, texts, datas, nIndex))
        , changed(delegate, &CComboBoxDelegate::currentIndexChanged)
        , finished(delegate, &CComboBoxDelegate::sigEditFinished)
    {
        // A negative index means no entry is chosen, so the cell starts empty.
        host.show(delegate, nIndex >= 0 ? texts.value(nIndex) : QString());
    }

    // The open editor, once its list shows; null otherwise.
    Wg::CComboBox *open()
    {
        auto *pBox = qobject_cast<Wg::CComboBox *>(host.openEditor());
        // The list may show some time after the editor exists. Events run for up to two seconds
        // until it does, because pick() sends its keys to this view.
        if (pBox && !QTest::qWaitFor([pBox]() { return pBox->view()->isVisible(); }, 2000))
            return nullptr;
        return pBox;
    }

    WgTest::CDelegateHost host;
    // Declared ahead of both spies, which connect to it during construction.
    CComboBoxDelegate *delegate;
    QSignalSpy changed;
    QSignalSpy finished;
};

// Picks an entry of an open list with the keyboard.
void pick(Wg::CComboBox *pBox, int nSteps)
{
    QAbstractItemView *pView = pBox->view();
    // Steps count from the entry the list opened on: from index 0, two steps reach index 2, and
    // zero steps confirm the current entry.
    for (int i = 0; i < nSteps; ++i)
        QTest::keyClick(pView, Qt::Key_Down);
    QTest::keyClick(pView, Qt::Key_Return);
}

} // namespace

class TestCComboBoxDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void editorOpensItsListAtOnce();
    void choosingAnEntryReportsAndCommits();
    void choosingTheCurrentEntryReportsNothing();
    void entryBeyondTheDataReportsNothing();
    void unknownCellTextSelectsNoEntry();
    void fixedFontEditor();
    void dataLookups();
    void selectData_data();
    void selectData();
    void parseHooks_data();
    void parseHooks();
};

void TestCComboBoxDelegate::editorOpensItsListAtOnce()
{
    ComboRow row;
    Wg::CComboBox *pBox = row.open();
    QVERIFY(pBox);
    QCOMPARE(pBox->id(), 5);
    QCOMPARE(pBox->count(), 3);
    // The data sits under UserRole beside the text: entry 1 carries 2.
    QCOMPARE(pBox->itemData(1, Qt::UserRole), QVariant(2));
    QCOMPARE(pBox->currentIndex(), 0);
    QCOMPARE(pBox->geometry(), row.host.view->visualRect(row.host.valueIndex()));
    QVERIFY(pBox->isFontScale());
    // Opening is no choice.
    QCOMPARE(row.changed.count(), 0);
}

void TestCComboBoxDelegate::choosingAnEntryReportsAndCommits()
{
    ComboRow row;
    Wg::CComboBox *pBox = row.open();
    QVERIFY(pBox);
    pick(pBox, 2);

    // Nothing waits here, so the signals, the cell and the delegate must all be up to date once
    // the Return key has been handled.
    QCOMPARE(row.changed.count(), 1);
    // The arguments are id, index, text and data, in that order.
    const QList<QVariant> args = row.changed.takeFirst();
    QCOMPARE(args.at(0).toInt(), 5);
    QCOMPARE(args.at(1).toInt(), 2);
    QCOMPARE(args.at(2).toString(), QStringLiteral("对手方最优"));
    QCOMPARE(args.at(3), QVariant(3));
    QCOMPARE(row.finished.count(), 1);
    QCOMPARE(row.host.text(), QStringLiteral("对手方最优"));
    QCOMPARE(row.delegate->currentIndex(), 2);
    QCOMPARE(row.delegate->data(), QVariant(3));
}

void TestCComboBoxDelegate::choosingTheCurrentEntryReportsNothing()
{
    ComboRow row(kTexts, kDatas, 1);
    Wg::CComboBox *pBox = row.open();
    QVERIFY(pBox);
    QCOMPARE(pBox->currentIndex(), 1);
    // The list opened on the cell's entry.
    QCOMPARE(pBox->view()->currentIndex().row(), 1);
    // Zero steps send Return alone, which confirms entry 1 again.
    pick(pBox, 0);
    QCOMPARE(row.changed.count(), 0);
    // The choice still ends the edit.
    QCOMPARE(row.finished.count(), 1);
    QCOMPARE(row.host.text(), QStringLiteral("市价"));
}

void TestCComboBoxDelegate::entryBeyondTheDataReportsNothing()
{
    // Three texts but two data values, so entry 2 can be picked though it has no data.
    ComboRow row(kTexts, { 1, 2 }, 0);
    Wg::CComboBox *pBox = row.open();
    QVERIFY(pBox);
    QVERIFY(!pBox->itemData(2, Qt::UserRole).isValid());
    pick(pBox, 2);
    QCOMPARE(row.changed.count(), 0);
    // Index and data stay a matching pair: the delegate remains on entry 0 with data 1, although
    // the box has moved to entry 2.
    QCOMPARE(row.delegate->currentIndex(), 0);
    QCOMPARE(row.delegate->data(), QVariant(1));
    // The cell shows what the box shows.
    QCOMPARE(row.host.text(), QStringLiteral("对手方最优"));
}

void TestCComboBoxDelegate::unknownCellTextSelectsNoEntry()
{
    CComboBoxDelegate delegate(nullptr, 5, kTexts, kDatas, 0);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("止损"));
    QWidget parent;
    // Declared after its parent so that it is destroyed first; in the other order the parent would
    // try to delete an object on the stack.
    Wg::CComboBox box(5, &parent);
    box.addItems(kTexts);
    delegate.setEditorData(&box, model.index(0, 0));
    // The cell text is looked up among the box's entries, and a miss clears the selection instead
    // of leaving an old one standing.
    QCOMPARE(box.currentIndex(), -1);
    model.setData(model.index(0, 0), QStringLiteral("市价"));
    delegate.setEditorData(&box, model.index(0, 0));
    QCOMPARE(box.currentIndex(), 1);
    delegate.setModelData(&box, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("市价"));
}

void TestCComboBoxDelegate::fixedFontEditor()
{
    ComboRow row;
    // Set before the editor is opened, so that the new editor is made with it; without this call
    // the editor's font scales.
    row.delegate->setIsFontScale(false);
    Wg::CComboBox *pBox = row.open();
    QVERIFY(pBox);
    QVERIFY(!pBox->isFontScale());
}

void TestCComboBoxDelegate::dataLookups()
{
    CComboBoxDelegate delegate(nullptr, 5, kTexts, kDatas, -1);
    QVERIFY(!delegate.data().isValid());
    // Goes from data to text by position: 2 is at index 1, which names the second text. Unknown
    // data gives an empty text.
    QCOMPARE(delegate.dataToString(2), QStringLiteral("市价"));
    QCOMPARE(delegate.dataToString(9), QString());
    QCOMPARE(delegate.getQStringList(), kTexts);
    QCOMPARE(delegate.getDatas(), kDatas);

    // The third data value has no text beside it, which the lookup of 'X' below depends on.
    delegate.resetData({ QStringLiteral("买入"), QStringLiteral("卖出") }, { 'B', 'S', 'X' }, 1);
    QCOMPARE(delegate.currentIndex(), 1);
    QCOMPARE(delegate.data(), QVariant('S'));
    // Data without a text is never named.
    QCOMPARE(delegate.dataToString('X'), QString());
    // An index past the end is accepted, but data() is then invalid; it is not moved to the
    // nearest entry.
    delegate.resetData(kTexts, kDatas, 7);
    QVERIFY(!delegate.data().isValid());
}

void TestCComboBoxDelegate::selectData_data()
{
    QTest::addColumn<bool>("byText");
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("text") << true << QVariant(QStringLiteral("对手方最优")) << 2;
    QTest::newRow("unknown text keeps") << true << QVariant(QStringLiteral("止损")) << 1;
    // This text is in the list, at index 3, but the data ends at index 2, so it cannot be
    // selected.
    QTest::newRow("text without data keeps") << true << QVariant(QStringLiteral("冰山")) << 1;
    QTest::newRow("data") << false << QVariant(1) << 0;
    QTest::newRow("unknown data keeps") << false << QVariant(42) << 1;
}

void TestCComboBoxDelegate::selectData()
{
    QFETCH(bool, byText);
    QFETCH(QVariant, key);
    QFETCH(int, expected);
    // Starts on index 1, so the rows that keep the selection expect 1 and the others must move
    // away from it.
    CComboBoxDelegate delegate(nullptr, 5, kTexts + QStringList { QStringLiteral("冰山") }, kDatas,
                               1);
    if (byText)
        delegate.selectData(key.toString());
    else
        delegate.selectData(key);
    QCOMPARE(delegate.currentIndex(), expected);
}

void TestCComboBoxDelegate::parseHooks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << "限价" << 0;
    QTest::newRow("last") << "对手方最优" << 2;
    QTest::newRow("absent") << "止损" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestCComboBoxDelegate::parseHooks()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    CComboBoxDelegate delegate(nullptr, 5, kTexts, kDatas, 0);
    Wg::CMultiParamsTableItem *pItem = &delegate;
    // The int form of a cell is the entry's index, not its data: the first text gives 0 although
    // its data is 1.
    QCOMPARE(pItem->toInt(text), index);
    QCOMPARE(pItem->toString(text), text);
    QCOMPARE(pItem->toDouble(text), 0.0);
}

QTEST_MAIN(TestCComboBoxDelegate)
#include "tst_ccomboboxdelegate.moc"
