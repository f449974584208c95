/*
 * Exercises a parameter table through its public calls, comparing what the readers return and what
 * the value column shows with fixed expectations. Rows builds a fresh table with one row of every
 * kind, so a test's changes do not reach the next one. Values travel from a writer into the cell
 * text, or into the row's delegate, and come back through readers that parse that text with the
 * delegate's current unit, check state or selected entry. Many tests therefore change just one of
 * the two sides and read again. Data functions supply the cases for the test slot of the same
 * name.
 */
#include <QDateTime>
#include <QStandardItemModel>
#include <QTest>

#include <cfloat>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgTranslation.h"
#include "ParamTables/Delegates/CCheckTimePointDelegate.h"
#include "ParamTables/Delegates/CComboBoxDelegate.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ParamTables/Delegates/CTimePeriodDelegate.h"
#include "ParamTables/Delegates/CTimePointDelegate.h"
#include "FormatKit/TimeFormat.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

CParamCellUnitInfo record(const QString &qsUnit, int nType, double dMin, double dMax, double dStep)
{
    return CParamCellUnitInfo::create(qsUnit, nType, dMin, dMax, dStep);
}

// Item ids of the fixture's rows, one of each kind.
enum {
    // Ids start at 1 and run without gaps because Rows::text() turns an id into a model row by
    // subtracting 1. A new id needs its add call at the same position in the Rows constructor.
    Price = 1,
    Qty,
    Stop,
    Trigger,
    MinQty,
    Spread,
    Type,
    Note,
    Slices,
    Details,
    Start,
    Period,
    End,
};

// A table with one row of every kind.
struct Rows
{
    // The add calls must follow the order of the id enum. The members declared below are already
    // initialised when this body runs, so the lists and the table can be used here.
    Rows()
    {
        // The two times are 34200 and 53820 seconds after midnight, so the period row spans 19620
        // seconds.
        QTime t(9, 30), t2(14, 57);
        table.addParamCell(Price, "委托价格", 6, 0.01, 100, 0.01, "元", 10.5, 2);
        // Two units give the clamp tests two different ranges: 1 to 100 for the first, and 0 to 0
        // for the second. The row starts in the first unit, with 50.
        table.addParamUnitCell(Qty, "委托数量",
                               { record("股", 2, 1, 100, 1), record("手", 2, 0, 0, 1) }, 50, -1);
        table.addCheckCell(Stop, "止损价", "启用", true, 6, 0, 100, 0.01, "元", 9.8, false);
        table.addCheckCell(Trigger, "触发", "最新价", true, 6, 0, 100, 0.01, "元", 9.8, true);
        // Added unchecked on purpose: readers_eachKind() expects the unit and the value 200 from
        // it all the same.
        table.addCheckParamUnitCell(MinQty, "最小数量", "启用", false,
                                    { record("股", 2, 100, 10000, 100) }, 200, -1);
        table.addRangeCell(Spread, "价差", 6, 0, 10, 0, 10, 0.01, "元", 1, 2, "-", false);
        table.addComboBox(Type, "委托类型", texts, data, 0, false, Qt::AlignLeft, Qt::AlignLeft);
        table.addLineEdit(Note, "备注", "", false, "abc");
        table.addSpinBox(Slices, "份数", 1, 20, 5);
        table.addTextButtonCell(Details, "详情", "查看");
        table.addTimePoint(Start, "开始时间", t);
        table.addTimePeriod(Period, "时段", t, t2);
        table.addCheckTimePoint(End, "结束时间", "启用", true, t2);
    }
    // Reads the display text straight from the model, unit included, so an expectation does not
    // depend on the table's own readers. Holds for the fixture's ids only, as long as the rows
    // stand in the order they were added.
    QString text(int nId) const { return table.model()->index(nId - 1, 1).data().toString(); }
    // Snapshot of value and name texts, row by row. Two snapshots are equal only if no text in
    // either column changed and no row was added or removed.
    QStringList allTexts() const
    {
        QStringList list;
        for (int nRow = 0; nRow < table.model()->rowCount(); ++nRow)
            list << table.model()->index(nRow, 1).data().toString()
                 << table.model()->index(nRow, 0).data().toString();
        return list;
    }

    // Parallel to the data list below: entry 0 pairs with 100, entry 1 with 200 and entry 2 with
    // 300. The combo tests rely on these pairs.
    const QStringList texts = { "限价", "市价", "对手价" };
    const QVector<QVariant> data = { 100, 200, 300 };
    CMultiParamsTable table { nullptr, true };
};

} // namespace

// Qt Test runs the private slots in the order they are declared. For a slot whose name also exists
// with the suffix _data, it calls that one first and then repeats the test once per data row.
class tst_CMultiParamsTableAccess : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so that the theme colours compared in the cell look test
    // start from a known state.
    void initTestCase() { WgTest::resetTheme(); }

    void unknownIds_neutralValuesAndNoChange();
    void rowsOfAnotherKind_neutralValuesAndNoChange();
    void readers_eachKind();
    void checkRow_hooksAreNotTheCheckParsers();

    void setItemInt_clampsToCurrentUnitRange_data();
    void setItemInt_clampsToCurrentUnitRange();
    void setItemDouble_doesNotClamp();
    void resetCellRange_movesValueIntoRange_data();
    void resetCellRange_movesValueIntoRange();
    void setItemUnit_twoArgumentsWritesWholeText();
    void setItemUnit_replacesUnitInTextAndDelegate();
    void setItemTick_changesFormatting();
    void setCheckDouble_onOffAndTrigger();
    void combo_writersSelectAndShowEntries();
    void setPriceType_keepsOrResetsShownText();
    void range_writersAndTickUnit();
    void timeWriters_pointPeriodAndCheckPoint();
    void cellLook_colourEditableSelectableEnabled();
    void setItemName_andText();
    void rowTexts_noNegativeZeroHalvesAwayFromZero_data();
    void rowTexts_noNegativeZeroHalvesAwayFromZero();
    void timeTexts_twoDigitFields_data();
    void timeTexts_twoDigitFields();
    void readBack_followsTextAndUnitChanges();
    void readBack_followsChangesThatKeepTheText();
    void readBack_followsDelegateHandedOutAfterTheRead_data();
    void readBack_followsDelegateHandedOutAfterTheRead();
    void rowsAddedAlike_eachKeepItsOwnDelegate();
};

