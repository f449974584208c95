/*
 * Qt Test suite for table cell delegates that turn a cell's text into an editor and the editor
 * back into text. A typical test puts text such as "500 股" in a one-row model, lets the delegate
 * create and load an editor, changes the editor, writes it back and compares the resulting text
 * and delegate state. Other tests call the formatting and parsing functions directly, emit editor
 * signals by hand to check what is relayed, or capture log lines. The log center and theme
 * resources are process-wide singletons, so state switched on by one test has to be reset before
 * the next.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QValidator>

#include <cfloat>
#include <climits>
#include <memory>

#include "BaseUtils/CLogCenter.h"
#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "ParamTables/Delegates/CCheckCellDelegate.h"
#include "ParamCells/CCheckParamUnitCell.h"
#include "ParamTables/Delegates/CCheckParamUnitCellDelegate.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamTables/Delegates/CParamCellDelegate.h"
#include "ParamCells/CParameterCell.h"
#include "ParamTables/Delegates/CRangeCellDelegate.h"
#include "ParamCells/CRangeParameterCell.h"
#include "ThemeStore/CUiResource.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using namespace Wg;

// QSignalSpy stores arguments as QVariant, so the hint carried by closeEditor must be a known
// metatype. This declaration makes the type usable in a QVariant, and initTestCase() registers it
// for lookup at run time.
Q_DECLARE_METATYPE(QAbstractItemDelegate::EndEditHint)

namespace {

// Builds one unit record. The second text is assigned after create(), which is not given it here,
// and stays empty unless a test passes it, as the log line test does.
CParamCellUnitInfo record(const QString &qsUnit, int nType, double dMin, double dMax, double dStep,
                          const QString &qsSecond = QString())
{
    CParamCellUnitInfo info = CParamCellUnitInfo::create(qsUnit, nType, dMin, dMax, dStep);
    info.m_qsSecondText = qsSecond;
    return info;
}

// One value cell to load editors from and write them back to.
struct Cell
{
    // Column 0 holds a label and column 1 the value under test, which is the column index()
    // returns.
    explicit Cell(const QString &qsText = QString())
    {
        model.setColumnCount(2);
        model.appendRow({ new QStandardItem(QStringLiteral("参数")), new QStandardItem(qsText) });
    }
    QModelIndex index() const { return model.index(0, 1); }
    QString text() const { return index().data().toString(); }
    void setText(const QString &qsText) { model.setData(index(), qsText, Qt::EditRole); }

    // Creates the delegate's editor on the parent and loads the cell into it.
    template<typename T> T *open(QAbstractItemDelegate *pDelegate)
    {
        // The editor becomes a child of the parent widget, which deletes it with the Cell. Tests
        // therefore never delete editors, and an earlier editor stays usable after a second one is
        // opened.
        QWidget *pEditor = pDelegate->createEditor(&parent, QStyleOptionViewItem(), index());
        pDelegate->setEditorData(pEditor, index());
        // Gives null when the delegate created another editor type, so a test that opens a
        // delegate for the first time checks the pointer before using it.
        return qobject_cast<T *>(pEditor);
    }

    // Members are destroyed in reverse order, so the parent and its editors go before the model
    // they were loaded from.
    QStandardItemModel model;
    QWidget parent;
};

// Two integer units whose limits and steps differ on purpose: 5 is below the minimum of 100 for 股
// but valid for 手, so a test can tell which record is in force.
QList<CParamCellUnitInfo> shareUnits()
{
    return { record(QStringLiteral("股"), QVariant::Int, 100, 1000000, 100),
             record(QStringLiteral("手"), QVariant::Int, 1, 10000, 1) };
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() once at the start and
// cleanup() after each test function. A slot ending in _data supplies the rows for the slot of the
// same name without that ending, so the two must be renamed together.
class tst_CParamCellDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formatAndParseHooks_roundTrip_data();
    void formatAndParseHooks_roundTrip();

    void paramDelegate_emptyRecordsGiveOneIntRecord();
    void paramDelegate_editorHasUnitsValidatorsAndFonts();
    void paramDelegate_loadsNumberBeforeUnit();
    void paramDelegate_modelDataIsFixedUpWithUnit();
    void paramDelegate_unitClickedChangesWrittenUnit();
    void paramDelegate_unitOperations();
    void paramDelegate_editorSignalsAreRelayed();
    void paramDelegate_debugLinesOnlyWhenCategoryOn();

    void checkUnitDelegate_offRowCanBeSwitchedOn();
    void checkUnitDelegate_keepsCheckStateOutOfText();

    void checkDelegate_offTextLoadsAsUnchecked();
    void checkDelegate_ownParsersKnowTheCheckState();
    void checkDelegate_triggerTextLoadsSignAndNumber_data();
    void checkDelegate_triggerTextLoadsSignAndNumber();
    void checkDelegate_modelDataWritesTriggerText();
    void checkDelegate_modelDataOffWritesOffText();
    void checkDelegate_infoLineOnEditingFinished();

    void rangeDelegate_loadsAndWritesBothEnds();
    void rangeDelegate_parsesRanges_data();
    void rangeDelegate_parsesRanges();
    void rangeDelegate_toStringAddsUnitOnce();
    void rangeDelegate_unitBroadcast();
};

void tst_CParamCellDelegates::initTestCase()
{
    // Has to run before the first spy on closeEditor is made, because the spy looks up argument
    // types when it is constructed.
    qRegisterMetaType<QAbstractItemDelegate::EndEditHint>();
    WgTest::resetTheme();
}

void tst_CParamCellDelegates::cleanup()
{
    // Runs even when a comparison fails halfway through a test, so category 44 cannot stay on and
    // add debug lines to later tests.
    CLogCenter::instance()->setFileLogEnabled(44, false);
}

// --- Hooks -----------------------------------------------------------------------------

void tst_CParamCellDelegates::formatAndParseHooks_roundTrip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("parsed");
    QTest::addColumn<QString>("bare");

    // The same six rows run for each of the three delegates, 18 in total, which pins them to
    // identical formatting.
    for (const char *szKind : { "param", "checkunit", "check" }) {
        const QString k = QString::fromLatin1(szKind);
        // The type column uses QVariant's numbers: 6 is Double, 2 is Int and 10 is String. A tick
        // of 0.01 gives two decimals, so 12.345 becomes "12.35 元" and parses back as 12.35, not as
        // the original value. The bare text keeps the space that stood before the unit.
        QTest::addRow("%s double tick 0.01", szKind)
            << k << 6 << 0.01 << "元" << 12.345 << "12.35 元" << 12.35 << "12.35 ";
        QTest::addRow("%s double tick 0.001", szKind)
            << k << 6 << 0.001 << "元" << 2.5 << "2.500 元" << 2.5 << "2.500 ";
        // A step of 0 gives no decimal count, and two decimals are expected. With an empty unit no
        // trailing space is added either.
        QTest::addRow("%s double step 0", szKind)
            << k << 6 << 0.0 << "" << 3.14159 << "3.14" << 3.14 << "3.14";
        // An integer record rounds to a whole number but formatDouble() still prints two decimals,
        // so 2.5 becomes "3.00 股". The next row checks that -2.5 goes to -3, away from zero, and
        // not to -2.
        QTest::addRow("%s int rounds half away", szKind)
            << k << 2 << 1.0 << "股" << 2.5 << "3.00 股" << 3.0 << "3.00 ";
        QTest::addRow("%s int negative half", szKind)
            << k << 2 << 1.0 << "股" << -2.5 << "-3.00 股" << -3.0 << "-3.00 ";
        // For a string record formatDouble() returns empty text, which parses back as 0 and an
        // empty string.
        QTest::addRow("%s string type", szKind) << k << 10 << 0.0 << "股" << 5.0 << "" << 0.0 << "";
    }
}

void tst_CParamCellDelegates::formatAndParseHooks_roundTrip()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(double, step);
    QFETCH(QString, unit);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(double, parsed);
    QFETCH(QString, bare);

    // The limits are wide and include negative values, so none of the row values lies outside
    // them.
    const CParamCellUnitInfo info = record(unit, type, -1e6, 1e6, step);
    std::unique_ptr<CMultiParamsTableItem> pItem;
    if (kind == QLatin1String("param"))
        pItem.reset(new CParamCellDelegate(nullptr, 1, { info }, 0, 4));
    else if (kind == QLatin1String("checkunit"))
        pItem.reset(new CCheckParamUnitCellDelegate(nullptr, 1, { info }, 0, "启用", true));
    else
        pItem.reset(new CCheckCellDelegate(nullptr, 1, "启用", true, info, 0, false));

    // Called through the base class pointer, so these checks cover the hooks as the table reaches
    // them.
    QCOMPARE(pItem->formatDouble(value), text);
    // Integers and strings are passed through unchanged whatever the record's type or step. Only a
    // space and the unit are added, and nothing at all when the unit is empty.
    QCOMPARE(pItem->formatInt(1500), QStringLiteral("1500") + (unit.isEmpty() ? "" : " " + unit));
    QCOMPARE(pItem->formatString("7"), QStringLiteral("7") + (unit.isEmpty() ? "" : " " + unit));
    if (auto *pCheck = qobject_cast<CCheckCellDelegate *>(pItem.get())) {
        // The check delegate's parsers are its own, not the table's hooks.
        const CCheckCellDelegate *pConst = pCheck;
        // The string type row has empty text, so there is no number for the delegate's own parsers
        // to read.
        if (!text.isEmpty()) {
            QCOMPARE(pConst->toDouble(text), parsed);
            QCOMPARE(pConst->toString(text), bare);
        }
        // The base class pointer picks the table's hooks instead of the const overloads used
        // above. They return 0 and an empty string even for text such as "12.35 元".
        QCOMPARE(pItem->toDouble(text), 0.0);
        QCOMPARE(pItem->toString(text), QString());
    } else {
        QCOMPARE(pItem->toDouble(text), parsed);
        // toInt() on text cuts the decimals off, so "12.35 元" gives 12. This differs from loading
        // an integer editor, which rounds.
        QCOMPARE(pItem->toInt(text), int(parsed));
        QCOMPARE(pItem->toString(text), bare);
    }
}

// --- CParamCellDelegate ---------------------------------------------------------------

void tst_CParamCellDelegates::paramDelegate_emptyRecordsGiveOneIntRecord()
{
    // With no records given the delegate still needs a current unit, so it holds one integer
    // record with an empty unit, and formatInt(5) adds no suffix.
    CParamCellDelegate delegate(nullptr, 3, {}, 0, 4);
    QCOMPARE(delegate.dataType(), int(QVariant::Int));
    QCOMPARE(delegate.unit(), QString());
    QCOMPARE(delegate.unitRecords().size(), 1);
    QCOMPARE(delegate.formatInt(5), QStringLiteral("5"));
}

void tst_CParamCellDelegates::paramDelegate_editorHasUnitsValidatorsAndFonts()
{
    Cell cell(QStringLiteral("500 股"));
    CParamCellDelegate delegate(nullptr, 9, shareUnits(), 0, 2);
    auto *pEditor = cell.open<CParameterCell>(&delegate);
    QVERIFY(pEditor);
    QCOMPARE(pEditor->id(), 9);
    QCOMPARE(pEditor->parentWidget(), &cell.parent);
    QCOMPARE(pEditor->unit(), QStringLiteral("股"));
    const QMap<QString, CParamCellUnitInfo> infos = pEditor->getUnitsInfos();
    // QMap sorts its keys, so the order here is by character code and not the order in which
    // shareUnits() lists the units.
    QCOMPARE(infos.keys(), QStringList({ "手", "股" }));
    QCOMPARE(infos.value("股").minInt(), 100);
    QCOMPARE(infos.value("股").stepInt(), 100);
    QCOMPARE(infos.value("手").maxInt(), 10000);
    QVERIFY(pEditor->getEditor()->validator());
    QCOMPARE(pEditor->getEditor()->font(),
             *CSingletonT<CUiResource>::instance()->getFont("fnt_parameter_cell_text"));

    // With the font-scale setting off the editor takes the fixed font.
    delegate.setIsFontScale(false);
    // The font is checked on a newly opened editor, because the flag was changed after the first
    // one had been set up.
    auto *pFixed = cell.open<CParameterCell>(&delegate);
    QCOMPARE(pFixed->getEditor()->font(),
             *CSingletonT<CUiResource>::instance()->getFont("fnt_default_normal_fix"));
}

void tst_CParamCellDelegates::paramDelegate_loadsNumberBeforeUnit()
{
    {
        Cell cell(QStringLiteral("5.00 元"));
        CParamCellDelegate delegate(nullptr, 1, { record("元", QVariant::Double, 0, 100, 0.01) }, 0,
                                    2);
        auto *pEditor = cell.open<CParameterCell>(&delegate);
        QCOMPARE(pEditor->toDouble(), 5.0);
        // toString() cuts only the unit, so the space before it remains in the result.
        QCOMPARE(delegate.toString(cell.text()), QStringLiteral("5.00 "));
    }
    {
        // An integer row rounds a decimal text half away from zero.
        Cell cell(QStringLiteral("2.5 手"));
        CParamCellDelegate delegate(nullptr, 1, { record("手", QVariant::Int, 1, 100, 1) }, 0, 2);
        QCOMPARE(cell.open<CParameterCell>(&delegate)->toInt(), 3);
    }
    {
        Cell cell(QStringLiteral("abc"));
        // Text without a number loads as 0. The range -10 to 10 contains 0, so the result cannot
        // come from clamping to a limit.
        CParamCellDelegate delegate(nullptr, 1, { record("", QVariant::Int, -10, 10, 1) }, 0, 2);
        QCOMPARE(cell.open<CParameterCell>(&delegate)->toInt(), 0);
    }
}

void tst_CParamCellDelegates::paramDelegate_modelDataIsFixedUpWithUnit()
{
    Cell cell(QStringLiteral("500 股"));
    CParamCellDelegate delegate(nullptr, 1, shareUnits(), 0, 2);
    auto *pEditor = cell.open<CParameterCell>(&delegate);
    // Beyond the maximum: the validator's fix-up brings it back.
    pEditor->getEditor()->setText(QStringLiteral("2000000"));
    delegate.setModelData(pEditor, &cell.model, cell.index());
    QVERIFY2(cell.text().endsWith(QStringLiteral(" 股")), qPrintable(cell.text()));
    // Any value within the limits is accepted, so the test does not fix which one the validator
    // chooses for 2000000.
    const int nValue = delegate.toInt(cell.text());
    QVERIFY2(nValue >= 100 && nValue <= 1000000, qPrintable(cell.text()));

    // 800 lies within 100 to 1000000 and is a multiple of the step 100, so it must be written
    // exactly as typed.
    pEditor->getEditor()->setText(QStringLiteral("800"));
    delegate.setModelData(pEditor, &cell.model, cell.index());
    QCOMPARE(cell.text(), QStringLiteral("800 股"));
}

void tst_CParamCellDelegates::paramDelegate_unitClickedChangesWrittenUnit()
{
    Cell cell(QStringLiteral("500 股"));
    CParamCellDelegate delegate(nullptr, 1, shareUnits(), 0, 2);
    auto *pEditor = cell.open<CParameterCell>(&delegate);
    // As the cell does when the user picks the unit from its label.
    pEditor->setUnit(QStringLiteral("手"));
    // The signal is what the delegate listens to, and it is emitted by hand since no label is
    // clicked here. Afterwards the delegate uses the 手 record for its range and for the text it
    // writes.
    emit pEditor->sigUnitClicked(QStringLiteral("手"));
    QCOMPARE(delegate.unit(), QStringLiteral("手"));
    // The data type stays; the range is the new unit's.
    QCOMPARE(delegate.range(), qMakePair(1.0, 10000.0));
    // 5 would be below the minimum of 100 for 股. That it is written unchanged shows the editor now
    // follows the limits of 手, 1 to 10000.
    pEditor->getEditor()->setText(QStringLiteral("5"));
    delegate.setModelData(pEditor, &cell.model, cell.index());
    QCOMPARE(cell.text(), QStringLiteral("5 手"));
}

void tst_CParamCellDelegates::paramDelegate_unitOperations()
{
    CParamCellDelegate delegate(nullptr, 1, { record("元", QVariant::Double, 0, 100, 0.01) }, 0, 2);
    // The double nearest to 1.005 is slightly below it, so plain formatting to two decimals would
    // give 1.00. The expected 1.01 requires rounding that makes up for this binary error.
    QCOMPARE(delegate.formatDouble(1.005), QStringLiteral("1.01 元"));
    // A tick of 0 falls back to two decimals, so the text stays the same. The tick of 0.001 set
    // next gives three.
    delegate.setTick(QStringLiteral("元"), 0.0);
    QCOMPARE(delegate.formatDouble(1.005), QStringLiteral("1.01 元"));
    delegate.setTick(QStringLiteral("元"), 0.001);
    QCOMPARE(delegate.formatDouble(1.005), QStringLiteral("1.005 元"));
    delegate.resetRange(5, 50);
    QCOMPARE(delegate.range(), qMakePair(5.0, 50.0));

    // A unit without a record gets a default one: integer, no limits.
    delegate.setUnit(QStringLiteral("张"));
    QCOMPARE(delegate.unit(), QStringLiteral("张"));
    QCOMPARE(delegate.dataType(), int(QVariant::Int));
    QCOMPARE(delegate.range(), qMakePair(0.0, 0.0));
    // The record for 元 is kept beside the new one, so switching units adds records and does not
    // replace them.
    QCOMPARE(delegate.unitRecords().size(), 2);

    delegate.removeUnits();
    QVERIFY(delegate.unitRecords().isEmpty());
    // range() reads without creating a record.
    QCOMPARE(delegate.range(), qMakePair(0.0, 0.0));
    // Checked again after range(), because a lookup that inserted a missing record would make the
    // list grow to one.
    QVERIFY(delegate.unitRecords().isEmpty());
}

void tst_CParamCellDelegates::paramDelegate_editorSignalsAreRelayed()
{
    Cell cell(QStringLiteral("5 股"));
    CParamCellDelegate delegate(nullptr, 21, shareUnits(), 0, 2);
    auto *pEditor = cell.open<CParameterCell>(&delegate);
    // The spies watch the delegate and not the editor, so they count only what is passed on.
    QSignalSpy finished(&delegate, &CParamCellDelegate::editingFinished);
    QSignalSpy commit(&delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy close(&delegate, &QAbstractItemDelegate::closeEditor);
    emit pEditor->commitData(pEditor);
    emit pEditor->sigEditingFinished(QStringLiteral("5"));
    QCOMPARE(commit.count(), 1);
    QCOMPARE(finished.count(), 1);
    // The relayed signal carries the id given to the constructor, 21, which tells the owner which
    // row was finished.
    QCOMPARE(finished.first().first().toInt(), 21);
    // Finishes while the editor is open all count...
    emit pEditor->sigEditingFinished(QStringLiteral("5"));
    // No close has happened yet, so a second finish with the same text is still a separate report.
    QCOMPARE(finished.count(), 2);
    // ...but once it has closed, the finish it repeats as it goes does not.
    emit pEditor->closeEditor(pEditor, QAbstractItemDelegate::NoHint);
    // No view is attached to react to closeEditor, so the editor stays alive and can emit again
    // below.
    QCOMPARE(close.count(), 1);
    emit pEditor->sigEditingFinished(QStringLiteral("5"));
    QCOMPARE(finished.count(), 2);
    // An editor that closes before it reports (Return) reports once.
    auto *pNext = cell.open<CParameterCell>(&delegate);
    // Opening a new editor starts the tracking afresh. Here the close comes first, so the first
    // finish after it must still get through and only the second is dropped, taking the total from
    // 2 to 3.
    emit pNext->closeEditor(pNext, QAbstractItemDelegate::NoHint);
    emit pNext->sigEditingFinished(QStringLiteral("6"));
    emit pNext->sigEditingFinished(QStringLiteral("6"));
    QCOMPARE(finished.count(), 3);
    // The earlier editor's finishes no longer reach the owner.
    emit pEditor->sigEditingFinished(QStringLiteral("5"));
    QCOMPARE(finished.count(), 3);
}

void tst_CParamCellDelegates::paramDelegate_debugLinesOnlyWhenCategoryOn()
{
    Cell cell(QStringLiteral("500 股"));
    CParamCellDelegate delegate(nullptr, 17, shareUnits(), 0, 2);
    auto *pEditor = cell.open<CParameterCell>(&delegate);
    pEditor->getEditor()->setText(QStringLiteral("700"));

    // The capture starts after the editor is loaded and filled, so the lines counted come from
    // setModelData() alone.
    WgTest::CLogCapture log(kDbgLoggerName, log4cxx::Level::getDebug());
    delegate.setModelData(pEditor, &cell.model, cell.index());
    QCOMPARE(log.lines().size(), 0);

    // The lines need both this category and the logger's debug level. The test opens the two gates
    // separately, and with either one closed nothing is written.
    CLogCenter::instance()->setFileLogEnabled(44, true);
    delegate.setModelData(pEditor, &cell.model, cell.index());
    const QStringList lines = log.messages();
    QCOMPARE(lines.size(), 2);
    // The log identifies the cell by its validator's address, so the expected text formats the
    // same pointer with %p.
    const QString qsValidator
        = QString::asprintf("%p", static_cast<const void *>(pEditor->getEditor()->validator()));
    QCOMPARE(lines.at(0),
             QStringLiteral("Cell (%1) 17 (is_int_validator=1, is_double_validator=0) value before "
                            "fixup : 700")
                 .arg(qsValidator));
    // 700 is already valid for 股, so the value is the same before and after the fix-up.
    QCOMPARE(lines.at(1), QStringLiteral("Cell (%1) 17 value after fixup : 700").arg(qsValidator));

    // The debug logger switched off: no lines even with the category on.
    log.logger()->setLevel(log4cxx::Level::getInfo());
    delegate.setModelData(pEditor, &cell.model, cell.index());
    // The capture keeps earlier lines, so an unchanged total of 2 means this last write added
    // none.
    QCOMPARE(log.lines().size(), 2);
}

// --- CCheckParamUnitCellDelegate --------------------------------------------------------

void tst_CParamCellDelegates::checkUnitDelegate_offRowCanBeSwitchedOn()
{
    Cell cell(QStringLiteral("300 股"));
    CCheckParamUnitCellDelegate delegate(nullptr, 4, shareUnits(), 0, QStringLiteral("启用"),
                                         false);
    auto *pEditor = cell.open<CCheckParamUnitCell>(&delegate);
    QVERIFY(pEditor);
    QVERIFY(!pEditor->checked());
    // The number loads although the row is off, unlike in CCheckCellDelegate, where off is a text
    // of its own that replaces the number.
    QCOMPARE(pEditor->toInt(), 300);
    QVERIFY(pEditor->checkBox()->isCheckable());
    pEditor->setChecked(true);
    QVERIFY(pEditor->checked());
}

void tst_CParamCellDelegates::checkUnitDelegate_keepsCheckStateOutOfText()
{
    Cell cell(QStringLiteral("300 股"));
    CCheckParamUnitCellDelegate delegate(nullptr, 4, shareUnits(), 0, QStringLiteral("启用"), true);
    auto *pEditor = cell.open<CCheckParamUnitCell>(&delegate);
    QVERIFY(pEditor->checked());
    pEditor->setChecked(false);
    pEditor->setInt(600);
    delegate.setModelData(pEditor, &cell.model, cell.index());
    // Only the number and unit go into the model. The unchecked state is handed to the delegate,
    // so it has to be read from checked() and cannot be recovered from the cell text.
    QCOMPARE(cell.text(), QStringLiteral("600 股"));
    QVERIFY(!delegate.checked());
    QCOMPARE(delegate.toInt(cell.text()), 600);
}

// --- CCheckCellDelegate -------------------------------------------------------------------

void tst_CParamCellDelegates::checkDelegate_offTextLoadsAsUnchecked()
{
    Cell cell(QStringLiteral("不启用"));
    CCheckCellDelegate delegate(nullptr, 5, QStringLiteral("止损"), true,
                                record("元", QVariant::Double, 0, 100, 0.01), 0, false);
    auto *pEditor = cell.open<CCheckParameterCell>(&delegate);
    QVERIFY(pEditor);
    // The delegate was constructed as checked, so the off text in the cell overrides that state on
    // loading.
    QVERIFY(!pEditor->checked());
    // The number is left as the editor had it.
    QCOMPARE(pEditor->toString(), QString());
}

void tst_CParamCellDelegates::checkDelegate_ownParsersKnowTheCheckState()
{
    CCheckCellDelegate delegate(nullptr, 5, QStringLiteral("止损"), false,
                                record("元", QVariant::Double, 0, 100, 0.01), 0, false);
    // The const reference selects the delegate's own parsers. The same calls on the non-const
    // object would reach the table's hooks.
    const CCheckCellDelegate &c = delegate;
    // While unchecked the parsers ignore the text and return the largest value of the type, so off
    // can be told apart from a real 0.
    QCOMPARE(c.toInt(QStringLiteral("9.80 元")), INT_MAX);
    QCOMPARE(c.toDouble(QStringLiteral("9.80 元")), DBL_MAX);
    QCOMPARE(c.toString(QStringLiteral("9.80 元")), QStringLiteral("不启用"));
    delegate.setChecked(true);
    // The same text now gives its number, cut to 9 as an integer.
    QCOMPARE(c.toInt(QStringLiteral("9.80 元")), 9);
    QCOMPARE(c.toDouble(QStringLiteral("9.80 元")), 9.8);
    QCOMPARE(c.toString(QStringLiteral("9.80 元")), QStringLiteral("9.80 "));
    QCOMPARE(delegate.range(), qMakePair(0.0, 100.0));
    delegate.resetRange(1, 2);
    QCOMPARE(delegate.range(), qMakePair(1.0, 2.0));
}

void tst_CParamCellDelegates::checkDelegate_triggerTextLoadsSignAndNumber_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sign");
    // The editor shows the number with its tick's decimals.
    QTest::addColumn<QString>("number");
    QTest::addColumn<double>("parsed");

    // A trigger text has three parts separated by spaces: label, sign and number.
    QTest::newRow("no unit") << ""
                             << "最新价 ≥ 10.50"
                             << "≥"
                             << "10.50" << 10.5;
    // The unit is cut first, so a trigger text with a unit loads as well.
    QTest::newRow("with unit") << "元"
                               << "最新价 ≥ 10.50 元"
                               << "≥"
                               << "10.50" << 10.5;
    // Without a sign in the text the button shows ≤, and the number still loads.
    QTest::newRow("plain number") << "元"
                                  << "8.00 元"
                                  << "≤"
                                  << "8.00" << 8.0;
    // Four parts fit neither form, so the number stays empty, the sign is ≤ and parsing gives 0. A
    // trigger text whose unit was not cut first would have four parts too.
    QTest::newRow("wrong shape") << ""
                                 << "a b c d"
                                 << "≤"
                                 << "" << 0.0;
}

void tst_CParamCellDelegates::checkDelegate_triggerTextLoadsSignAndNumber()
{
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(QString, sign);
    QFETCH(QString, number);
    QFETCH(double, parsed);

    Cell cell(text);
    // The last argument turns on trigger mode, which isTrigger() confirms on the editor.
    CCheckCellDelegate delegate(nullptr, 5, QStringLiteral("最新价"), true,
                                record(unit, QVariant::Double, 0, 100, 0.01), 0, true);
    auto *pEditor = cell.open<CCheckParameterCell>(&delegate);
    QVERIFY(pEditor->isTrigger());
    QCOMPARE(pEditor->getBtnText(), sign);
    QCOMPARE(pEditor->toString(), number);
    QCOMPARE(static_cast<const CCheckCellDelegate &>(delegate).toDouble(text), parsed);
}

void tst_CParamCellDelegates::checkDelegate_modelDataWritesTriggerText()
{
    Cell cell(QStringLiteral("最新价 ≤ 10.50 元"));
    CCheckCellDelegate delegate(nullptr, 5, QStringLiteral("最新价"), true,
                                record("元", QVariant::Double, 0, 100, 0.01), 0, true);
    auto *pEditor = cell.open<CCheckParameterCell>(&delegate);
    pEditor->setBtnText(QStringLiteral("≥"));
    pEditor->getEditor()->setText(QStringLiteral("11.2"));
    delegate.setModelData(pEditor, &cell.model, cell.index());
    // The number is written as typed, "11.2", without padding to the two decimals of the 0.01
    // tick. Label, sign, number and unit are joined by single spaces.
    QCOMPARE(cell.text(), QStringLiteral("最新价 ≥ 11.2 元"));
    // Writing back also copies the editor's sign and check state into the delegate.
    QCOMPARE(delegate.getTriggerType(), QStringLiteral("≥"));
    QVERIFY(delegate.checked());
}

void tst_CParamCellDelegates::checkDelegate_modelDataOffWritesOffText()
{
    Cell cell(QStringLiteral("最新价 ≤ 10.50"));
    CCheckCellDelegate delegate(nullptr, 5, QStringLiteral("最新价"), true,
                                record("", QVariant::Double, 0, 100, 0.01), 0, true);
    // Set beforehand so that the empty trigger type checked at the end shows it was cleared by
    // writing an unchecked editor.
    delegate.setTriggerType(QStringLiteral("≤"));
    auto *pEditor = cell.open<CCheckParameterCell>(&delegate);
    pEditor->setChecked(false);
    delegate.setModelData(pEditor, &cell.model, cell.index());
    // The same off text that loads as unchecked, so an off row survives being written and
    // reopened.
    QCOMPARE(cell.text(), QStringLiteral("不启用"));
    QVERIFY(!delegate.checked());
    QCOMPARE(delegate.getTriggerType(), QString());
}

void tst_CParamCellDelegates::checkDelegate_infoLineOnEditingFinished()
{
    Cell cell(QStringLiteral("9.80 元"));
    CCheckCellDelegate delegate(
        nullptr, 5, QStringLiteral("启用"), true,
        record("元", QVariant::Double, 0, 100, 0.01, QStringLiteral("止损价")), 0, false);
    auto *pEditor = cell.open<CCheckParameterCell>(&delegate);
    QSignalSpy finished(&delegate, &CCheckCellDelegate::editingFinished);
    WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getInfo());
    // The value in the log line comes from this signal's argument, "9.8", and not from the cell
    // text "9.80 元".
    emit pEditor->sigEditingFinished(QStringLiteral("9.8"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 5);
    const QList<WgTest::LogLine> lines = log.lines();
    QCOMPARE(lines.size(), 1);
    // 20000 is log4cxx's numeric value for the INFO level.
    QCOMPARE(lines.first().nLevel, 20000);
    // The line starts with the delegate's address as a decimal number, followed by the record's
    // second text, the check box label and the value.
    QCOMPARE(lines.first().qsMessage,
             QStringLiteral("[%1] [Wg::CCheckCellDelegate::slotEditingFinished] 止损价 启用 "
                            "checked value is 9.8")
                 .arg(reinterpret_cast<qintptr>(&delegate)));
}

// --- CRangeCellDelegate -------------------------------------------------------------------

void tst_CParamCellDelegates::rangeDelegate_loadsAndWritesBothEnds()
{
    Cell cell(QStringLiteral("100 - 500 股"));
    CRangeCellDelegate delegate(nullptr, 8, QVariant::Int, 0, 1000, 0, 2000, 100,
                                QStringLiteral("股"), 0, QStringLiteral(" - "));
    auto *pEditor = cell.open<CRangeParameterCell>(&delegate);
    QVERIFY(pEditor);
    QCOMPARE(pEditor->id(), 8);
    // The flag selects the end: true for the lower, false for the upper.
    QCOMPARE(pEditor->toInt(true), 100);
    QCOMPARE(pEditor->toInt(false), 500);
    // Only the upper end is changed, so the written text must keep the loaded 100.
    pEditor->setInt(false, 800);
    delegate.setModelData(pEditor, &cell.model, cell.index());
    QCOMPARE(cell.text(), QStringLiteral("100 - 800 股"));
    QCOMPARE(delegate.toRangeInt(cell.text()), qMakePair(100, 800));

    Cell decimal(QStringLiteral("1.50-2.75"));
    CRangeCellDelegate decimalDelegate(nullptr, 8, QVariant::Double, 0, 10, 0, 10, 0.01, QString(),
                                       0, QStringLiteral("-"));
    auto *pDecimal = decimal.open<CRangeParameterCell>(&decimalDelegate);
    QCOMPARE(pDecimal->toDouble(true), 1.5);
    QCOMPARE(pDecimal->toDouble(false), 2.75);
}

void tst_CParamCellDelegates::rangeDelegate_parsesRanges_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("precision");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lowInt");
    QTest::addColumn<int>("highInt");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // Integer parsing does not accept a decimal, so 1.23456 gives 0 while 2 gives 2. As doubles
    // the ends are rounded to the precision, here to 1.2346.
    QTest::newRow("precision 4") << "-"
                                 << "" << 4.0 << "1.23456-2" << 0 << 2 << 1.2346 << 2.0;
    QTest::newRow("ints with unit")
        << " - "
        << "股" << 4.0 << "100 - 500 股" << 100 << 500 << 100.0 << 500.0;
    // With one decimal 1.25 rounds up to 1.3 and 3.04 down to 3.0. Both integer results are 0,
    // since neither end is a whole number.
    QTest::newRow("precision 1") << "~"
                                 << "元" << 1.0 << "1.25~3.04 元" << 0 << 0 << 1.3 << 3.0;
    // Unless the separator splits the text into exactly two parts, both ends are 0. The next row
    // checks the same with three parts.
    QTest::newRow("no separator") << "-"
                                  << "" << 4.0 << "12" << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("three parts") << "-"
                                 << "" << 4.0 << "1-2-3" << 0 << 0 << 0.0 << 0.0;
}

void tst_CParamCellDelegates::rangeDelegate_parsesRanges()
{
    QFETCH(QString, separator);
    QFETCH(QString, unit);
    QFETCH(double, precision);
    QFETCH(QString, text);
    QFETCH(int, lowInt);
    QFETCH(int, highInt);
    QFETCH(double, low);
    QFETCH(double, high);

    CRangeCellDelegate delegate(nullptr, 1, QVariant::Double, 0, 10, 0, 10, 0.01, unit, 0,
                                separator);
    // The number of decimals comes from this setting and not from the tick of 0.01 given to the
    // constructor.
    delegate.setPrecision(precision);
    QCOMPARE(delegate.toRangeInt(text), qMakePair(lowInt, highInt));
    QCOMPARE(delegate.toRangeDouble(text), qMakePair(low, high));
    // Formatting and parsing agree.
    const QString qsFormatted = delegate.formatRangeDouble(low, high);
    // The ends are already rounded to the precision, so formatting them loses nothing and the
    // round trip can be compared exactly.
    QCOMPARE(delegate.toRangeDouble(qsFormatted), qMakePair(low, high));
    QCOMPARE(delegate.toRangeInt(delegate.formatRangeInt(3, 9)), qMakePair(3, 9));
}

void tst_CParamCellDelegates::rangeDelegate_toStringAddsUnitOnce()
{
    CRangeCellDelegate delegate(nullptr, 1, QVariant::Int, 0, 10, 0, 10, 1, QStringLiteral("股"), 0,
                                QStringLiteral(" - "));
    QCOMPARE(delegate.toString(QStringLiteral("1 - 2")), QStringLiteral("1 - 2 股"));
    // Text that already ends with the unit is returned as it is, so calling toString() on its own
    // result changes nothing.
    QCOMPARE(delegate.toString(QStringLiteral("1 - 2 股")), QStringLiteral("1 - 2 股"));
    QCOMPARE(delegate.formatRangeInt(1, 2), QStringLiteral("1 - 2 股"));
    // Doubles are printed with four decimals when no precision is set, even for an integer range
    // with step 1.
    QCOMPARE(delegate.formatRangeDouble(1, 2), QStringLiteral("1.0000 - 2.0000 股"));
}

void tst_CParamCellDelegates::rangeDelegate_unitBroadcast()
{
    CRangeCellDelegate delegate(nullptr, 12, QVariant::Double, 1, 10, 2, 20, 0.01,
                                QStringLiteral("元"), 0, QStringLiteral("-"));
    QSignalSpy changed(&delegate, &CRangeCellDelegate::sigUnitChanged);
    auto broadcast = [&](const QString &qsUnit, int nStep) {
        // The slot is called by name, so name and argument types must match its declaration, or
        // invokeMethod() does nothing and returns false. The checks that expect no change would
        // still pass then, and only the later count of 1 would fail.
        QMetaObject::invokeMethod(&delegate, "slotUnitChanging", Q_ARG(QString, qsUnit),
                                  Q_ARG(int, nStep));
    };
    // The flag is off by default.
    broadcast(QStringLiteral("股"), 100);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(delegate.getUnit(), QStringLiteral("元"));

    delegate.setCanChangeUnit(true);
    // The unit equals the current one, so the broadcast is ignored although its step of 100
    // differs from the tick of 0.01.
    broadcast(QStringLiteral("元"), 100);
    QCOMPARE(changed.count(), 0);

    broadcast(QStringLiteral("股"), 100);
    QCOMPARE(changed.count(), 1);
    // The signal carries the delegate's id and 0 for both ends.
    QCOMPARE(changed.first(), QVariantList({ 12, 0.0, 0.0 }));
    QCOMPARE(delegate.getUnit(), QStringLiteral("股"));
    QCOMPARE(delegate.getTick(), 100.0);
    // The old limits are dropped. The broadcast step becomes the tick and the minimum of both
    // ends, and both maximums become 1e8.
    QCOMPARE(delegate.lowerMin(), 100.0);
    QCOMPARE(delegate.upperMin(), 100.0);
    QCOMPARE(delegate.lowerMax(), 1e8);
    QCOMPARE(delegate.upperMax(), 1e8);
}

// Creates the QApplication that the widgets need and runs the test class. The moc output is
// included below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_CParamCellDelegates)
#include "tst_cparamcelldelegates.moc"
