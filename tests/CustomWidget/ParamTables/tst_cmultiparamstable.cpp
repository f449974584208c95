/*
 * Runs a two-column parameter table, names on the left and values on the right, through its public
 * calls, simulated mouse and key input, and delegate signals emitted by hand. Rows are added under
 * an id; the checks then read them back by row through the model or by id through the table, and
 * look at the editors that open on the value cells. Events the table passes on reach a recording
 * parent widget, where they are counted by event number. Tests that need focus or open editors use
 * a shown and active window; the others build a bare table. All tests share one theme store, so
 * its state is reset before the first test and after each one.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamTables/Delegates/CCheckTimePointDelegate.h"
#include "ParamTables/Delegates/CComboBoxDelegate.h"
#include "ParamTables/Delegates/CLineEditDelegate.h"
#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"
#include "ParamTables/CMultiParamFilterWidget.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ParamCells/CParameterCell.h"
#include "ParamTables/Delegates/CSpinBoxDelegate.h"
#include "ParamTables/CTextButtonCell.h"
#include "ParamTables/Delegates/CTextButtonDelegate.h"
#include "ParamTables/Delegates/CTimePeriodDelegate.h"
#include "ParamTables/Delegates/CTimePointDelegate.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Builds one unit entry for the rows that offer several units. The type uses the same numbers as
// addParamCell: 2 is QVariant::Int and gives whole numbers, 6 gives decimals. The first entry of a
// list sets the row's starting unit, type and step.
CParamCellUnitInfo record(const QString &qsUnit, int nType, double dMin, double dMax, double dStep)
{
    return CParamCellUnitInfo::create(qsUnit, nType, dMin, dMax, dStep);
}

// Exposes the protected parts the tests drive directly.
class CTestTable : public CMultiParamsTable
{
public:
    using CMultiParamsTable::CMultiParamsTable;
    using CMultiParamsTable::customCallBack;
    using CMultiParamsTable::keyboardSearch;
    using CMultiParamsTable::setItemBackgroundColor;
    using CMultiParamsTable::slotParamCellUnitClicked;

    // Event numbers that handleEvent swallows. It starts empty, so by default each event goes on
    // to the base class.
    QList<int> m_listConsume;

protected:
    // Returning true marks the event as handled before the base class sees it, so no record
    // reaches the parent. Events not in the list keep the table's normal handling, which the
    // record tests depend on.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (m_listConsume.contains(nEventID))
            return true;
        return CMultiParamsTable::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
};

// A table in a shown, active recording window.
struct TableHost
{
    // The table is made as a child before the window is shown, so it appears and is laid out
    // together with it. The window has to be active because the tests read
    // QApplication::focusWidget(), which is null when no window of the program has focus. If
    // activation does not come, there is only a warning here and the focus checks of the test
    // itself fail later.
    explicit TableHost(bool bFontScale = true)
    {
        host.resize(420, 360);
        // The window owns the table and deletes it as its child, so the raw pointer needs no
        // delete and is valid as long as this struct lives.
        table = new CTestTable(&host, bFontScale);
        table->setGeometry(0, 0, 420, 360);
        host.show();
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
    }
    QModelIndex value(int nRow) const { return table->model()->index(nRow, 1); }
    QModelIndex name(int nRow) const { return table->model()->index(nRow, 0); }
    QString text(int nRow) const { return value(nRow).data().toString(); }
    QStandardItem *valueItem(int nRow) const
    {
        return static_cast<QStandardItemModel *>(table->model())->item(nRow, 1);
    }
    // visualRect gives viewport coordinates, so the event has to go to the viewport and not to the
    // table. The row must be shown: a hidden row has an empty rectangle and the click would miss
    // it.
    void doubleClickValue(int nRow)
    {
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                           table->visualRect(value(nRow)).center());
    }

    // Parent of the table and the end of the event path: what the table does not consume is stored
    // here by event number. Tests call clear() just before the step they measure, so that records
    // from opening an editor are not counted.
    WgTest::CRecordingWidget host;
    CTestTable *table = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Qt::Alignment)
Q_DECLARE_METATYPE(QAbstractItemDelegate::EndEditHint)

class tst_CMultiParamsTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here, calls initTestCase() once at the
    // start and cleanup() after each test and each data row. A slot ending in _data is not a test
    // itself; it supplies the rows for the slot with the same name without that ending, so the two
    // names must stay paired.
    void initTestCase();
    void cleanup();

    void construction_lookAndModel();
    void model_nameColumnHasTitleBackground();
    void textButtonRows_editorsSitOnTheirCells_data();
    void textButtonRows_editorsSitOnTheirCells();

    void numericDisplayText_data();
    void numericDisplayText();
    void otherDisplayTexts();
    void rows_namesFontsHeightsAndAlignment();
    void rows_fixedFontsWithoutFontScale();
    void rows_delegateKindsAndDuplicateIds();

    void endToEnd_doubleClickTypeReturnReadBack();
    void endToEnd_unitSwitchInEditor();
    void editing_clickAnotherRowCommitsAndMovesThere();
    void editing_returnKeepsTheCurrentCell();
    void editing_currentMovedByOwnerWhileEditing_data();
    void editing_currentMovedByOwnerWhileEditing();
    void records_spinBoxStepsSend85();
    void records_oncePerStepAfterReopenAndHandOut();
    void records_lineEditSends112WithText();
    void records_comboAndTimeAndUnitRecords();
    void records_textButtonClickForwarded();
    void records_ownHandlerMayConsume();
    void unitBroadcast_resetsRangeRowsThatMayChange();

    void visibleSet_emptySetChangesNothing();
    void visibleSet_hidesFilterableRowsOutsideIt();
    void itemHidden_expandFlagOverridesVisibleSet();
    void idSets_operations();
    void filterAnswer_modes_data();
    void filterAnswer_modes();
    void filterAnswer_noMatchLeavesRows();

    void popup_rightClickInNameColumnOffersFilterableNames();
    void popup_opensOnlyInNameColumnWhenAllowed();
    void popup_searchAnswerFiltersRows();

    void theme_disabledRowsTakeDisabledBackground();
    void theme_cellDisabledThroughModelTakesDisabledBackground();
    void scale_fontsAndHeightsFromTheme();
    void setFontScale_switchesRowsNotEditors();
    void clear_returnsToEmptyTable();
    void clear_newRowsEditWithTheirOwnDelegates();
    void delegates_reachableBeforeFirstEdit();
    void textButtonCell_staysOnItsRowAsRowsAreAdded();
    void enabling_valueCellsOrBothCells();
    void heights_realHeightAndItemGeometry();
    void heights_textButtonRowScalesWithTheDisplay_data();
    void heights_textButtonRowScalesWithTheDisplay();
    void keyboardSearch_keepsCurrentRow();
};

// The first test has no cleanup() before it, so the theme is put into its starting state here.
void tst_CMultiParamsTable::initTestCase()
{
    WgTest::resetTheme();
}

// Runs after a failed test too, since a failing check only returns from the test function. Tests
// that load another theme or change the scale can therefore leave it as it is.
void tst_CMultiParamsTable::cleanup()
{
    WgTest::resetTheme();
}

// --- Construction ----------------------------------------------------------------------

void tst_CMultiParamsTable::construction_lookAndModel()
{
    // The second argument is the font-scale flag. With true the table reads the scaled sizes and
    // fonts, with false the keys ending in _fix, as the second table below shows for the width of
    // the name column.
    CMultiParamsTable table(nullptr, true);
    QVERIFY(qobject_cast<CStandardItemModel *>(table.model()));
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(table.model()->rowCount(), 0);
    QVERIFY(table.horizontalHeader()->isHidden());
    QVERIFY(table.verticalHeader()->isHidden());
    QVERIFY(table.horizontalHeader()->stretchLastSection());
    QVERIFY(table.showGrid());
    QVERIFY(!table.wordWrap());
    QCOMPARE(table.editTriggers(), QAbstractItemView::AllEditTriggers);
    QCOMPARE(table.frameStyle(), 0);
    QCOMPARE(table.columnWidth(0),
             Wg::uiResource()->getSize("siz_multi_params_table_first_column"));
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(!table.isExpand());
    QVERIFY(table.isCustomWidgetVisible());
    // The filter pop-up is made on demand by a right click, so a new table has none.
    QVERIFY(!table.filterWidget());

    // The placeholders are filled by number, not by place: %4 comes before %3 in the text. %2 is
    // used for both the background and the alternate background, so rows do not alternate in
    // colour, and %3 for both text colours, so selected text keeps its colour. Only this fragment
    // is searched for; the sheet may hold more, but the order and spelling inside the fragment
    // must match exactly.
    const QString qsSheet = table.styleSheet();
    QVERIFY2(qsSheet.contains(
                 QStringLiteral("gridline-color:%1;background-color:%2;alternate-"
                                "background-color:%2;selection-background-color:%4;"
                                "color:%3;selection-color:%3")
                     .arg(Wg::uiResource()->getColorSheetByKey("clr_param_table_gridline"),
                          Wg::uiResource()->getColorSheetByKey("clr_paramtable_value_colummn"),
                          Wg::uiResource()->getColorSheetByKey("clr_text_default"),
                          Wg::uiResource()->getColorSheetByKey(
                              "clr_param_table_row_selection_background"))),
             qPrintable(qsSheet));

    CMultiParamsTable fixed(nullptr, false);
    QVERIFY(!fixed.isFontScale());
    QCOMPARE(fixed.columnWidth(0),
             Wg::uiResource()->getSize("siz_multi_params_table_first_column_fix"));
}

void tst_CMultiParamsTable::model_nameColumnHasTitleBackground()
{
    // Red is written to both cells, but only column 1 gives it back. For column 0 the model
    // answers with the title colour of the theme whatever was stored. The second read after
    // loadTheme() comes without a new setData(), so the answer must be looked up at read time and
    // not kept from an earlier theme.
    CStandardItemModel model(1, 2);
    model.setData(model.index(0, 0), QColor(Qt::red), Qt::BackgroundRole);
    model.setData(model.index(0, 1), QColor(Qt::red), Qt::BackgroundRole);
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
             *Wg::uiResource()->getColor("clr_paramtable_title_colummn"));
    QCOMPARE(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    // The colour follows the theme.
    Wg::uiResource()->loadTheme("dark");
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
             *Wg::uiResource()->getColor("clr_paramtable_title_colummn"));
}

// --- Display texts ---------------------------------------------------------------------

void tst_CMultiParamsTable::numericDisplayText_data()
{
    // The order and types of these columns must match the values streamed into each row below. The
    // kind picks the add call in numericDisplayText(); the checked flag matters only for the two
    // check kinds.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");

    // Integers round half away from zero.
    QTest::newRow("int 2.5") << "param" << 2 << 1.0 << "股" << 2.5 << true << "3 股";
    QTest::newRow("int -2.5") << "param" << 2 << 1.0 << "股" << -2.5 << true << "-3 股";
    // 2.49 lies below the half and goes down to 2, where 2.5 above goes up to 3.
    QTest::newRow("int 2.49") << "param" << 2 << 1.0 << "股" << 2.49 << true << "2 股";
    QTest::newRow("int no unit") << "param" << 2 << 1.0 << "" << 2.5 << true << "3";
    // Guards against exponent notation: the default QString::number() for a double would give
    // 1e+07 here.
    QTest::newRow("int large") << "param" << 2 << 1.0 << "" << 1e7 << true << "10000000";
    // Decimals: the step's precision, 2 decimals for a step that counts as zero.
    QTest::newRow("double tick 0.01") << "param" << 6 << 0.01 << "元" << 10.5 << true << "10.50 元";
    QTest::newRow("double tick 0.001")
        << "param" << 6 << 0.001 << "元" << 10.5 << true << "10.500 元";
    QTest::newRow("double tiny step")
        << "param" << 6 << 0.000001 << "" << 1.23456 << true << "1.23";
    QTest::newRow("double step 0") << "param" << 6 << 0.0 << "%" << 12.345 << true << "12.35 %";
    // For a type that is neither whole number nor decimal the number is left out, but the blank
    // and the unit stay. The blank belongs to the unit, so without a unit the text is empty.
    QTest::newRow("other type") << "param" << 10 << 1.0 << "元" << 5.0 << true << " 元";
    QTest::newRow("other type no unit") << "param" << 10 << 1.0 << "" << 5.0 << true << "";
    // The unit-record adds take type, step and unit from the first record.
    QTest::newRow("units double") << "paramUnit" << 6 << 0.01 << "元" << 3.14159 << true
                                  << "3.14 元";
    QTest::newRow("units int") << "paramUnit" << 2 << 100.0 << "股" << 300.0 << true << "300 股";
    // With no unit record there is no type, step or unit to take, and the value is shown as a
    // rounded whole number: 7.6 becomes 8. The type, step and unit columns of this row are not
    // used, because an empty list is passed.
    QTest::newRow("units empty list") << "paramUnitEmpty" << 0 << 0.0 << "" << 7.6 << true << "8";
    // A check row counts only an exact zero step as none.
    QTest::newRow("check tiny step")
        << "check" << 6 << 0.000001 << "" << 1.23456 << true << "1.234560";
    QTest::newRow("check int") << "check" << 2 << 1.0 << "手" << 4.5 << true << "5 手";
    // An unchecked row shows a fixed text in place of its number and unit; the value 9.8 does not
    // appear.
    QTest::newRow("check off") << "check" << 6 << 0.01 << "元" << 9.8 << false << "不启用";
    QTest::newRow("check units on") << "checkUnit" << 6 << 0.01 << "元" << 9.8 << true << "9.80 元";
    // The check state of a check row with units is not in its text.
    QTest::newRow("check units off")
        << "checkUnit" << 6 << 0.01 << "元" << 9.8 << false << "9.80 元";
    // Ranges: the value to the value plus one.
    QTest::newRow("range int") << "range" << 2 << 1.0 << "股" << 5.9 << true << "5-6 股";
    // Ranges cut the fraction toward zero, while the other whole-number rows round it: 5.9 above
    // gives 5 and not 6, and -1.5 gives -1. The upper end is one more, here 0. The separator is a
    // hyphen too, so the text reads -1-0.
    QTest::newRow("range int negative") << "range" << 2 << 1.0 << "" << -1.5 << true << "-1-0";
    // A step of 0.5 has one decimal, so both ends are shown with one. In the next row a step of 0
    // falls back to two decimals, and 1.234 becomes 1.23 and 2.23.
    QTest::newRow("range double tick")
        << "range" << 6 << 0.5 << "元" << 1.5 << true << "1.5-2.5 元";
    QTest::newRow("range double tick 0")
        << "range" << 6 << 0.0 << "" << 1.234 << true << "1.23-2.23";
    // The separator is dropped together with both numbers; only the blank and the unit remain.
    QTest::newRow("range other type") << "range" << 10 << 1.0 << "元" << 1.0 << true << " 元";
}

void tst_CMultiParamsTable::numericDisplayText()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(double, step);
    QFETCH(QString, unit);
    QFETCH(double, value);
    QFETCH(bool, checked);
    QFETCH(QString, text);

    CMultiParamsTable table(nullptr, true);
    // The second record has other limits and another unit, so a row that took anything from it
    // would show a wrong text. The wide limits of the first keep every value of the data table
    // inside the range.
    const QList<CParamCellUnitInfo> listUnits
        = { record(unit, type, -1e9, 1e9, step), record("other", QVariant::Int, 0, 1, 1) };
    // Stays -1 when the kind matches none of the branches, so a misspelled kind in the data table
    // fails at the row check below and does not pass unnoticed.
    int nRow = -1;
    if (kind == "param")
        nRow = table.addParamCell(1, "名称", type, -1e9, 1e9, step, unit, value, 2);
    else if (kind == "paramUnit")
        nRow = table.addParamUnitCell(1, "名称", listUnits, value, -1);
    else if (kind == "paramUnitEmpty")
        nRow = table.addParamUnitCell(1, "名称", {}, value, -1);
    else if (kind == "check")
        nRow = table.addCheckCell(1, "名称", "启用", checked, type, -1e9, 1e9, step, unit, value,
                                  false);
    else if (kind == "checkUnit")
        nRow = table.addCheckParamUnitCell(1, "名称", "启用", checked, listUnits, value, -1);
    else if (kind == "range")
        nRow = table.addRangeCell(1, "名称", type, -1e9, 1e9, -1e9, 1e9, step, unit, value, -1, "-",
                                  false);
    QCOMPARE(nRow, 0);
    QCOMPARE(table.model()->index(0, 1).data().toString(), text);
}

void tst_CMultiParamsTable::otherDisplayTexts()
{
    CMultiParamsTable table(nullptr, true);
    const QStringList listTexts = { "限价", "市价" };
    const QVector<QVariant> vecData = { 0, 1 };
    QTime t1(9, 30), t2(11, 30, 5);
    table.addComboBox(1, "类型", listTexts, vecData, 1, false, Qt::AlignLeft, Qt::AlignCenter);
    table.addComboBox(2, "类型", listTexts, vecData, -1, false, Qt::AlignLeft, Qt::AlignCenter);
    table.addLineEdit(3, "备注", "[a-z]+", true, "abc");
    table.addSpinBox(4, "份数", 1, 20, 5);
    table.addTextButtonCell(5, "详情", "查看");
    table.addTimePoint(6, "开始", t1);
    table.addTimePeriod(7, "时段", t1, t2);
    table.addCheckTimePoint(8, "结束", "启用", true, t2);
    table.addCheckTimePoint(9, "结束", "启用", false, t2);

    // Reads by row, which starts at 0, while the ids above start at 1: value(3) is the spin-box
    // row with id 4.
    auto value = [&](int nRow) { return table.model()->index(nRow, 1).data(Qt::EditRole); };
    QCOMPARE(value(0).toString(), QStringLiteral("市价"));
    // A combo row added with -1 has no choice made and shows an empty text.
    QCOMPARE(value(1).toString(), QString());
    QCOMPARE(value(2).toString(), QStringLiteral("abc"));
    // A spin-box row holds an integer, not a text.
    QCOMPARE(value(3).userType(), int(QMetaType::Int));
    QCOMPARE(value(3).toInt(), 5);
    QCOMPARE(value(4).toString(), QStringLiteral("查看"));
    QCOMPARE(value(5).toString(), QStringLiteral("09:30:00"));
    QCOMPARE(value(6).toString(), QStringLiteral("09:30:00 - 11:30:05"));
    // The two check-time rows differ only in their check flag. The checked one has an empty text
    // in the model and does not show the time 11:30:05; the unchecked one shows the same fixed
    // text as an unchecked number row.
    QCOMPARE(value(7).toString(), QString());
    QCOMPARE(value(8).toString(), QStringLiteral("不启用"));
    QCOMPARE(table.rowCount(), 9);
}

void tst_CMultiParamsTable::rows_namesFontsHeightsAndAlignment()
{
    CMultiParamsTable table(nullptr, true);
    const QStringList listTexts = { "限价" };
    const QVector<QVariant> vecData = { 0 };
    QTime t(9, 30);
    table.addParamCell(1, "价格", 6, 0, 100, 0.01, "元", 1, 2);
    table.addRangeCell(2, "区间", 2, 0, 10, 0, 10, 1, "", 1, -1, "-", false);
    table.addSpinBox(3, "份数", 1, 20, 5);
    table.addCheckCell(4, "止损", "启用", true, 6, 0, 100, 0.01, "元", 1, false);
    table.addLineEdit(5, "备注", "", false, "x");
    table.addTextButtonCell(6, "详情", "查看");
    table.addCheckTimePoint(7, "结束", "启用", true, t);
    table.addComboBox(8, "类型", listTexts, vecData, 0, false, Qt::AlignLeft | Qt::AlignVCenter,
                      Qt::AlignCenter);

    auto *pModel = static_cast<QStandardItemModel *>(table.model());
    // One font for every cell of every kind: the value column does not mix sizes.
    const QFont normal = *Wg::uiResource()->getFont("fnt_default_normal");
    const int nHeight = Wg::uiResource()->getSize("siz_multi_params_table_row_height");
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
        const QStandardItem *pName = pModel->item(nRow, 0);
        const QStandardItem *pValue = pModel->item(nRow, 1);
        // Name cells can be neither edited nor selected, so editing is confined to the value
        // column.
        QVERIFY(!(pName->flags() & Qt::ItemIsEditable));
        QVERIFY(!(pName->flags() & Qt::ItemIsSelectable));
        QVERIFY(pValue->flags() & Qt::ItemIsEditable);
        QCOMPARE(pName->font(), normal);
        QCOMPARE(pValue->font(), normal);
        // Row 5 is the text-button row, which has its own height of 22 at normal scale; the other
        // rows take the height from the theme.
        QCOMPARE(table.rowHeight(nRow), nRow == 5 ? 22 : nHeight);
        // The combo row, number 7, is left out because it takes the alignment of both cells from
        // its arguments; those are checked after the loop.
        if (nRow < 7) {
            // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128). It is compared as a number
            // because the alignment is a flag type.
            QCOMPARE(int(pName->textAlignment()), 130);
            QCOMPARE(int(pValue->textAlignment()), 130);
        }
    }
    QCOMPARE(pModel->item(7, 0)->textAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(pModel->item(7, 1)->textAlignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(pModel->item(0, 0)->text(), QStringLiteral("价格"));
}

void tst_CMultiParamsTable::rows_fixedFontsWithoutFontScale()
{
    // The flag given here reaches three places: the item fonts, the row height and each delegate
    // made for a row. A delegate that missed it would open an editor with another font size than
    // its cell.
    CMultiParamsTable table(nullptr, false);
    QTime t(9, 30);
    table.addParamCell(1, "价格", 6, 0, 100, 0.01, "元", 1, 2);
    table.addLineEdit(2, "备注", "", false, "x");
    table.addRangeCell(3, "区间", 2, 0, 10, 0, 10, 1, "", 1, -1, "-", false);
    table.addTimePeriod(4, "时段", t, t);

    auto *pModel = static_cast<QStandardItemModel *>(table.model());
    const QFont fix = *Wg::uiResource()->getFont("fnt_default_normal_fix");
    QCOMPARE(pModel->item(0, 0)->font(), fix);
    QCOMPARE(pModel->item(0, 1)->font(), fix);
    // Line-edit rows follow the flag like every other row.
    QCOMPARE(pModel->item(1, 1)->font(), fix);
    QCOMPARE(table.rowHeight(0),
             Wg::uiResource()->getSize("siz_multi_params_table_row_height_fix"));
    // The delegates edit with fixed fonts too.
    QVERIFY(!qobject_cast<CParamCellDelegate *>(table.getItem(1))->isFontScale());
    QVERIFY(!qobject_cast<CLineEditDelegate *>(table.getItem(2))->isFontScale());
    QVERIFY(!qobject_cast<CRangeCellDelegate *>(table.getItem(3))->isFontScale());
    QVERIFY(!qobject_cast<CTimePeriodDelegate *>(table.getItem(4))->isFontScale());
}

void tst_CMultiParamsTable::rows_delegateKindsAndDuplicateIds()
{
    CMultiParamsTable table(nullptr, true);
    const QStringList listTexts = { "限价" };
    const QVector<QVariant> vecData = { 0 };
    QTime t(9, 30);
    table.addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    table.addParamUnitCell(2, "b", { record("股", 2, 0, 100, 1) }, 1, 3);
    table.addCheckCell(3, "c", "启用", true, 6, 0, 100, 0.01, "元", 1, true);
    table.addCheckParamUnitCell(4, "d", "启用", true, { record("股", 2, 0, 100, 1) }, 1, -1);
    table.addRangeCell(5, "e", 2, 0, 10, 0, 10, 1, "", 1, 2, "-", true);
    table.addComboBox(6, "f", listTexts, vecData, 0, true, Qt::AlignLeft, Qt::AlignLeft);
    table.addLineEdit(7, "g", "", false, "x");
    table.addSpinBox(8, "h", 1, 20, 5);
    table.addTextButtonCell(9, "i", "查看");
    table.addTimePoint(10, "j", t);
    table.addTimePeriod(11, "k", t, t);
    table.addCheckTimePoint(12, "l", "启用", true, t);

    QVERIFY(qobject_cast<CParamCellDelegate *>(table.getItem(1)));
    QCOMPARE(qobject_cast<CParamCellDelegate *>(table.getItem(1))->precision(), 2.0);
    QCOMPARE(qobject_cast<CParamCellDelegate *>(table.getItem(2))->precision(), 3.0);
    QVERIFY(qobject_cast<CCheckCellDelegate *>(table.getItem(3))->isTrigger());
    // This row was added with -1 as its last argument and reports 4, whereas the rows checked
    // above and below report the number they were given.
    QCOMPARE(qobject_cast<CCheckParamUnitCellDelegate *>(table.getItem(4))->precision(), 4.0);
    auto *pRange = qobject_cast<CRangeCellDelegate *>(table.getItem(5));
    QVERIFY(pRange && pRange->canChangeUnit());
    QCOMPARE(pRange->precision(), 2.0);
    QVERIFY(qobject_cast<CComboBoxDelegate *>(table.getItem(6)));
    QVERIFY(qobject_cast<CLineEditDelegate *>(table.getItem(7)));
    QVERIFY(qobject_cast<CSpinBoxDelegate *>(table.getItem(8)));
    QVERIFY(qobject_cast<CTextButtonDelegate *>(table.getItem(9)));
    QVERIFY(qobject_cast<CTimePointDelegate *>(table.getItem(10)));
    QVERIFY(qobject_cast<CTimePeriodDelegate *>(table.getItem(11)));
    QVERIFY(qobject_cast<CCheckTimePointDelegate *>(table.getItem(12)));
    for (int nId = 1; nId <= 12; ++nId) {
        // getItem() returns the delegate of the row with that id. The table is its parent and so
        // owns it, and the same object serves as the row's delegate. Ids run from 1 here and rows
        // from 0, hence the minus one.
        QCOMPARE(table.getItem(nId)->getId(), nId);
        QCOMPARE(table.getItem(nId)->parent(), &table);
        QCOMPARE(table.itemDelegateForRow(nId - 1), table.getItem(nId));
    }
    // The text-button row's editor is always open.
    QVERIFY(qobject_cast<CTextButtonCell *>(table.indexWidget(table.model()->index(8, 1))));
    // An id that was not added gives null, so callers have to check before using the result.
    QVERIFY(!table.getItem(13));

    // An id added twice maps to the later row; the earlier row stays.
    QCOMPARE(table.addParamCell(1, "a2", 2, 0, 100, 1, "股", 7, 0), 12);
    // The model has 13 rows, but rowCount() of the table gives 12 because it counts ids. From here
    // on reads and writes by id 1 go to row 12 only: setItemInt() turns 7 into 9 there, while row
    // 0 keeps 1.00 and can be reached only through the model.
    QCOMPARE(table.model()->rowCount(), 13);
    QCOMPARE(table.rowCount(), 12);
    QCOMPARE(table.itemInt(1), 7);
    table.setItemInt(1, 9);
    QCOMPARE(table.model()->index(12, 1).data().toString(), QStringLiteral("9 股"));
    QCOMPARE(table.model()->index(0, 1).data().toString(), QStringLiteral("1.00 元"));
}

// --- Editing and records -----------------------------------------------------------------

void tst_CMultiParamsTable::endToEnd_doubleClickTypeReturnReadBack()
{
    TableHost h;
    // A row is placed before the edited one so that row 1 and id 42 differ, and mixing up the two
    // would show in the record.
    h.table->addSpinBox(1, "份数", 1, 20, 5);
    const int nRow = h.table->addParamCell(42, "委托价格", 6, 0.01, 1000, 0.01, "元", 10.5, 2);
    QCOMPARE(h.text(nRow), QStringLiteral("10.50 元"));

    h.doubleClickValue(nRow);
    // Editors exist only while a cell is edited, so finding a CParameterCell below the table means
    // that one is open.
    auto *pCell = h.table->findChild<CParameterCell *>();
    QVERIFY(pCell);
    QVERIFY(pCell->isVisible());
    QCOMPARE(pCell->geometry(), h.table->visualRect(h.value(nRow)));
    QCOMPARE(pCell->toDouble(), 10.5);
    QWidget *pFocus = QApplication::focusWidget();
    // The focus is on the input field inside the cell widget, not on the cell widget itself, so
    // the keys below are sent to that field.
    QCOMPARE(pFocus, pCell->getEditor());

    // Selecting all first makes the typed text replace the 10.50 and not add to it.
    QTest::keyClick(pFocus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pFocus, QStringLiteral("12.34"));
    // Cleared only now, so that the count below covers the commit alone and not what opening or
    // typing may have sent.
    h.host.clear();
    QTest::keyClick(pFocus, Qt::Key_Return);

    QCOMPARE(h.text(nRow), QStringLiteral("12.34 元"));
    // One record per edit, from the table: the cell's own stops there.
    QCOMPARE(h.host.count(112), 1);
    const WgTest::Record r = h.host.recordsOf(112).first();
    QCOMPARE(r.nParam1, 42);
    QCOMPARE(r.nParam2, 0);
    QVERIFY(r.qsText.isEmpty());
    QVERIFY(!r.pData);
    QCOMPARE(h.table->itemDouble(42), 12.34);
    // itemText() of a parameter row gives the number and the blank but not the unit, so the
    // trailing space is expected. itemUnit() is the call for the unit.
    QCOMPARE(h.table->itemText(42), QStringLiteral("12.34 "));
    // The view closes an editor at once but deletes the widget later from the event loop, so this
    // check has to wait.
    QTRY_VERIFY(!h.table->findChild<CParameterCell *>());
}

void tst_CMultiParamsTable::endToEnd_unitSwitchInEditor()
{
    TableHost h;
    h.table->addParamUnitCell(
        7, "数量", { record("股", 2, 100, 1000000, 100), record("手", 2, 1, 10000, 1) }, 500, -1);
    QCOMPARE(h.text(0), QStringLiteral("500 股"));
    h.doubleClickValue(0);
    auto *pCell = h.table->findChild<CParameterCell *>();
    QVERIFY(pCell);
    // The user picks the other unit with the edit field's label button.
    QAbstractButton *pUnit = pCell->getEditor()->labelButton();
    QVERIFY(pUnit);
    // Switching the unit changes the limits too. The 8 typed below lies under the minimum of 100
    // of the first unit and fits only the 1 to 10000 of the second, so the commit has to use the
    // record of the unit that was picked.
    QTest::mouseClick(pUnit, Qt::LeftButton, Qt::NoModifier, pUnit->rect().center());
    QCOMPARE(pCell->unit(), QStringLiteral("手"));
    QTest::keyClick(pCell->getEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pCell->getEditor(), QStringLiteral("8"));
    QTest::keyClick(pCell->getEditor(), Qt::Key_Return);
    QCOMPARE(h.text(0), QStringLiteral("8 手"));
    QCOMPARE(h.table->itemUnit(7), QStringLiteral("手"));
    QCOMPARE(h.table->itemInt(7), 8);
}

void tst_CMultiParamsTable::editing_clickAnotherRowCommitsAndMovesThere()
{
    TableHost h;
    h.table->addParamCell(1, "限价", 6, 0, 100, 0.01, "元", 10, 2);
    h.table->addSpinBox(2, "份数", 1, 20, 5);
    h.table->addParamCell(3, "数量", 2, 0, 1000, 1, "股", 100, 0);
    h.doubleClickValue(0);
    auto *pCell = h.table->findChild<CParameterCell *>();
    QVERIFY(pCell);
    QTest::keyClick(pCell->getEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pCell->getEditor(), QStringLiteral("12.5"));
    // A click on another row's value while the editor holds the focus.
    QTest::mouseClick(h.table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      h.table->visualRect(h.value(2)).center());
    // No Return was pressed: the click alone must write the typed 12.5 back, shown with the two
    // decimals of the 0.01 step.
    QCOMPARE(h.text(0), QStringLiteral("12.50 元"));
    QCOMPARE(h.table->currentIndex(), h.value(2));
    // The table edits on all triggers, so making another cell current may open an editor there.
    // Either no parameter editor is left, or the one found belongs to id 3, the row that was
    // clicked; the one of id 1 has to go.
    QTRY_VERIFY(!h.table->findChild<CParameterCell *>()
                || h.table->findChild<CParameterCell *>()->id() == 3);
}

void tst_CMultiParamsTable::editing_returnKeepsTheCurrentCell()
{
    TableHost h;
    h.table->addParamCell(1, "限价", 6, 0, 100, 0.01, "元", 10, 2);
    h.table->addSpinBox(2, "份数", 1, 20, 5);
    h.doubleClickValue(0);
    auto *pCell = h.table->findChild<CParameterCell *>();
    QVERIFY(pCell);
    QTest::keyClick(pCell->getEditor(), Qt::Key_Return);
    // The focus goes back to the table; no Tab moves it on to the next cell.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.table));
    QCOMPARE(h.table->currentIndex(), h.value(0));
    // If the close had moved on to the next cell, the spin box of row 1 would have opened.
    QVERIFY(!h.table->findChild<QSpinBox *>());
}

void tst_CMultiParamsTable::editing_currentMovedByOwnerWhileEditing_data()
{
    // The number is the row in the order the test adds them, so both lists must be changed
    // together. Row 5, the spin-box row, is the target the current cell is moved to and must not
    // be listed here.
    QTest::addColumn<int>("row");
    QTest::newRow("parameter") << 0;
    QTest::newRow("check trigger") << 1;
    QTest::newRow("units") << 2;
    QTest::newRow("range") << 3;
    QTest::newRow("check units") << 4;
}

void tst_CMultiParamsTable::editing_currentMovedByOwnerWhileEditing()
{
    QFETCH(int, row);
    TableHost h;
    h.table->addParamCell(1, "限价", 6, 0, 100, 0.01, "元", 10, 2);
    h.table->addCheckCell(2, "触发", "最新价", true, 6, 0, 100, 0.01, "元", 10, true);
    h.table->addParamUnitCell(3, "数量", { record("股", 2, 1, 1000, 1) }, 100, -1);
    h.table->addRangeCell(4, "价差", 6, 0, 1, 0, 1, 0.01, "元", 0, 2, "-", false);
    h.table->addCheckParamUnitCell(5, "最小", "启用", true, { record("股", 2, 1, 1000, 1) }, 1, -1);
    h.table->addSpinBox(6, "份数", 1, 20, 5);
    // The current cell is the name cell, while edit() opens the editor on the value cell beside
    // it. Because the two differ, a close that moved the current cell would show up. closeEditor
    // is a protected slot and is therefore called by name below; the argument types there must be
    // spelled as in its signature, or the call does not find it.
    h.table->setCurrentIndex(h.name(row));
    h.table->edit(h.value(row));
    QWidget *pEditor = h.table->indexWidget(h.value(row));
    QVERIFY(pEditor);
    // Precondition for the rest: the focus must be inside the editor. With no focus widget at all,
    // isAncestorOf() gets null and returns false, so the test stops here.
    QVERIFY(pEditor->isAncestorOf(QApplication::focusWidget()));
    // The editor is closed while a child of it holds the focus: the focus
    // comes back to the table and no Tab moves the current cell on.
    QMetaObject::invokeMethod(
        h.table, "closeEditor", Q_ARG(QWidget *, pEditor),
        Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    QCOMPARE(h.table->currentIndex(), h.name(row));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.table));
    // Moving the current cell by program while an editor is open closes it
    // cleanly too.
    h.table->setCurrentIndex(h.value(row));
    // No edit() call is needed this time: making the value cell current opens its editor, since
    // the table edits on all triggers.
    QWidget *pOpened = h.table->indexWidget(h.value(row));
    QVERIFY(pOpened);
    // The editor must hold the focus when the current cell moves, because the case of interest is
    // closing an editor that loses the focus during the move.
    pOpened->setFocus();
    QApplication::processEvents();
    h.table->setCurrentIndex(h.name(5));
    QCOMPARE(h.table->currentIndex(), h.name(5));
    // No waiting is needed: the view forgets the editor when it closes, even if the widget object
    // is deleted later.
    QVERIFY(!h.table->indexWidget(h.value(row)));
}

// The table connects a row's delegate when its editor first opens or the
// delegate is handed out; doing so again must not double the records.
void tst_CMultiParamsTable::records_oncePerStepAfterReopenAndHandOut()
{
    TableHost h;
    h.table->addSpinBox(3, "份数", 1, 20, 5);
    h.table->addSpinBox(4, "档位", 1, 20, 5);
    // Hands the same delegate out in three ways before the editor has ever opened. Each of them is
    // a point where its signals could be connected once more.
    QVERIFY(h.table->getItem(3));
    QVERIFY(h.table->itemDelegateForRow(0));
    QVERIFY(h.table->itemDelegate(h.value(0)));
    for (int nRound = 0; nRound < 2; ++nRound) {
        h.doubleClickValue(0);
        QSpinBox *pSpin = nullptr;
        // The macro evaluates the expression again until it is true, so the pointer is looked up
        // afresh each time. The extra parentheses keep the assignment and its test together.
        QTRY_VERIFY((pSpin = h.table->findChild<QSpinBox *>()));
        h.host.clear();
        QTest::keyClick(pSpin, Qt::Key_Up);
        // One key press must give one record. With the delegate connected twice, the same step
        // would arrive as two.
        QCOMPARE(h.host.recordsOf(85).size(), 1);
        QCOMPARE(h.host.recordsOf(85).at(0).nParam1, 3);
        QTest::keyClick(pSpin, Qt::Key_Return);
        // The old editor must be gone before the next round, or findChild() could return it and
        // not the new one.
        QTRY_VERIFY(!h.table->findChild<QSpinBox *>());
    }
    // A row never opened nor handed out still reports from its first editor.
    h.doubleClickValue(1);
    QSpinBox *pSpin = nullptr;
    QTRY_VERIFY((pSpin = h.table->findChild<QSpinBox *>()));
    h.host.clear();
    QTest::keyClick(pSpin, Qt::Key_Down);
    QCOMPARE(h.host.recordsOf(85).size(), 1);
    QCOMPARE(h.host.recordsOf(85).at(0).nParam1, 4);
    // The step down goes from 5 to 4. The id in nParam1 is 4 as well, so the two equal numbers
    // here mean different things.
    QCOMPARE(h.host.recordsOf(85).at(0).nParam2, 4);
}

void tst_CMultiParamsTable::records_spinBoxStepsSend85()
{
    TableHost h;
    h.table->addSpinBox(3, "份数", 1, 20, 5);
    h.doubleClickValue(0);
    auto *pSpin = h.table->findChild<QSpinBox *>();
    QVERIFY(pSpin);
    QCOMPARE(pSpin->value(), 5);
    h.host.clear();
    QTest::keyClick(pSpin, Qt::Key_Up);
    QTest::keyClick(pSpin, Qt::Key_Up);
    const QList<WgTest::Record> records = h.host.recordsOf(85);
    // Records are sent with each step and before anything is committed: 5 goes to 6 and then 7,
    // giving two records with the new value in nParam2. The model takes the 7 only after the
    // Return below.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).nParam1, 3);
    QCOMPARE(records.at(0).nParam2, 6);
    QCOMPARE(records.at(1).nParam2, 7);
    QTest::keyClick(pSpin, Qt::Key_Return);
    QTRY_COMPARE(h.value(0).data(Qt::EditRole).toInt(), 7);
    QCOMPARE(h.table->itemInt(3), 7);
}

void tst_CMultiParamsTable::records_lineEditSends112WithText()
{
    TableHost h;
    h.table->addLineEdit(9, "备注", "", false, "old");
    h.doubleClickValue(0);
    auto *pEdit = h.table->findChild<CLineEdit *>();
    QVERIFY(pEdit);
    QCOMPARE(pEdit->text(), QStringLiteral("old"));
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("new"));
    h.host.clear();
    QTest::keyClick(pEdit, Qt::Key_Return);
    // One or more records are accepted here, unlike the parameter row, where exactly one is
    // required; only the first is looked at.
    QVERIFY(h.host.count(112) >= 1);
    const WgTest::Record r = h.host.recordsOf(112).first();
    QCOMPARE(r.nParam1, 9);
    // A line-edit row sends -1 in nParam2 and the text in qsText. A parameter row uses the same
    // event number with 0 and no text, so a receiver has to read the value back by id.
    QCOMPARE(r.nParam2, -1);
    QCOMPARE(r.qsText, QStringLiteral("new"));
    QCOMPARE(h.table->itemText(9), QStringLiteral("new"));
}

void tst_CMultiParamsTable::records_comboAndTimeAndUnitRecords()
{
    WgTest::CRecordingWidget host;
    auto *pTable = new CTestTable(&host, true);
    const QStringList listTexts = { "限价", "市价" };
    const QVector<QVariant> vecData = { 10, 20 };
    QTime t(9, 30);
    pTable->addComboBox(6, "类型", listTexts, vecData, 0, true, Qt::AlignLeft, Qt::AlignLeft);
    pTable->addComboBox(7, "类型", listTexts, vecData, 0, false, Qt::AlignLeft, Qt::AlignLeft);
    pTable->addTimePeriod(11, "时段", t, t);

    // The signals are emitted by hand below, so no window is shown and no editor opens. Fetching
    // the delegate through getItem() matters: the table connects a delegate when it hands it out.
    auto *pCombo = qobject_cast<CComboBoxDelegate *>(pTable->getItem(6));
    // Holds a copy of what an event 71 carried, including the value behind the data pointer, so
    // that it can be compared after the delivery has ended.
    struct Seen
    {
        int nParam1 = 0, nParam2 = 0;
        QString qsText;
        QVariant data;
    };
    QList<Seen> listSeen;
    // The data pointer is valid during the delivery only.
    class CCapture : public WgTest::CRecordingWidget
    {
    public:
        QList<Seen> *pSeen = nullptr;

    protected:
        bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                         void *pData) override
        {
            // For event 71 pData points to a QVariant and is copied here at once. The cast holds
            // for this event number only, so other events must not reach it.
            if (nEventID == 71)
                pSeen->append({ nParam1, nParam2, qsText, *static_cast<QVariant *>(pData) });
            return WgTest::CRecordingWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
        }
    } capture;
    capture.pSeen = &listSeen;
    // Puts the capture widget above the recording one, so an event goes from the table to host and
    // then on to capture.
    host.setParent(&capture);

    emit pCombo->currentIndexChanged(6, 1, QStringLiteral("市价"), QVariant(20));
    QCOMPARE(listSeen.size(), 1);
    QCOMPARE(listSeen.first().nParam1, 6);
    QCOMPARE(listSeen.first().nParam2, 1);
    QCOMPARE(listSeen.first().qsText, QStringLiteral("市价"));
    QCOMPARE(listSeen.first().data, QVariant(20));

    emit pCombo->sigEditFinished();
    QCOMPARE(host.count(91), 1);
    // The edit-finished record carries 0 and not the id 6 in nParam1. It is sent because row 6 was
    // added with true as its sixth argument; row 7 was added with false.
    QCOMPARE(host.recordsOf(91).first().nParam1, 0);
    // Without "report edit finish" the row sends no 91.
    emit qobject_cast<CComboBoxDelegate *>(pTable->getItem(7))->sigEditFinished();
    QCOMPARE(host.count(91), 1);

    emit qobject_cast<CTimePeriodDelegate *>(pTable->getItem(11))->editingFinished(11);
    QCOMPARE(host.count(95), 1);
    QCOMPARE(host.recordsOf(95).first().nParam1, 11);

    pTable->slotParamCellUnitClicked(6, QStringLiteral("手"));
    QCOMPARE(host.count(113), 1);
    QCOMPARE(host.recordsOf(113).first().qsText, QStringLiteral("手"));
    QCOMPARE(host.recordsOf(113).first().nParam1, 6);
    // Both widgets live on the stack, and capture, declared later, is destroyed first. If host
    // were still its child, capture would delete it, and host would then be destroyed a second
    // time.
    host.setParent(nullptr);
}

void tst_CMultiParamsTable::records_textButtonClickForwarded()
{
    TableHost h;
    h.table->addTextButtonCell(15, "详情", "查看");
    // The cell is there without a double click, because a text-button row keeps its editor open
    // from the moment it is added.
    auto *pCell = qobject_cast<CTextButtonCell *>(h.table->indexWidget(h.value(0)));
    QVERIFY(pCell);
    QVERIFY(pCell->isVisible());
    QCOMPARE(pCell->getText(), QStringLiteral("查看"));
    h.host.clear();
    QTest::mouseClick(pCell->button(), Qt::LeftButton, Qt::NoModifier,
                      pCell->button()->rect().center());
    QCOMPARE(h.host.count(5), 1);
    const WgTest::Record r = h.host.recordsOf(5).first();
    // nParam1 tells which part was clicked, 1 for the button and 0 for the text below, and nParam2
    // carries the row's id in both cases.
    QCOMPARE(r.nParam1, 1);
    QCOMPARE(r.nParam2, 15);
    QCOMPARE(r.pData, static_cast<void *>(pCell));

    // A click on the text comes as record 10 from the text (param1 0).
    h.host.clear();
    QTest::mouseClick(pCell->textWidget(), Qt::LeftButton, Qt::NoModifier,
                      pCell->textWidget()->rect().center());
    QCOMPARE(h.host.count(10), 1);
    QCOMPARE(h.host.recordsOf(10).first().nParam1, 0);
    QCOMPARE(h.host.recordsOf(10).first().nParam2, 15);

    // The owner changes the text; the open cell shows it.
    h.table->setTextButtonText(15, QStringLiteral("已选 3 项"));
    QCOMPARE(pCell->getText(), QStringLiteral("已选 3 项"));
}

void tst_CMultiParamsTable::records_ownHandlerMayConsume()
{
    WgTest::CRecordingWidget host;
    auto *pTable = new CTestTable(&host, true);
    pTable->addSpinBox(3, "份数", 1, 20, 5);
    auto *pSpin = qobject_cast<CSpinBoxDelegate *>(pTable->getItem(3));
    emit pSpin->valueChanged(3, 6);
    QCOMPARE(host.count(85), 1);
    // An event passes through the table's own handler before it goes to the parent. Once that
    // handler claims number 85, the second signal leaves the parent's count at 1.
    pTable->m_listConsume << 85;
    emit pSpin->valueChanged(3, 7);
    QCOMPARE(host.count(85), 1);
}

void tst_CMultiParamsTable::unitBroadcast_resetsRangeRowsThatMayChange()
{
    CMultiParamsTable table(nullptr, true);
    table.addRangeCell(1, "价差", 6, 0, 10, 0, 10, 0.01, "元", 1, 2, "-", true);
    table.addRangeCell(2, "区间", 6, 0, 10, 0, 10, 0.01, "元", 1, 2, "-", false);
    table.addParamCell(3, "价格", 6, 0, 100, 0.01, "元", 1, 2);
    // The spy must exist before the call, since it only sees signals emitted after it is made.
    QSignalSpy spy(&table, &CMultiParamsTable::sigUnitChanging);
    table.updateUnitForCode(QStringLiteral("点"), 5);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), QVariantList({ QStringLiteral("点"), 5 }));
    // Only row 1 is a range row added with true as its last argument. It takes the new unit and
    // tick, and its value goes back to zero at both ends, not to zero and one as a newly added
    // range would show. Row 2 was added with false and row 3 is not a range, so both keep their
    // text and unit.
    QCOMPARE(table.model()->index(0, 1).data().toString(), QStringLiteral("0.00-0.00 点"));
    QCOMPARE(table.itemRangeUnit(1), QStringLiteral("点"));
    QCOMPARE(table.itemRangeTick(1), 5.0);
    QCOMPARE(table.model()->index(1, 1).data().toString(), QStringLiteral("1.00-2.00 元"));
    QCOMPARE(table.itemRangeUnit(2), QStringLiteral("元"));
    QCOMPARE(table.model()->index(2, 1).data().toString(), QStringLiteral("1.00 元"));
}

// --- Showing and hiding --------------------------------------------------------------------

void tst_CMultiParamsTable::visibleSet_emptySetChangesNothing()
{
    CMultiParamsTable table(nullptr, true);
    for (int nId = 1; nId <= 3; ++nId) {
        table.addSpinBox(nId, QString::number(nId), 0, 9, nId);
        // Makes the id filterable. Only such rows are hidden by the visible set, so without this
        // line setVisibleItemSet() would leave the rows alone.
        table.addAllItemSet(nId);
    }
    table.setVisibleItemSet({ 1 });
    QVERIFY(table.isRowHidden(1));
    // An empty set is ignored and does not mean that nothing is visible: the earlier set of id 1
    // and the row states stay. Emptying the set takes clearVisibleItem().
    table.setVisibleItemSet({});
    QCOMPARE(table.getVisibleItemIdSet(), QSet<int>({ 1 }));
    QVERIFY(!table.isRowHidden(0));
    QVERIFY(table.isRowHidden(1));
    QVERIFY(table.isRowHidden(2));
}

void tst_CMultiParamsTable::visibleSet_hidesFilterableRowsOutsideIt()
{
    CMultiParamsTable table(nullptr, true);
    for (int nId = 1; nId <= 4; ++nId)
        table.addSpinBox(nId, QString::number(nId), 0, 9, nId);
    table.setAllItemSet({ 1, 2, 3 });
    table.setVisibleItemSet({ 2, 4 });
    QVERIFY(table.isRowHidden(0));
    QVERIFY(!table.isRowHidden(1));
    QVERIFY(table.isRowHidden(2));
    // Id 4 is not filterable: its row is left alone.
    QVERIFY(!table.isRowHidden(3));
    table.showAllItems();
    // Rows outside the visible set stay hidden while the table is not expanded.
    QVERIFY(table.isRowHidden(0));
    QVERIFY(!table.isRowHidden(1));
    // The order matters: showAllItems() still honours the visible set, so the set has to be
    // emptied first for all four rows to appear.
    table.clearVisibleItem();
    table.showAllItems();
    for (int nRow = 0; nRow < 4; ++nRow)
        QVERIFY(!table.isRowHidden(nRow));
}

void tst_CMultiParamsTable::itemHidden_expandFlagOverridesVisibleSet()
{
    CMultiParamsTable table(nullptr, true);
    table.addSpinBox(1, "a", 0, 9, 1);
    table.addSpinBox(2, "b", 0, 9, 1);
    table.setAllItemSet({ 1, 2 });
    table.setVisibleItemSet({ 1 });
    // Asking to show id 2 has no effect, because it is filterable, not in the visible set and the
    // table is not expanded. After setExpand(true) the same call works. Hiding needs no such
    // permission: id 1 goes away although it is in the visible set.
    table.setItemHidden(2, false);
    QVERIFY(table.isRowHidden(1));
    table.setExpand(true);
    table.setItemHidden(2, false);
    QVERIFY(!table.isRowHidden(1));
    table.setItemHidden(1, true);
    QVERIFY(table.isRowHidden(0));
    // Unknown ids are ignored.
    table.setItemHidden(99, true);
}

void tst_CMultiParamsTable::idSets_operations()
{
    CMultiParamsTable table(nullptr, true);
    table.addSpinBox(1, "a", 0, 9, 1);
    table.addAllItemSet(1);
    table.addAllItemSet(2);
    table.removeAllItemSet(2);
    QCOMPARE(table.getAllItemIds(), QSet<int>({ 1 }));
    // Only filterable ids join the visible set.
    table.addVisibleItemSet(5);
    table.addVisibleItemSet(1);
    QCOMPARE(table.getVisibleItemIdSet(), QSet<int>({ 1 }));
    // None of these change a row.
    QVERIFY(!table.isRowHidden(0));
    // Taking an id out of the visible set changes the set only; hiding or showing rows is a
    // separate step.
    table.removeVisbleItemSet(1);
    QVERIFY(table.getVisibleItemIdSet().isEmpty());
    table.setItemFilterBlacklist(1, true);
    // Id 3 has no row in this table. The blacklist takes any id, and passing false removes it
    // again.
    table.setItemFilterBlacklist(3, true);
    table.setItemFilterBlacklist(3, false);
    QCOMPARE(table.filterBlacklist(), QSet<int>({ 1 }));
    table.clearFilterBlacklist();
    QVERIFY(table.filterBlacklist().isEmpty());
    // Despite its name this empties the set of filterable ids, the one getAllItemIds() returns.
    table.clearHiddenIdSet();
    QVERIFY(table.getAllItemIds().isEmpty());
}

void tst_CMultiParamsTable::filterAnswer_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("selection");
    // One flag for each row in the order the rows are added, true when the row must be hidden. The
    // last row is not filterable, so its flag is false throughout.
    QTest::addColumn<QList<bool>>("hidden");

    // Names: 委托价格, 委托数量, xAbc, 止损价 (blacklisted), 份数 (not filterable).
    QTest::newRow("exact names") << 0 << QStringList({ "委托价格", "xAbc" })
                                 << QList<bool>({ false, true, false, true, false });
    QTest::newRow("fragment ignores case")
        << 1 << QStringList({ "ab" }) << QList<bool>({ true, true, false, true, false });
    // The empty fragment has to be skipped. Every text contains the empty string, so otherwise it
    // would match every name and show the row of xAbc too.
    QTest::newRow("fragments") << 1 << QStringList({ "委托", "" })
                               << QList<bool>({ false, false, true, true, false });
    // An empty answer shows every filterable row of a name not blacklisted.
    QTest::newRow("empty answer") << 0 << QStringList()
                                  << QList<bool>({ false, false, false, true, false });
    // Ticking a blacklisted name by itself shows its row: the blacklist matters only when the
    // answer is empty.
    QTest::newRow("blacklisted name ticked")
        << 0 << QStringList({ "止损价" }) << QList<bool>({ true, true, true, false, false });
    // A mode other than 0 and 1 shows all rows, the blacklisted one included, and does not look at
    // the names.
    QTest::newRow("other mode shows all")
        << 7 << QStringList({ "nothing" }) << QList<bool>({ false, false, false, false, false });
}

void tst_CMultiParamsTable::filterAnswer_modes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, selection);
    QFETCH(QList<bool>, hidden);

    WgTest::CRecordingWidget host;
    auto *pTable = new CTestTable(&host, true);
    pTable->addParamCell(1, "委托价格", 6, 0, 100, 0.01, "元", 1, 2);
    pTable->addParamCell(2, "委托数量", 2, 0, 100, 1, "股", 1, 2);
    pTable->addParamCell(3, "xAbc", 2, 0, 100, 1, "", 1, 2);
    pTable->addParamCell(4, "止损价", 6, 0, 100, 0.01, "元", 1, 2);
    pTable->addSpinBox(5, "份数", 1, 9, 1);
    pTable->setAllItemSet({ 1, 2, 3, 4 });
    pTable->setItemFilterBlacklist(4, true);

    // Stands in for the pop-up's answer: mode 0 compares whole names, mode 1 looks for fragments.
    // Whatever the outcome, one record 118 must follow.
    pTable->customCallBack(0, mode, QSet<QString>(selection.begin(), selection.end()));
    for (int nRow = 0; nRow < hidden.size(); ++nRow)
        QVERIFY2(pTable->isRowHidden(nRow) == hidden.at(nRow), qPrintable(QString::number(nRow)));
    QCOMPARE(host.count(118), 1);
    QCOMPARE(host.recordsOf(118).first().nParam1, 0);
}

void tst_CMultiParamsTable::filterAnswer_noMatchLeavesRows()
{
    WgTest::CRecordingWidget host;
    auto *pTable = new CTestTable(&host, true);
    pTable->addSpinBox(1, "a", 0, 9, 1);
    pTable->addSpinBox(2, "b", 0, 9, 1);
    pTable->setAllItemSet({ 1, 2 });
    pTable->setVisibleItemSet({ 1 });
    QVERIFY(pTable->isRowHidden(1));
    // No name matches, so the visible set becomes empty, but the rows keep the state they had
    // before: row 0 shown and row 1 hidden. After such an answer the set no longer describes which
    // rows are on screen. The record is sent all the same.
    pTable->customCallBack(0, 0, { QStringLiteral("zzz") });
    QVERIFY(pTable->getVisibleItemIdSet().isEmpty());
    QVERIFY(!pTable->isRowHidden(0));
    QVERIFY(pTable->isRowHidden(1));
    QCOMPARE(host.count(118), 1);
}

namespace {
// Sends the context-menu event itself. The point must be in viewport coordinates, because the
// table works out the column from it. The event is delivered before sendEvent() returns, so a
// pop-up that opens can be looked up right after the call, and the event object may live on the
// stack.
void rightClick(CMultiParamsTable *pTable, const QPoint &pt)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pTable->viewport()->mapToGlobal(pt));
    QApplication::sendEvent(pTable->viewport(), &event);
}

// Ids 1 and 2 can be offered, id 3 is filterable but blacklisted, and id 4 is not filterable. The
// name of id 4 contains qty on purpose: a search for that fragment must not take in its row.
void fillFilterTable(CMultiParamsTable *pTable)
{
    pTable->addParamCell(1, "委托价格", 6, 0, 100, 0.01, "元", 1, 2);
    pTable->addParamCell(2, "委托数量 Qty", 2, 0, 100, 1, "股", 1, 2);
    pTable->addParamCell(3, "止损价", 6, 0, 100, 0.01, "元", 1, 2);
    pTable->addSpinBox(4, "份数 qty", 1, 9, 1);
    pTable->setAllItemSet({ 1, 2, 3 });
    pTable->setItemFilterBlacklist(3, true);
}
} // namespace

void tst_CMultiParamsTable::popup_rightClickInNameColumnOffersFilterableNames()
{
    TableHost h;
    fillFilterTable(h.table);
    h.table->setVisibleItemSet({ 1 });
    rightClick(h.table, h.table->visualRect(h.name(0)).center());
    CMultiParamFilterWidget *pPopup = h.table->filterWidget();
    QVERIFY(pPopup);
    QCOMPARE(pPopup->parent(), h.table);
    QVERIFY(pPopup->isVisible());
    // Names come in row order. The blacklisted name and the one that is not filterable are
    // missing, while the name of row 1 is offered although that row is hidden at this point.
    QCOMPARE(pPopup->allNames(), QList<QString>({ "委托价格", "委托数量 Qty" }));
    // Ticked: the offered names of the rows shown.
    QCOMPARE(pPopup->checkList()->getCheckList(), QSet<QString>({ "委托价格" }));

    h.table->setVisibleItemSet({ 1, 2 });
    // Refills the open pop-up from the current state of the table; the pop-up object stays the
    // same and only its ticks change.
    h.table->setMultiFilterWidgetParam();
    QCOMPARE(pPopup->checkList()->getCheckList(), QSet<QString>({ "委托价格", "委托数量 Qty" }));
    pPopup->hide();

    // A later right click makes a new pop-up.
    rightClick(h.table, h.table->visualRect(h.name(1)).center());
    QVERIFY(h.table->filterWidget());
    // Only the address of the first pop-up is compared; it must not be used once it has been
    // hidden.
    QVERIFY(h.table->filterWidget() != pPopup);
    h.table->filterWidget()->hide();
}

void tst_CMultiParamsTable::popup_opensOnlyInNameColumnWhenAllowed()
{
    TableHost h;
    fillFilterTable(h.table);
    // Each of the three clicks breaks exactly one condition: first the column is wrong, then the
    // table is expanded, then the pop-up is switched off. The expand flag is set back before the
    // last one so that only the switch can be the reason.
    rightClick(h.table, h.table->visualRect(h.value(0)).center());
    QVERIFY(!h.table->filterWidget());
    h.table->setExpand(true);
    rightClick(h.table, h.table->visualRect(h.name(0)).center());
    QVERIFY(!h.table->filterWidget());
    h.table->setExpand(false);
    h.table->setCustomWidgetVisible(false);
    rightClick(h.table, h.table->visualRect(h.name(0)).center());
    QVERIFY(!h.table->filterWidget());
}

void tst_CMultiParamsTable::popup_searchAnswerFiltersRows()
{
    TableHost h;
    fillFilterTable(h.table);
    rightClick(h.table, h.table->visualRect(h.name(0)).center());
    CMultiParamFilterWidget *pPopup = h.table->filterWidget();
    QVERIFY(pPopup);
    CLineEdit *pSearch = pPopup->searchEdit();
    QVERIFY(pSearch);
    pSearch->setFocus();
    h.host.clear();
    // Fragments match parts of names, ignoring case.
    QTest::keyClicks(pSearch, QStringLiteral("QTY"));
    QTest::keyClick(pSearch, Qt::Key_Return);
    // The search QTY finds the name with Qty in row 1. Row 0 does not match, row 2 is blacklisted
    // and does not match either, and row 3 is not filterable and so stays shown.
    QVERIFY(h.table->isRowHidden(0));
    QVERIFY(!h.table->isRowHidden(1));
    QVERIFY(h.table->isRowHidden(2));
    QVERIFY(!h.table->isRowHidden(3));
    QCOMPARE(h.table->getVisibleItemIdSet(), QSet<int>({ 2 }));
    QCOMPARE(h.host.count(118), 1);
    // The pop-up closed with the answer.
    QCOMPARE(h.host.recordsOf(118).first().nParam1, 1);
}

// --- Theme, scale, fonts ---------------------------------------------------------------------

void tst_CMultiParamsTable::theme_disabledRowsTakeDisabledBackground()
{
    CTestTable table(nullptr, true);
    table.addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    table.addParamCell(2, "b", 6, 0, 100, 0.01, "元", 1, 2);
    table.setItemEnabled(2, false);
    // No call to the table follows: it recolours its value cells by itself when the theme changes,
    // and picks the colour by whether the cell is enabled.
    Wg::uiResource()->loadTheme("dark");
    auto *pModel = static_cast<QStandardItemModel *>(table.model());
    QCOMPARE(pModel->item(0, 1)->background().color(),
             *Wg::uiResource()->getColor("clr_table_background"));
    QCOMPARE(pModel->item(1, 1)->background().color(),
             *Wg::uiResource()->getColor("clr_table_disable_lineedit"));
    QVERIFY(table.styleSheet().contains(
        Wg::uiResource()->getColorSheetByKey("clr_param_table_gridline")));
    QVERIFY(table.styleSheet().contains(Wg::uiResource()->getColorSheetByKey("clr_text_default")));

    // Enabled cells take the colour passed in, while disabled ones get clr_disable_color. That is
    // another key than the one a theme change uses for them, so the two paths must not be merged
    // without care.
    table.setItemBackgroundColor(QStringLiteral("clr_accent"));
    QCOMPARE(pModel->item(0, 1)->background().color(), *Wg::uiResource()->getColor("clr_accent"));
    QCOMPARE(pModel->item(1, 1)->background().color(),
             *Wg::uiResource()->getColor("clr_disable_color"));
}

// A cell disabled behind the table's back (through its model) shows the
// disabled background from the next theme change on, as one disabled by the
// table does.
void tst_CMultiParamsTable::theme_cellDisabledThroughModelTakesDisabledBackground()
{
    CTestTable table(nullptr, true);
    table.addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    table.addParamCell(2, "b", 6, 0, 100, 0.01, "元", 1, 2);
    auto *pModel = static_cast<QStandardItemModel *>(table.model());
    // Goes past the table, so it is not told of the change. The colour can be right after the next
    // theme change only if the table asks each cell for its enabled state and keeps no list of its
    // own.
    pModel->item(1, 1)->setEnabled(false);
    Wg::uiResource()->loadTheme("dark");
    QCOMPARE(pModel->item(0, 1)->background().color(),
             *Wg::uiResource()->getColor("clr_table_background"));
    QCOMPARE(pModel->item(1, 1)->background().color(),
             *Wg::uiResource()->getColor("clr_table_disable_lineedit"));
    pModel->item(1, 1)->setEnabled(true);
    // Enabling the cell does not count as a recolouring here; the check comes after another theme
    // change has been made.
    Wg::uiResource()->loadTheme("light");
    QCOMPARE(pModel->item(1, 1)->background().color(),
             *Wg::uiResource()->getColor("clr_table_background"));
}

void tst_CMultiParamsTable::scale_fontsAndHeightsFromTheme()
{
    CMultiParamsTable table(nullptr, true);
    table.addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    table.addTextButtonCell(2, "b", "查看");
    table.addSpinBox(3, "c", 0, 9, 1);
    // The rows exist already, so this checks that a scale change reaches them. The expected font
    // and height are fetched afterwards, because the store gives scaled values from here on.
    Wg::uiResource()->setScale(1.5);
    const int nHeight = Wg::uiResource()->getSize("siz_multi_params_table_row_height");
    QCOMPARE(nHeight,
             qRound(1.5 * Wg::uiResource()->getOriginalSize("siz_multi_params_table_row_height")));
    auto *pModel = static_cast<QStandardItemModel *>(table.model());
    const QFont normal = *Wg::uiResource()->getFont("fnt_default_normal");
    for (int nRow = 0; nRow < 3; ++nRow) {
        // The text-button row, number 1, is included: after a scale change it has the same height
        // as the other rows.
        QCOMPARE(table.rowHeight(nRow), nHeight);
        QCOMPARE(pModel->item(nRow, 0)->font(), normal);
        QCOMPARE(pModel->item(nRow, 1)->font(), normal);
    }
    QCOMPARE(table.columnWidth(0),
             Wg::uiResource()->getSize("siz_multi_params_table_first_column"));
    // Rows added later take the scaled height too.
    table.addSpinBox(4, "d", 0, 9, 1);
    QCOMPARE(table.rowHeight(3), nHeight);
}

void tst_CMultiParamsTable::setFontScale_switchesRowsNotEditors()
{
    CMultiParamsTable table(nullptr, true);
    table.addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    table.setFontScale(false);
    auto *pModel = static_cast<QStandardItemModel *>(table.model());
    QCOMPARE(pModel->item(0, 1)->font(), *Wg::uiResource()->getFont("fnt_default_normal_fix"));
    QCOMPARE(table.rowHeight(0),
             Wg::uiResource()->getSize("siz_multi_params_table_row_height_fix"));
    QCOMPARE(table.columnWidth(0),
             Wg::uiResource()->getSize("siz_multi_params_table_first_column_fix"));
    // The switch changes fonts, row heights and the column width at once, but a delegate made
    // earlier keeps the flag it was made with. Only rows added afterwards, like id 2, get
    // delegates with the new one.
    QVERIFY(qobject_cast<CParamCellDelegate *>(table.getItem(1))->isFontScale());
    table.addParamCell(2, "b", 6, 0, 100, 0.01, "元", 1, 2);
    QVERIFY(!qobject_cast<CParamCellDelegate *>(table.getItem(2))->isFontScale());
}

void tst_CMultiParamsTable::clear_returnsToEmptyTable()
{
    CMultiParamsTable table(nullptr, true);
    table.addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    table.addTextButtonCell(2, "b", "查看");
    // A QPointer turns null when its object is deleted, so the check after clear() shows whether
    // the delegate is still alive.
    QPointer<CMultiParamsTableItem> pItem = table.getItem(1);
    table.setAllItemSet({ 1, 2 });
    table.setVisibleItemSet({ 1 });
    table.setItemFilterBlacklist(2, true);
    table.setExpand(true);
    table.setCustomWidgetVisible(false);
    const int nWidth = table.columnWidth(0);
    table.clear();
    QCOMPARE(table.model()->rowCount(), 0);
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(table.getAllItemIds().isEmpty());
    QVERIFY(table.getVisibleItemIdSet().isEmpty());
    QVERIFY(table.filterBlacklist().isEmpty());
    QVERIFY(!table.isExpand());
    // clear() empties rows, id sets and blacklist and resets the expand flag, but keeps the pop-up
    // switch and the width of the name column as the owner set them.
    QVERIFY(!table.isCustomWidgetVisible());
    QCOMPARE(table.columnWidth(0), nWidth);
    QVERIFY(!table.getItem(1));
    // Reading a value by an unknown id gives zero, which cannot be told apart from a stored zero;
    // getItem() returning null can.
    QCOMPARE(table.itemDouble(1), 0.0);
    // Delegates made before stay alive as the table's children.
    QVERIFY(pItem);
    QCOMPARE(table.addSpinBox(5, "c", 0, 9, 3), 0);
    QCOMPARE(table.itemInt(5), 3);
}

void tst_CMultiParamsTable::clear_newRowsEditWithTheirOwnDelegates()
{
    TableHost h;
    h.table->addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    h.doubleClickValue(0);
    QVERIFY(h.table->findChild<CParameterCell *>());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Without this wait an editor still due for deletion could be found after clear() and be taken
    // for the new row's editor.
    QTRY_VERIFY(!h.table->findChild<CParameterCell *>());
    h.table->clear();
    h.table->addSpinBox(2, "b", 0, 9, 4);
    // Row 0 had a parameter delegate before clear(). If the link from row number to delegate
    // outlived the row, this double click would open the old kind of editor.
    h.doubleClickValue(0);
    // The editor is the new row's, not the removed row's.
    QVERIFY(!h.table->findChild<CParameterCell *>());
    auto *pSpin = h.table->findChild<QSpinBox *>();
    QVERIFY(pSpin);
    QCOMPARE(pSpin->value(), 4);
}

void tst_CMultiParamsTable::delegates_reachableBeforeFirstEdit()
{
    TableHost h;
    h.table->addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    h.table->addSpinBox(2, "b", 0, 9, 4);
    CMultiParamsTableItem *pItem = h.table->getItem(1);
    QVERIFY(pItem);
    // The lookups by id, by row and by index must agree before an editor has opened, and a name
    // cell gives its row's delegate as well. itemDelegateForRow() is not virtual in
    // QAbstractItemView, so the call through the base pointer at the end asks the view's own row
    // list; that one is checked only after the edit.
    QCOMPARE(h.table->itemDelegateForRow(0), pItem);
    QCOMPARE(h.table->itemDelegate(h.value(0)), pItem);
    QCOMPARE(h.table->itemDelegate(h.name(1)), h.table->getItem(2));
    h.doubleClickValue(0);
    QVERIFY(h.table->findChild<CParameterCell *>());
    // Through the view's own interface as well once the row was edited.
    QCOMPARE(static_cast<QAbstractItemView *>(h.table)->itemDelegateForRow(0), pItem);
}

void tst_CMultiParamsTable::textButtonCell_staysOnItsRowAsRowsAreAdded()
{
    TableHost h;
    h.table->addSpinBox(1, "a", 0, 9, 4);
    h.table->addTextButtonCell(2, "详情", "查看");
    for (int nId = 3; nId < 30; ++nId)
        h.table->addSpinBox(nId, QString::number(nId), 0, 9, 1);
    QWidget *pCell = h.table->indexWidget(h.value(1));
    QVERIFY(pCell);
    // The view puts off part of its layout to the event loop, so the position is compared only
    // after the events have run.
    QApplication::processEvents();
    QCOMPARE(pCell->geometry(), h.table->visualRect(h.value(1)));
    // Scrolling can take row 1 out of view. Its cell must move along with the row, so both tops
    // are compared even where they lie above the viewport.
    h.table->scrollToBottom();
    QApplication::processEvents();
    QCOMPARE(pCell->geometry().top(), h.table->visualRect(h.value(1)).top());
}

void tst_CMultiParamsTable::enabling_valueCellsOrBothCells()
{
    CMultiParamsTable table(nullptr, true);
    table.addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    table.addSpinBox(2, "b", 0, 9, 1);
    auto *pModel = static_cast<QStandardItemModel *>(table.model());
    const QBrush before = pModel->item(0, 1)->background();
    // The table's setEnabled() disables the value cells and leaves the widget itself and the name
    // cells enabled. QWidget::setEnabled() is not virtual, so a call through a QWidget pointer
    // would disable the whole widget instead.
    table.setEnabled(false);
    QVERIFY(table.isEnabled());
    QVERIFY(!pModel->item(0, 1)->isEnabled());
    QVERIFY(!pModel->item(1, 1)->isEnabled());
    QVERIFY(pModel->item(0, 0)->isEnabled());
    // Disabling alone does not recolour the cell; in the theme tests the disabled background comes
    // with the next theme change.
    QCOMPARE(pModel->item(0, 1)->background(), before);
    table.setEnabled(true);
    QVERIFY(pModel->item(0, 1)->isEnabled());
    table.setAllItemEnable(false);
    QVERIFY(!pModel->item(0, 0)->isEnabled());
    QVERIFY(!pModel->item(1, 1)->isEnabled());
}

void tst_CMultiParamsTable::heights_textButtonRowScalesWithTheDisplay_data()
{
    QTest::addColumn<double>("dScale");
    QTest::addColumn<int>("nHeight");
    // The expected heights are 22 times the scale, rounded: 1.25 gives 27.5 and so 28, and 1.5
    // gives 33.
    QTest::newRow("100 %") << 1.0 << 22;
    QTest::newRow("125 %") << 1.25 << 28;
    QTest::newRow("150 %") << 1.5 << 33;
}

void tst_CMultiParamsTable::heights_textButtonRowScalesWithTheDisplay()
{
    // Made at a display scale, the row is as high as one made at 100 % and
    // then scaled: its text at that scale is not cut.
    QFETCH(double, dScale);
    QFETCH(int, nHeight);
    // Set before the table is made, so the height comes from adding the row and not from a later
    // scale change.
    Wg::uiResource()->setScale(dScale);
    TableHost h;
    h.table->addTextButtonCell(1, "成交明细", "0 笔");
    QCOMPARE(h.table->itemHeight(1), nHeight);
    QVERIFY(h.table->itemHeight(1) >= QFontMetrics(h.table->font()).height());
    Wg::uiResource()->setScale(1.0);
}

void tst_CMultiParamsTable::heights_realHeightAndItemGeometry()
{
    TableHost h;
    h.table->addParamCell(1, "a", 6, 0, 100, 0.01, "元", 1, 2);
    h.table->addTextButtonCell(2, "b", "查看");
    h.table->addSpinBox(3, "c", 0, 9, 1);
    const int nHeight = Wg::uiResource()->getSize("siz_multi_params_table_row_height");
    // The sum of all rows: two at the theme's height plus the text-button row at 22.
    QCOMPARE(h.table->realHeight(), 2 * nHeight + 22);
    QCOMPARE(h.table->itemHeight(2), 22);
    QCOMPARE(h.table->itemHeight(99), 0);
    // The position is the top left corner of the value cell in viewport coordinates; id 3 sits in
    // row 2. For an unknown id the height is 0 and the position is the origin, which a caller can
    // mistake for a real place.
    QCOMPARE(h.table->itemPosition(3),
             QPoint(h.table->columnViewportPosition(1), h.table->rowViewportPosition(2)));
    QCOMPARE(h.table->itemPosition(99), QPoint(0, 0));
}

void tst_CMultiParamsTable::keyboardSearch_keepsCurrentRow()
{
    CTestTable table(nullptr, true);
    table.addSpinBox(1, "a", 0, 9, 1);
    table.addSpinBox(2, "b", 0, 9, 1);
    table.setCurrentIndex(table.model()->index(1, 0));
    // By default a Qt item view jumps to the row whose text starts with the typed letter, which
    // would be row 0 here. The table must stay on row 1.
    table.keyboardSearch(QStringLiteral("a"));
    QCOMPARE(table.currentIndex().row(), 1);
}

void tst_CMultiParamsTable::textButtonRows_editorsSitOnTheirCells_data()
{
    // The two cases differ in when the layout is done: for a hidden table the cells are placed at
    // the first show, for a shown one after each added row.
    QTest::addColumn<bool>("bShownFirst");
    QTest::newRow("added before the table shows") << false;
    QTest::newRow("added to a shown table") << true;
}

// Text-button rows between other rows, added before or while the table
// shows, then moved: every row's button cell covers its own value cell.
void tst_CMultiParamsTable::textButtonRows_editorsSitOnTheirCells()
{
    QFETCH(bool, bShownFirst);
    QWidget host;
    host.resize(420, 300);
    auto *pTable = new CMultiParamsTable(&host, true);
    pTable->setGeometry(0, 0, 420, 300);
    if (bShownFirst) {
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    for (int nId = 1; nId <= 12; ++nId) {
        // Ids 3, 6, 9 and 12 become text-button rows. They sit in rows 2, 5, 8 and 11, which is
        // why the check below tests for a remainder of 2.
        if (nId % 3 == 0)
            pTable->addTextButtonCell(nId, QStringLiteral("详情 %1").arg(nId), "查看");
        else
            pTable->addSpinBox(nId, QStringLiteral("份数 %1").arg(nId), 1, 20, nId);
    }
    // A taller first row moves every editor down.
    pTable->setRowHeight(0, 3 * pTable->rowHeight(0));
    if (!bShownFirst) {
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    QApplication::processEvents();
    for (int nRow = 0; nRow < pTable->model()->rowCount(); ++nRow) {
        const QModelIndex index = pTable->model()->index(nRow, CMultiParamsTable::Column_Value);
        QWidget *pEditor = pTable->indexWidget(index);
        // Spin-box rows must have no widget, as nobody edits them; text-button rows must have one
        // without being clicked.
        QCOMPARE(pEditor != nullptr, nRow % 3 == 2);
        if (pEditor)
            QCOMPARE(pEditor->geometry(), pTable->visualRect(index));
    }
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_CMultiParamsTable)
#include "tst_cmultiparamstable.moc"