// Every reader must answer for an id without a row, and every writer must leave the table as it
// was. The neutral answers differ by reader: zero or empty for many, but DBL_MAX, 1.0 or -1 for
// some, so a caller cannot test for "no such row" with 0 alone.
void tst_CMultiParamsTableAccess::unknownIds_neutralValuesAndNoChange()
{
    Rows r;
    const QStringList before = r.allTexts();
    // The fixture's ids end at 13, so this one matches no row.
    const int nId = 999;
    CMultiParamsTable &t = r.table;
    QCOMPARE(t.itemInt(nId), 0);
    QCOMPARE(t.itemDouble(nId), 0.0);
    QCOMPARE(t.itemText(nId), QString());
    QCOMPARE(t.itemRangeInt(nId), qMakePair(0, 0));
    QCOMPARE(t.itemRangeDouble(nId), qMakePair(0.0, 0.0));
    QCOMPARE(t.itemUnit(nId), QString());
    // DBL_MAX in both bounds stands for "no range"; a pair of zeros would be a real range, as the
    // second unit of the quantity row has.
    QCOMPARE(t.cellRange(nId), qMakePair(DBL_MAX, DBL_MAX));
    QCOMPARE(t.itemCheckDouble(nId), qMakePair(false, DBL_MAX));
    QCOMPARE(t.getTriggerType(nId), QString());
    // The neutral tick is 1.0, not 0, unlike the other numeric readers above.
    QCOMPARE(t.itemRangeTick(nId), 1.0);
    QCOMPARE(t.itemRangeUnit(nId), QString());
    QCOMPARE(t.itemData(nId), QVariant());
    QCOMPARE(t.getQStringList(nId), QStringList());
    QCOMPARE(t.itemCheckTimeStamp(nId), qMakePair(false, -1));
    QCOMPARE(t.timeElapse(nId), 0);
    QCOMPARE(t.timeRange(nId), qMakePair(0, 0));
    QCOMPARE(int(t.itemTimeRangeType(nId)), 0);
    QCOMPARE(t.itemHeight(nId), 0);
    QCOMPARE(t.itemPosition(nId), QPoint(0, 0));
    QVERIFY(!t.getItem(nId));

    // The return values are checked above; from here each writer is called once and a single
    // snapshot comparison at the end covers them all. Both forms of setItemUnit are included, as
    // they act differently on a real row.
    t.setItemName(nId, "x");
    t.setItemText(nId, "x");
    t.setItemInt(nId, 1);
    t.setItemDouble(nId, 1);
    t.setRangeInt(nId, 1, 2);
    t.setRangeDouble(nId, 1, 2);
    t.setItemRangeTick(nId, 1);
    t.setItemRangeUnit(nId, "x");
    t.setItemTick(nId, "x", 1);
    t.setItemUnit(nId, "x");
    t.setItemUnit(nId, "x", 0, 1, 1, true);
    t.resetCellRange(nId, 0, 1);
    t.setCheckDouble(nId, true, 1, true);
    t.setTriggerType(nId, "x");
    t.setCheckTimePoint(nId, true, "x");
    t.resetComboData(nId, { "x" }, { 1 }, 0);
    t.setComboData(nId, 1);
    t.setPriceType(nId, { "x" }, { 1 });
    t.setTextButtonText(nId, "x");
    t.setTimePoint(nId, QTime(1, 2));
    t.setTimeElapse(nId, 5, true);
    t.setTimePeriod(nId, 1, 2, true);
    t.setItemColor(nId, Qt::red);
    t.setItemEditable(nId, false);
    t.setItemSelectable(nId, false);
    t.setItemEnabled(nId, false);
    QCOMPARE(r.allTexts(), before);
}

// Here the ids exist, but the row's delegate is not the kind the call is meant for. The results
// must be the same neutral ones as for an unknown id, so a caller may pass any id without first
// asking for the row's kind.
void tst_CMultiParamsTableAccess::rowsOfAnotherKind_neutralValuesAndNoChange()
{
    Rows r;
    const QStringList before = r.allTexts();
    CMultiParamsTable &t = r.table;
    // Kind-specific readers on a row of another kind.
    QCOMPARE(t.cellRange(Stop), qMakePair(DBL_MAX, DBL_MAX));
    QCOMPARE(t.itemCheckDouble(Price), qMakePair(false, DBL_MAX));
    QCOMPARE(t.itemRangeTick(Price), 1.0);
    QCOMPARE(t.itemData(Note), QVariant());
    QCOMPARE(t.itemCheckTimeStamp(Start), qMakePair(false, -1));
    QCOMPARE(t.timeElapse(Start), 0);
    // The cell shows "9.80 元", yet a check row without a unit list reports no unit here.
    QCOMPARE(t.itemUnit(Stop), QString());
    // Kind-specific writers on a row of another kind.
    t.setRangeInt(Price, 1, 2);
    t.setRangeDouble(Qty, 1, 2);
    t.setItemUnit(Spread, "x");
    // The row does answer itemUnit() with its unit, but this writer leaves it alone: reading a
    // unit and replacing it do not accept the same kinds of row.
    t.setItemUnit(MinQty, "x", 0, 1, 1, true);
    t.resetCellRange(Stop, 50, 60);
    t.setCheckDouble(Price, false, 1, false);
    t.setCheckTimePoint(Start, false, "x");
    t.resetComboData(Note, { "x" }, { 1 }, 0);
    t.setComboData(Slices, 1);
    t.setPriceType(Details, { "x" }, { 1 });
    t.setTimeElapse(Start, 5, true);
    t.setTimePeriod(End, 1, 2, true);
    QCOMPARE(r.allTexts(), before);
}

// One pass over freshly added rows, before any writer has run, so the expected values are those
// given to the add calls.
void tst_CMultiParamsTableAccess::readers_eachKind()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    QCOMPARE(t.itemDouble(Price), 10.5);
    // 10.5 reads as 10: the fraction is dropped, not rounded up to 11.
    QCOMPARE(t.itemInt(Price), 10);
    // Only the unit is cut from "10.50 元"; the blank before it stays, so a caller that compares
    // this text must allow for the trailing space.
    QCOMPARE(t.itemText(Price), QStringLiteral("10.50 "));
    QCOMPARE(t.itemUnit(Price), QStringLiteral("元"));
    QCOMPARE(t.cellRange(Price), qMakePair(0.01, 100.0));
    QCOMPARE(t.itemInt(Qty), 50);
    QCOMPARE(t.itemUnit(Qty), QStringLiteral("股"));
    QCOMPARE(t.itemUnit(MinQty), QStringLiteral("股"));
    QCOMPARE(t.itemInt(MinQty), 200);
    QCOMPARE(t.itemRangeDouble(Spread), qMakePair(1.0, 2.0));
    QCOMPARE(t.itemRangeInt(Spread), qMakePair(0, 0)); // "1.00" is no integer text
    QCOMPARE(t.itemRangeTick(Spread), 0.01);
    QCOMPARE(t.itemRangeUnit(Spread), QStringLiteral("元"));
    QCOMPARE(t.itemData(Type), QVariant(100));
    QCOMPARE(t.getQStringList(Type), r.texts);
    QCOMPARE(t.itemInt(Type), 0);
    QCOMPARE(t.itemText(Type), QStringLiteral("限价"));
    QCOMPARE(t.itemText(Note), QStringLiteral("abc"));
    // A spin-box row reads as an integer and has no text of its own.
    QCOMPARE(t.itemInt(Slices), 5);
    QCOMPARE(t.itemText(Slices), QString());
    QCOMPARE(t.itemText(Details), QString());
    // A time point reads as its text: no other reader gives its value.
    QCOMPARE(t.itemText(Start), QStringLiteral("09:30:00"));
    QCOMPARE(t.itemInt(Start), 0);
    // A time period is parsed by its own readers, not by the range hooks.
    QCOMPARE(t.itemRangeInt(Period), qMakePair(0, 0));
    const QPair<int, int> period = t.timeRange(Period);
    // Compares the length, 53820 - 34200 = 19620 seconds, rather than the two ends, so the check
    // does not depend on which day the times are placed.
    QCOMPARE(period.second - period.first, (14 * 3600 + 57 * 60) - (9 * 3600 + 30 * 60));
    QCOMPARE(int(t.itemTimeRangeType(Period)), int(WgTimeRange_StartEnd));
    QCOMPARE(t.itemText(Period), QStringLiteral("09:30:00 - 14:57:00"));
    // A check time point switched on but not yet written reads as no time.
    QCOMPARE(t.itemCheckTimeStamp(End).first, true);
}

// The generic readers give neutral values for a check row although its cell shows a number. Its
// value has to be fetched with itemCheckDouble(), which returns the check state along with it.
void tst_CMultiParamsTableAccess::checkRow_hooksAreNotTheCheckParsers()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    QCOMPARE(r.text(Stop), QStringLiteral("9.80 元"));
    QCOMPARE(t.itemInt(Stop), 0);
    QCOMPARE(t.itemDouble(Stop), 0.0);
    QCOMPARE(t.itemText(Stop), QString());
    QCOMPARE(t.itemCheckDouble(Stop), qMakePair(true, 9.8));
    t.setCheckDouble(Stop, false, 3, false);
    // Once the row is off, neither the old 9.8 nor the 3 just passed is returned; DBL_MAX takes
    // the place of the value.
    QCOMPARE(t.itemCheckDouble(Stop), qMakePair(false, DBL_MAX));
}

// The values in each row must follow the order of the columns. Bounds come from the fixture's unit
// records: 500 against 1 to 100 gives 100, and -5 gives 1.
void tst_CMultiParamsTableAccess::setItemInt_clampsToCurrentUnitRange_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("above") << "股" << 500 << "100 股";
    QTest::newRow("below") << "股" << -5 << "1 股";
    QTest::newRow("inside") << "股" << 42 << "42 股";
    // Minimum and maximum 0: the only value left is 0.
    QTest::newRow("zero range") << "手" << 500 << "0 手";
}

void tst_CMultiParamsTableAccess::setItemInt_clampsToCurrentUnitRange()
{
    QFETCH(QString, unit);
    QFETCH(int, value);
    QFETCH(QString, text);
    Rows r;
    // The unit is switched on the delegate before the write because setItemInt() takes its bounds
    // from the unit in force at that moment. With the second unit, whose range is 0 to 0, the same
    // 500 ends up as 0.
    qobject_cast<CParamCellDelegate *>(r.table.getItem(Qty))->setUnit(unit);
    r.table.setItemInt(Qty, value);
    QCOMPARE(r.text(Qty), text);
}

// setItemDouble() stores what it is given even outside the row's range, unlike setItemInt().
// resetCellRange_movesValueIntoRange() depends on this to place a value beyond the new bounds.
void tst_CMultiParamsTableAccess::setItemDouble_doesNotClamp()
{
    Rows r;
    r.table.setItemDouble(Qty, 500);
    // 500 lies above the unit's maximum of 100 and is still kept. The text gets two decimals
    // although setItemInt() writes whole numbers into the same row, and itemInt() can read it
    // back.
    QCOMPARE(r.text(Qty), QStringLiteral("500.00 股"));
    QCOMPARE(r.table.itemInt(Qty), 500);
    r.table.setItemDouble(Price, 1234.567);
    QCOMPARE(r.text(Price), QStringLiteral("1234.57 元"));
    // Rows without a clamp write as their hook formats.
    r.table.setItemInt(Slices, 99);
    // The spin box was added with the range 1 to 20, but the written 99 is neither limited nor
    // refused.
    QCOMPARE(r.table.itemInt(Slices), 99);
}

// Each case puts a value in the cell, then sets new bounds. The shown value moves to the nearest
// bound if it lies outside, so 25 with 10 to 20 becomes 20, while 15 stays.
void tst_CMultiParamsTableAccess::resetCellRange_movesValueIntoRange_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("text");
    QTest::newRow("int below") << int(Qty) << 5.0 << 10.0 << 20.0 << "10 股";
    QTest::newRow("int inside") << int(Qty) << 15.0 << 10.0 << 20.0 << "15 股";
    QTest::newRow("int above") << int(Qty) << 25.0 << 10.0 << 20.0 << "20 股";
    QTest::newRow("double above") << int(Price) << 50.0 << 1.0 << 20.0 << "20.00 元";
    QTest::newRow("double inside") << int(Price) << 5.5 << 1.0 << 20.0 << "5.50 元";
    // Bounds given the wrong way round are taken in order.
    QTest::newRow("reversed") << int(Qty) << 5.0 << 20.0 << 10.0 << "10 股";
}

void tst_CMultiParamsTableAccess::resetCellRange_movesValueIntoRange()
{
    QFETCH(int, id);
    QFETCH(double, shown);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, text);
    Rows r;
    // Written as a double first, since that path has no clamp: 50 must be in the price cell before
    // the range shrinks to 1 to 20.
    r.table.setItemDouble(id, shown);
    // The quantity row is written again as an integer so that its text has no decimals, "15 股"
    // instead of "15.00 股". The values used lie within its initial 1 to 100, so the clamp leaves
    // them alone.
    if (id == Qty)
        r.table.setItemInt(id, int(shown));
    r.table.resetCellRange(id, low, high);
    QCOMPARE(r.text(id), text);
    // The stored range is ordered too, not just the one used for the clamp: bounds given as 20 and
    // 10 read back as 10 and 20.
    QCOMPARE(r.table.cellRange(id), qMakePair(qMin(low, high), qMax(low, high)));
}

// In its two-argument form the call replaces the whole cell text, number included, and leaves the
// delegate's unit as it was. To change the unit itself, the longer form is needed.
void tst_CMultiParamsTableAccess::setItemUnit_twoArgumentsWritesWholeText()
{
    Rows r;
    r.table.setItemUnit(Price, QStringLiteral("市价"));
    QCOMPARE(r.text(Price), QStringLiteral("市价"));
    QCOMPARE(r.table.itemUnit(Price), QStringLiteral("元"));
}

void tst_CMultiParamsTableAccess::setItemUnit_replacesUnitInTextAndDelegate()
{
    Rows r;
    // The arguments after the unit are minimum, maximum, step and whether to drop the earlier
    // records first. The number 50 is kept and only the unit behind it changes.
    r.table.setItemUnit(Qty, QStringLiteral("张"), 10, 1000, 10, true);
    QCOMPARE(r.text(Qty), QStringLiteral("50 张"));
    auto *pDelegate = qobject_cast<CParamCellDelegate *>(r.table.getItem(Qty));
    QCOMPARE(pDelegate->unit(), QStringLiteral("张"));
    // Two records existed before; clearing leaves just the new one, which is also the current
    // unit, so cellRange() now reports its bounds.
    QCOMPARE(pDelegate->unitRecords().keys(), QStringList({ "张" }));
    QCOMPARE(r.table.cellRange(Qty), qMakePair(10.0, 1000.0));
    QCOMPARE(pDelegate->unitRecords().value("张").stepDouble(), 10.0);
    // Without clearing, the earlier records stay.
    r.table.setItemUnit(Qty, QStringLiteral("股"), 1, 5, 1, false);
    QCOMPARE(pDelegate->unitRecords().size(), 2);
    // The number stays 50 although the new record ends at 5: changing the unit does not move the
    // value into the new range as resetCellRange() does.
    QCOMPARE(r.text(Qty), QStringLiteral("50 股"));
}

// The tick decides the number of decimals for later writes. With 0.001, the value 1.2345 is
// written as 1.235; with a tick of 0 the row shows two decimals, 1.23.
void tst_CMultiParamsTableAccess::setItemTick_changesFormatting()
{
    Rows r;
    r.table.setItemTick(Price, QStringLiteral("元"), 0.001);
    r.table.setItemDouble(Price, 1.2345);
    QCOMPARE(r.text(Price), QStringLiteral("1.235 元"));
    r.table.setItemTick(Price, QStringLiteral("元"), 0);
    r.table.setItemDouble(Price, 1.2345);
    QCOMPARE(r.text(Price), QStringLiteral("1.23 元"));
}

// The arguments after the id are the check state, the value and whether to show the trigger
// condition in front of the value.
void tst_CMultiParamsTableAccess::setCheckDouble_onOffAndTrigger()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    // When the row is switched off, the value 3 and the trigger flag leave no trace in the text;
    // only the off text is shown.
    t.setCheckDouble(Stop, false, 3, true);
    QCOMPARE(r.text(Stop), QStringLiteral("不启用"));
    QCOMPARE(t.itemCheckDouble(Stop).first, false);
    t.setCheckDouble(Stop, true, 3, false);
    QCOMPARE(r.text(Stop), QStringLiteral("3.00 元"));
    QCOMPARE(t.itemCheckDouble(Stop), qMakePair(true, 3.0));

    // Setting the trigger type stores it without rewriting the cell. It appears in the text with
    // the next setCheckDouble() that asks for the trigger, as below.
    t.setTriggerType(Trigger, QStringLiteral("≥"));
    QCOMPARE(r.text(Trigger), QStringLiteral("9.80 元"));
    QCOMPARE(t.getTriggerType(Trigger), QStringLiteral("≥"));
    t.setCheckDouble(Trigger, true, 10.5, true);
    QCOMPARE(r.text(Trigger), QStringLiteral("最新价 ≥ 10.50 元"));
    // The reader returns just the number, although the cell text now starts with the price name
    // and the comparison sign.
    QCOMPARE(t.itemCheckDouble(Trigger), qMakePair(true, 10.5));
}

// Text, selected index and entry data must move together whichever writer is used. An entry may be
// chosen by its text or by its data.
void tst_CMultiParamsTableAccess::combo_writersSelectAndShowEntries()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    auto *pCombo = qobject_cast<CComboBoxDelegate *>(t.getItem(Type));
    t.setItemText(Type, QStringLiteral("对手价"));
    QCOMPARE(r.text(Type), QStringLiteral("对手价"));
    // The text written into the cell also selects the matching entry: index 2, whose data is 300.
    QCOMPARE(pCombo->currentIndex(), 2);
    QCOMPARE(t.itemData(Type), QVariant(300));
    t.setComboData(Type, 200);
    QCOMPARE(r.text(Type), QStringLiteral("市价"));
    QCOMPARE(t.itemData(Type), QVariant(200));
    // No entry carries 999, so the cell becomes empty instead of keeping the previous entry's
    // text.
    t.setComboData(Type, 999);
    QCOMPARE(r.text(Type), QString());
    t.resetComboData(Type, { "A", "B" }, { 1, 2 }, 1);
    QCOMPARE(r.text(Type), QStringLiteral("B"));
    QCOMPARE(t.getQStringList(Type), QStringList({ "A", "B" }));
    // An index of -1 means no selection: the lists are replaced, but the text is empty and the
    // data is an invalid QVariant.
    t.resetComboData(Type, { "A", "B" }, { 1, 2 }, -1);
    QCOMPARE(r.text(Type), QString());
    QCOMPARE(t.itemData(Type), QVariant());
}

// Replaces the entries while trying to keep the user's choice, which is matched by text, not by
// index or data.
void tst_CMultiParamsTableAccess::setPriceType_keepsOrResetsShownText()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    t.setItemText(Type, QStringLiteral("市价"));
    // The shown text is also in the new list, now at index 1, so it stays selected. Its data is
    // taken from the new list: 2 instead of the former 200.
    t.setPriceType(Type, { "对手价", "市价" }, { 3, 2 });
    QCOMPARE(r.text(Type), QStringLiteral("市价"));
    QCOMPARE(t.itemData(Type), QVariant(2));
    // The shown text is not in this list, so the first entry is selected, with its data 7.
    t.setPriceType(Type, { "最优五档", "本方最优" }, { 7, 8 });
    QCOMPARE(r.text(Type), QStringLiteral("最优五档"));
    QCOMPARE(t.itemData(Type), QVariant(7));
    // An empty list leaves nothing to show, and nothing breaks.
    t.setPriceType(Type, {}, {});
    QCOMPARE(r.text(Type), QString());
}

void tst_CMultiParamsTableAccess::range_writersAndTickUnit()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    t.setRangeDouble(Spread, 0.5, 1.25);
    QCOMPARE(r.text(Spread), QStringLiteral("0.50-1.25 元"));
    QCOMPARE(t.itemRangeDouble(Spread), qMakePair(0.5, 1.25));
    // The integer writer leaves out the decimals. That matters for reading: itemRangeInt() gets 3
    // and 7 from "3-7 元", but would give 0 and 0 for a text such as "1.00-2.00 元".
    t.setRangeInt(Spread, 3, 7);
    QCOMPARE(r.text(Spread), QStringLiteral("3-7 元"));
    QCOMPARE(t.itemRangeInt(Spread), qMakePair(3, 7));
    QCOMPARE(t.itemText(Spread), QStringLiteral("3-7 元"));
    // Both setters change only what the delegate holds, so the shown range keeps its old unit
    // until a range is written again.
    t.setItemRangeTick(Spread, 0.5);
    t.setItemRangeUnit(Spread, QStringLiteral("点"));
    QCOMPARE(t.itemRangeTick(Spread), 0.5);
    QCOMPARE(t.itemRangeUnit(Spread), QStringLiteral("点"));
    // The text is unchanged by the tick and unit setters.
    QCOMPARE(r.text(Spread), QStringLiteral("3-7 元"));
}

// Three kinds of time row take three kinds of input: a QTime for a point, seconds for a period,
// and a text for a check time point.
void tst_CMultiParamsTableAccess::timeWriters_pointPeriodAndCheckPoint()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    t.setTimePoint(Start, QTime(10, 0, 5));
    QCOMPARE(r.text(Start), QStringLiteral("10:00:05"));
    // The writer updates the delegate's time as well as the text, so the two agree after the call.
    QCOMPARE(qobject_cast<CTimePointDelegate *>(t.getItem(Start))->time(), QTime(10, 0, 5));
    // Any row takes the time text.
    t.setTimePoint(Note, QTime(1, 2, 3));
    QCOMPARE(r.text(Note), QStringLiteral("01:02:03"));

    // Not applied: nothing visible changes, the seconds are kept.
    t.setTimeElapse(Period, 30, false);
    QCOMPARE(r.text(Period), QStringLiteral("09:30:00 - 14:57:00"));
    QCOMPARE(int(t.itemTimeRangeType(Period)), int(WgTimeRange_StartEnd));
    QCOMPARE(t.timeElapse(Period), 30);
    // With the last argument true, the row switches from start and end times to a duration, and
    // both the text and the range type change.
    t.setTimeElapse(Period, 45, true);
    QCOMPARE(r.text(Period), QStringLiteral("45 秒"));
    QCOMPARE(int(t.itemTimeRangeType(Period)), int(WgTimeRange_Elapse));
    QCOMPARE(t.timeElapse(Period), 45);

    // The period writer takes seconds that include a date, so the times are placed on the current
    // day and converted first. 13:00 to 15:00 gives the 7200 seconds checked below.
    const QDateTime start(QDate::currentDate(), QTime(13, 0));
    const QDateTime end(QDate::currentDate(), QTime(15, 0));
    t.setTimePeriod(Period, qDateTimeToSecond(start), qDateTimeToSecond(end), true);
    QCOMPARE(r.text(Period), QStringLiteral("13:00:00 - 15:00:00"));
    QCOMPARE(int(t.itemTimeRangeType(Period)), int(WgTimeRange_StartEnd));
    const QPair<int, int> range = t.timeRange(Period);
    QCOMPARE(range.second - range.first, 7200);

    t.setCheckTimePoint(End, false, QStringLiteral("14:00:00"));
    QCOMPARE(r.text(End), QStringLiteral("不启用"));
    // When the row is off, -1 is returned as the time stamp, whatever time text was passed along.
    QCOMPARE(t.itemCheckTimeStamp(End), qMakePair(false, -1));
    t.setCheckTimePoint(End, true, QStringLiteral("14:00:00"));
    QCOMPARE(r.text(End), QStringLiteral("14:00:00"));
    const QPair<bool, int> stamp = t.itemCheckTimeStamp(End);
    QVERIFY(stamp.first);
    // Only the time of day is compared, because the writer was given no date.
    QCOMPARE(secondToQDateTime(stamp.second).time(), QTime(14, 0));
}

void tst_CMultiParamsTableAccess::cellLook_colourEditableSelectableEnabled()
{
    Rows r;
    CMultiParamsTable &t = r.table;
    // The concrete model type is needed to reach the QStandardItem, which carries the colours and
    // flags. The cast is unchecked, so it holds only while the table uses a QStandardItemModel.
    auto *pModel = static_cast<QStandardItemModel *>(t.model());
    QStandardItem *pValue = pModel->item(Price - 1, 1);
    t.setItemColor(Price, QColor(Qt::red));
    QCOMPARE(pValue->foreground().color(), QColor(Qt::red));
    t.setItemEditable(Price, false);
    QVERIFY(!pValue->isEditable());
    t.setItemSelectable(Price, false);
    QVERIFY(!pValue->isSelectable());
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    // Enabling and disabling change the item's flag and also its background, which is taken from
    // the theme resource by name. Anyone who sets a background of their own must expect it to be
    // replaced.
    t.setItemEnabled(Price, false);
    QVERIFY(!pValue->isEnabled());
    QCOMPARE(pValue->background().color(), *pRes->getColor("clr_table_disable_lineedit"));
    t.setItemEnabled(Price, true);
    QVERIFY(pValue->isEnabled());
    QCOMPARE(pValue->background().color(), *pRes->getColor("clr_table_background"));
    // The name cell is left alone.
    QVERIFY(pModel->item(Price - 1, 0)->isEnabled());
}

// Each text setter reaches a different cell or kind of row: the name in column 0, the value in
// column 1, and the button's caption.
void tst_CMultiParamsTableAccess::setItemName_andText()
{
    Rows r;
    r.table.setItemName(Price, QStringLiteral("限价"));
    QCOMPARE(r.table.model()->index(Price - 1, 0).data().toString(), QStringLiteral("限价"));
    r.table.setItemText(Price, QStringLiteral("7.5"));
    // The unit is appended, but the number is not reformatted: "7.5" stays as typed and does not
    // become "7.50".
    QCOMPARE(r.text(Price), QStringLiteral("7.5 元"));
    r.table.setItemText(Note, QStringLiteral("xyz"));
    QCOMPARE(r.text(Note), QStringLiteral("xyz"));
    r.table.setTextButtonText(Details, QStringLiteral("已选"));
    QCOMPARE(r.text(Details), QStringLiteral("已选"));
}

// Which writer puts a value into which row.
enum EWriter { Writer_Double, Writer_Range, Writer_AddInt, Writer_AddDouble };
// Registers the enum with Qt's meta-type system, which the data column and QFETCH below need in
// order to carry it.
Q_DECLARE_METATYPE(EWriter)

void tst_CMultiParamsTableAccess::rowTexts_noNegativeZeroHalvesAwayFromZero_data()
{
    // Two rules are covered: a value that rounds to zero shows no minus sign, and halves round
    // away from zero in both directions.
    QTest::addColumn<EWriter>("eWriter");
    QTest::addColumn<double>("dValue");
    QTest::addColumn<QString>("qsText");
    // Price on the 0.01 tick, the spread with 2 decimals, new rows of both types.
    QTest::newRow("price -0.004") << Writer_Double << -0.004 << "0.00 元";
    // The literal is a negative zero. It equals 0.0 in a comparison, so a check such as "less than
    // 0" would not catch its sign.
    QTest::newRow("price -0.0") << Writer_Double << -0.0 << "0.00 元";
    // The nearest double to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00. The expected 1.01 requires rounding by the decimal value; 2.675 below is a case of the
    // same kind.
    QTest::newRow("price 1.005") << Writer_Double << 1.005 << "1.01 元";
    QTest::newRow("price -1.005") << Writer_Double << -1.005 << "-1.01 元";
    QTest::newRow("price 2.675") << Writer_Double << 2.675 << "2.68 元";
    QTest::newRow("spread -0.001") << Writer_Range << -0.001 << "0.00-1.00 元";
    // 0.125 is exact in binary and thus a true half. Rounding to the even digit would give 0.12,
    // so this case tells the two rules apart.
    QTest::newRow("spread 0.125") << Writer_Range << 0.125 << "0.13-1.13 元";
    QTest::newRow("new int row -0.4") << Writer_AddInt << -0.4 << "0 股";
    QTest::newRow("new int row 2.5") << Writer_AddInt << 2.5 << "3 股";
    QTest::newRow("new int row -2.5") << Writer_AddInt << -2.5 << "-3 股";
    QTest::newRow("new decimal row -0.001") << Writer_AddDouble << -0.001 << "0.00 元";
    QTest::newRow("new decimal row -0.125") << Writer_AddDouble << -0.125 << "-0.13 元";
    // Values that are exact at the tick's decimals, and some just off them.
    QTest::newRow("price 10.5") << Writer_Double << 10.5 << "10.50 元";
    QTest::newRow("price 0.07") << Writer_Double << 0.07 << "0.07 元";
    // The sum is slightly more than 0.3 as a double, about 0.30000000000000004, and the excess
    // must not show.
    QTest::newRow("price 0.1 + 0.2") << Writer_Double << 0.1 + 0.2 << "0.30 元";
    QTest::newRow("price -3.07") << Writer_Double << -3.07 << "-3.07 元";
    QTest::newRow("price 10000000000000.25")
        << Writer_Double << 10000000000000.25 << "10000000000000.25 元";
    QTest::newRow("price 123456.785") << Writer_Double << 123456.785 << "123456.79 元";
    // Far beyond the range of a 64-bit integer, which ends near 9.2e18, so formatting that goes
    // through such an integer would fail here.
    QTest::newRow("price 1e20") << Writer_Double << 1e20 << "100000000000000000000.00 元";
    QTest::newRow("spread 7") << Writer_Range << 7.0 << "7.00-8.00 元";
}

void tst_CMultiParamsTableAccess::rowTexts_noNegativeZeroHalvesAwayFromZero()
{
    QFETCH(EWriter, eWriter);
    QFETCH(double, dValue);
    QFETCH(QString, qsText);
    Rows r;
    switch (eWriter) {
    case Writer_Double:
        r.table.setItemDouble(Price, dValue);
        QCOMPARE(r.text(Price), qsText);
        break;
    case Writer_Range:
        // The upper end is the value plus 1, so each spread case checks two numbers: 0.125 and
        // 1.125 become 0.13 and 1.13.
        r.table.setRangeDouble(Spread, dValue, dValue + 1);
        QCOMPARE(r.text(Spread), qsText);
        break;
    case Writer_AddInt:
        // The initial value goes through the add call itself rather than a writer, which checks
        // that both format alike.
        r.table.addParamCell(99, "新", 2, -100, 100, 1, "股", dValue, 0);
        // The new row is read as the last one in the model, since text() maps ids to rows and 99
        // is not in that sequence.
        QCOMPARE(r.table.model()->index(r.table.model()->rowCount() - 1, 1).data().toString(),
                 qsText);
        break;
    case Writer_AddDouble:
        r.table.addParamCell(99, "新", 6, -100, 100, 0.01, "元", dValue, 2);
        QCOMPARE(r.table.model()->index(r.table.model()->rowCount() - 1, 1).data().toString(),
                 qsText);
        break;
    }
}

void tst_CMultiParamsTableAccess::timeTexts_twoDigitFields_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("qsText");
    QTest::newRow("09:05:07") << QTime(9, 5, 7) << "09:05:07";
    QTest::newRow("midnight") << QTime(0, 0) << "00:00:00";
    // The fraction is cut off; rounding it up would carry the time over to midnight.
    QTest::newRow("milliseconds dropped") << QTime(23, 59, 59, 999) << "23:59:59";
    // A default QTime is invalid, not midnight, so it gives an empty text, while 00:00 above gives
    // "00:00:00".
    QTest::newRow("no time") << QTime() << "";
}

void tst_CMultiParamsTableAccess::timeTexts_twoDigitFields()
{
    QFETCH(QTime, time);
    QFETCH(QString, qsText);
    CMultiParamsTable table(nullptr, true);
    table.addTimePoint(1, "开始时间", time);
    table.addTimePeriod(2, "时段", time, QTime(15, 0));
    QCOMPARE(table.itemText(1), qsText);
    // Row index 1 belongs to id 2. With an invalid start the separator and the end remain, giving
    // " - 15:00:00".
    QCOMPARE(table.model()->index(1, 1).data().toString(), qsText + " - 15:00:00");
    table.setTimePoint(1, QTime(14, 57, 3));
    QCOMPARE(table.itemText(1), QStringLiteral("14:57:03"));
}

// Whatever way a value changes, through the table, the model or the delegate, the next read must
// follow it. Any result kept between reads has to be dropped on all of these paths.
void tst_CMultiParamsTableAccess::readBack_followsTextAndUnitChanges()
{
    Rows r;
    // Read twice: the second read must not return a value kept from before.
    QCOMPARE(r.table.itemDouble(Price), 10.5);
    r.table.setItemDouble(Price, 12.25);
    QCOMPARE(r.table.itemDouble(Price), 12.25);
    // The row's text written past the table, straight into the model.
    r.table.model()->setData(r.table.model()->index(Price - 1, 1), QStringLiteral("7.00 元"));
    QCOMPARE(r.table.itemDouble(Price), 7.0);
    QCOMPARE(r.table.itemInt(Qty), 50);
    // A unit change alone: the text still ends in "股", which no longer is the unit.
    r.table.setItemUnit(Qty, QStringLiteral("手"), 1, 100, 1, false);
    QCOMPARE(r.table.itemUnit(Qty), QStringLiteral("手"));
    QCOMPARE(r.table.itemInt(Qty), 50);
    // The delegate's unit changed behind the table: "50 手" has no "%" to cut at.
    qobject_cast<CParamCellDelegate *>(r.table.getItem(Qty))->setUnit(QStringLiteral("%"));
    QCOMPARE(r.table.itemInt(Qty), 0);
    // A check row switched off, and a range rewritten, read anew.
    QCOMPARE(r.table.itemCheckDouble(Stop), qMakePair(true, 9.8));
    r.table.setCheckDouble(Stop, false, 0, false);
    QCOMPARE(r.table.itemCheckDouble(Stop), qMakePair(false, DBL_MAX));
    QCOMPARE(r.table.itemRangeDouble(Spread), qMakePair(1.0, 2.0));
    r.table.setRangeDouble(Spread, 3, 4);
    QCOMPARE(r.table.itemRangeDouble(Spread), qMakePair(3.0, 4.0));
    // Rows cleared and added again read their own texts.
    r.table.clear();
    r.table.addParamCell(Price, "委托价格", 6, 0.01, 100, 0.01, "元", 3.5, 2);
    // The id is used again after clear(), so a value remembered for it, such as the earlier 7.0,
    // must not come back.
    QCOMPARE(r.table.itemDouble(Price), 3.5);
}

// Covers changes that the cell text does not reveal. Comparing the text with that of the last read
// is not enough to decide that an earlier result still holds.
void tst_CMultiParamsTableAccess::readBack_followsChangesThatKeepTheText()
{
    CMultiParamsTable table(nullptr, true);
    // Two entries of one text: the cell text stays while the entry changes.
    table.addComboBox(1, "委托类型", { "限价", "限价" }, { 10, 20 }, 0, false, Qt::AlignLeft,
                      Qt::AlignLeft);
    table.addCheckTimePoint(2, "结束时间", "启用", false, QTime(14, 57));
    QCOMPARE(table.itemData(1), QVariant(10));
    // Selects the second entry, whose text equals the first. Only the selected index and its data
    // change, from 10 to 20.
    table.setComboData(1, 20);
    QCOMPARE(table.itemData(1), QVariant(20));

    // An unchecked row reads as the off text of the language in place.
    const QString qsOff = table.itemText(2);
    QVERIFY(!qsOff.isEmpty());
    // Switches the language for the whole application, not just this table. The Chinese translator
    // is put back before the texts are compared, so that a failed comparison, which leaves the
    // function at once, does not leave English in place for later tests.
    QVERIFY(installTranslator(QLocale(QLocale::English)));
    const QString qsEnglish = table.itemText(2);
    QVERIFY(installTranslator(QLocale(QLocale::Chinese)));
    QVERIFY(qsEnglish != qsOff);
    QCOMPARE(table.itemText(2), qsOff);
}

void tst_CMultiParamsTableAccess::readBack_followsDelegateHandedOutAfterTheRead_data()
{
    QTest::addColumn<int>("nId");
    QTest::addColumn<QString>("qsBefore");
    QTest::addColumn<QString>("qsAfter");
    // The cell keeps "50 股" while the unit becomes "%". As that unit does not occur in the text,
    // the integer reads as 0.
    QTest::newRow("unit row, unit changed") << int(Qty) << "50"
                                            << "0";
    QTest::newRow("check row, switched off") << int(Stop) << "on 9.8"
                                             << "off";
    QTest::newRow("combo row, entry changed") << int(Type) << "100"
                                              << "300";
}

// A row read before anything asked for its delegate, whose parsing then
// changes through the delegate handed out: the next read follows it.
void tst_CMultiParamsTableAccess::readBack_followsDelegateHandedOutAfterTheRead()
{
    QFETCH(int, nId);
    QFETCH(QString, qsBefore);
    QFETCH(QString, qsAfter);
    Rows r;
    // Brings the three readers to one string form, so a single data table can serve all kinds of
    // row. All branches return a QString, as the lambda's return type is deduced from them.
    const auto read = [&r, nId]() {
        if (nId == Stop) {
            const QPair<bool, double> check = r.table.itemCheckDouble(nId);
            return check.first ? QStringLiteral("on %1").arg(check.second) : QStringLiteral("off");
        }
        if (nId == Type)
            return r.table.itemData(nId).toString();
        return QString::number(r.table.itemInt(nId));
    };
    QCOMPARE(read(), qsBefore);
    // The second read gives a result kept from the first one the chance to be used, before the
    // delegate changes.
    QCOMPARE(read(), qsBefore);
    // This must stay the first request for the delegate in the test. Asking before the reads would
    // no longer cover a row whose delegate is handed out only after it has been read.
    CMultiParamsTableItem *pItem = r.table.getItem(nId);
    QVERIFY(pItem);
    if (auto *pUnit = qobject_cast<CParamCellDelegate *>(pItem))
        pUnit->setUnit(QStringLiteral("%"));
    else if (auto *pCheck = qobject_cast<CCheckCellDelegate *>(pItem))
        pCheck->setChecked(false);
    else if (auto *pCombo = qobject_cast<CComboBoxDelegate *>(pItem))
        pCombo->selectData(QVariant(300));
    QCOMPARE(read(), qsAfter);
    // The handed-out delegate is the row's for good.
    QCOMPARE(r.table.getItem(nId), pItem);
}

// Rows added with the same arguments (one shared unit list) are read alike,
// but each has a delegate of its own, with its own id and name, and a change
// to one reaches no other.
void tst_CMultiParamsTableAccess::rowsAddedAlike_eachKeepItsOwnDelegate()
{
    CMultiParamsTable table(nullptr, true);
    const QList<CParamCellUnitInfo> listUnits = { record("股", 2, 1, 100, 1) };
    // The values 10, 20 and 30 follow from the ids, so a read that picks the wrong row is noticed
    // at once.
    for (int nId = 1; nId <= 3; ++nId)
        table.addParamUnitCell(nId, QStringLiteral("数量 %1").arg(nId), listUnits, 10 * nId, -1);
    for (int nId = 4; nId <= 5; ++nId)
        table.addCheckCell(nId, QStringLiteral("止损 %1").arg(nId), "启用", true, 6, 0, 100, 0.01,
                           "元", 9.8, false);
    for (int nId = 1; nId <= 3; ++nId)
        QCOMPARE(table.itemInt(nId), 10 * nId);
    // Rows added alike are read as they are added: what is written later,
    // by the table or straight into the model, must still be what reads see.
    table.setItemInt(2, 25);
    // Model row 2 belongs to id 3, so the table writes one row and the model the next. Both must
    // be seen: 25 and 33.
    table.model()->setData(table.model()->index(2, 1), QStringLiteral("33 股"));
    QCOMPARE(table.itemInt(2), 25);
    QCOMPARE(table.itemInt(3), 33);
    // Restores 20 and 30 so that the loop can check the same rule of ten times the id again.
    table.setItemInt(2, 20);
    table.model()->setData(table.model()->index(2, 1), QStringLiteral("30 股"));
    for (int nId = 1; nId <= 3; ++nId)
        QCOMPARE(table.itemInt(nId), 10 * nId);
    QCOMPARE(table.itemCheckDouble(5), qMakePair(true, 9.8));

    auto *pFirst = qobject_cast<CParamCellDelegate *>(table.getItem(1));
    QVERIFY(pFirst);
    pFirst->setUnit(QStringLiteral("%"));
    // The first row no longer finds its unit in the text and reads 0, while its neighbours, added
    // from the same list, still read 20 and 30.
    QCOMPARE(table.itemInt(1), 0);
    QCOMPARE(table.itemInt(2), 20);
    auto *pSecond = qobject_cast<CParamCellDelegate *>(table.getItem(2));
    // Both parts are needed: a delegate shared between the rows would pass the cast but be the
    // same pointer, and would already carry the unit "%".
    QVERIFY(pSecond && pSecond != pFirst);
    QCOMPARE(pSecond->getId(), 2);
    QCOMPARE(pSecond->unit(), QStringLiteral("股"));
    QCOMPARE(table.itemInt(3), 30);

    auto *pCheck = qobject_cast<CCheckCellDelegate *>(table.getItem(4));
    QVERIFY(pCheck);
    pCheck->setChecked(false);
    QCOMPARE(table.itemCheckDouble(4), qMakePair(false, DBL_MAX));
    // Row 5 was added with the same arguments as row 4 apart from id and name, and must remain
    // checked after row 4 is switched off.
    QCOMPARE(table.itemCheckDouble(5), qMakePair(true, 9.8));
    QCOMPARE(table.getItem(5)->getId(), 5);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(tst_CMultiParamsTableAccess)
#include "tst_cmultiparamstable_access.moc"
