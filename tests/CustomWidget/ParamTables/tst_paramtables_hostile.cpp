// The parameter tables used as a careless host uses them: values and bounds no
// number can hold, precisions no editor can use, megabyte texts, the theme and
// scale switched under an open editor, and the table deleted from inside its
// own record. Each case ends in a neutral value, a WARN line or a tip, never
// in a crash (the suite also runs under the sanitizers).

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamCells/CParameterCell.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ParamTables/CMultiParamsWithDeleteTable.h"
#include "ParamTables/Delegates/CParamCellDelegate.h"
#include "ParamTables/Delegates/CRangeCellDelegate.h"
#include "ThemeStore/CUiResource.h"
#include "common/CActingRecorder.h"
#include "common/CLogCapture.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// NaN compares false with every number, so a bounds check made of < and > alone lets it through.
// It needs a case of its own beside the infinities.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A shown table in an acting recorder: the owner may do anything in a record.
struct Host
{
    // The table gets the upper 200 of the host's 260 pixels. Whatever was recorded while the
    // window came up is dropped, so a test counts only its own records.
    Host()
    {
        host.resize(420, 260);
        table = new CMultiParamsTable(&host, true);
        table->setGeometry(0, 0, 420, 200);
        WgTest::showWithOutsideEdit(&host);
        host.clear();
    }
    // Values are in column 1. Rows count from 0 while the ids in these tests count from 1, so id 1
    // is row 0.
    QModelIndex value(int nRow) const { return table->model()->index(nRow, 1); }
    QString text(int nRow) const { return value(nRow).data().toString(); }
    // Opens the row's editor with a double click; its edit field, or null.
    QLineEdit *open(int nRow)
    {
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                           table->visualRect(value(nRow)).center());
        // Lets pending events run before the editor is looked up in the cell.
        QApplication::processEvents();
        QWidget *pEditor = table->indexWidget(value(nRow));
        if (auto *pCell = qobject_cast<CParameterCell *>(pEditor))
            return pCell->getEditor();
        if (auto *pCheck = qobject_cast<CCheckParameterCell *>(pEditor))
            return pCheck->getEditor();
        // Reached when no editor opened or when the row uses another kind of editor, such as a
        // spin box.
        return nullptr;
    }

    WgTest::CActingRecorder host;
    // The host is the parent and deletes the table with itself. The guarded pointer turns null
    // when a test deletes the table earlier, which is how that test sees it gone.
    QPointer<CMultiParamsTable> table;
};

} // namespace

class tst_ParamTablesHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::initCellTestCase(); }
    // QtTest runs this after every test function and every data row, also when a check in it
    // failed.
    void cleanup() { WgTest::cleanupCellTest(); }

    void values_notFiniteOrHuge_data();
    void values_notFiniteOrHuge();
    void precision_refusedOrClamped_data();
    void precision_refusedOrClamped();
    void intBounds_beyondInt_clampedWithOneWarning();
    void texts_megabyteAndLoneSurrogates();
    void themeAndScale_switchedUnderOpenEditor();
    void deleteTable_fromItsOwnRecord();
    void clear_fromItsOwnRecord();
    void maskedEntry_notLogged();
};

void tst_ParamTablesHostile::values_notFiniteOrHuge_data()
{
    QTest::addColumn<double>("dValue");
    QTest::newRow("NaN") << kNaN;
    QTest::newRow("+inf") << kInf;
    QTest::newRow("-inf") << -kInf;
    QTest::newRow("DBL_MAX") << DBL_MAX;
    QTest::newRow("-DBL_MAX") << -DBL_MAX;
    // Negative zero equals zero but keeps its sign when printed, which is what the check for
    // "-0.00" looks for. The next row is the smallest positive double, which two decimals cannot
    // show.
    QTest::newRow("-0.0") << -0.0;
    QTest::newRow("denormal") << 4.9e-324;
}

void tst_ParamTablesHostile::values_notFiniteOrHuge()
{
    QFETCH(double, dValue);
    CMultiParamsTable table(nullptr, true);
    // The value goes in twice, first as the start value of four kinds of row and then through the
    // setters, so both ways in are covered.
    table.addParamCell(1, "限价", QVariant::Double, 0.01, 100, 0.01, "元", dValue, 2);
    table.addParamCell(2, "数量", QVariant::Int, 100, 1000000, 100, "股", dValue, 0);
    table.addRangeCell(3, "价差", QVariant::Double, 0, 10, 0, 10, 0.01, "元", dValue, 2, " ~ ",
                       false);
    table.addRangeCell(4, "区间", QVariant::Int, 0, 10, 0, 10, 1, "", dValue, -1, " ~ ", false);
    table.setItemDouble(1, dValue);
    table.setItemDouble(2, dValue);
    table.setRangeDouble(3, dValue, dValue);
    // Id 1 was added as a plain cell, not as a check cell, so this is also a call on a row of
    // another kind.
    table.setCheckDouble(1, true, dValue, false);
    for (int nId = 1; nId <= 4; ++nId) {
        const QString qsText = table.model()->index(nId - 1, 1).data().toString();
        // Never a rendering that does not read back: no "nan", "inf" or "e+".
        QVERIFY2(!qsText.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(qsText));
        QVERIFY2(!qsText.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(qsText));
        QVERIFY2(!qsText.contains(QLatin1String("-0.00")), qPrintable(qsText));
        QVERIFY(std::isfinite(table.itemDouble(nId)));
        // These results are not compared; the conversions to int and to pairs only have to return
        // for such values.
        table.itemInt(nId);
        table.itemRangeDouble(nId);
        table.itemRangeInt(nId);
    }
    table.setItemInt(2, INT_MIN);
    // INT_MIN and INT_MAX end at the row's own bounds, 100 and 1000000.
    QCOMPARE(table.itemInt(2), 100);
    table.setItemInt(2, INT_MAX);
    QCOMPARE(table.itemInt(2), 1000000);
}

// Usable precisions run from 0 to 15, and what lies outside is pulled to the nearer end. NaN has
// no nearer end: it is refused, and the cell reports 4.
void tst_ParamTablesHostile::precision_refusedOrClamped_data()
{
    QTest::addColumn<double>("dPrecision");
    QTest::addColumn<double>("dTaken");
    QTest::newRow("NaN refused") << kNaN << 4.0;
    QTest::newRow("+inf") << kInf << 15.0;
    QTest::newRow("-inf") << -kInf << 0.0;
    QTest::newRow("1e16") << 1e16 << 15.0;
    QTest::newRow("-3") << -3.0 << 0.0;
}

void tst_ParamTablesHostile::precision_refusedOrClamped()
{
    QFETCH(double, dPrecision);
    QFETCH(double, dTaken);
    Host h;
    // The capture has to exist before the cells are added, since the first warning comes while a
    // cell is being created.
    WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getWarn());
    h.table->addParamUnitCell(
        1, "限价", { CParamCellUnitInfo::create("元", QVariant::Double, 0.01, 100, 0.01) }, 5,
        dPrecision);
    h.table->addRangeCell(2, "价差", QVariant::Double, 0, 10, 0, 10, 0.01, "元", 1, -1, "-", false);
    qobject_cast<CRangeCellDelegate *>(h.table->getItem(2))->setPrecision(dPrecision);
    // Two bad precisions were given, one at creation and one through the setter, and each is
    // reported once.
    QCOMPARE(log.messages(30000).size(), 2);
    QCOMPARE(qobject_cast<CParamCellDelegate *>(h.table->getItem(1))->precision(), dTaken);
    QCOMPARE(qobject_cast<CRangeCellDelegate *>(h.table->getItem(2))->precision(), dTaken);
    // Both still edit and read back.
    QLineEdit *pEdit = h.open(0);
    QVERIFY(pEdit);
    // A whole number reads back the same with 0 decimals as with 15, so one expected value serves
    // all rows.
    WgTest::typeOver(pEdit, QStringLiteral("6"), Qt::Key_Return);
    QCOMPARE(h.table->itemDouble(1), 6.0);
    h.table->setRangeDouble(2, 1.5, 2.5);
    // With precision 0 the halves may not survive, so the check asks only for a finite number.
    QVERIFY(std::isfinite(h.table->itemRangeDouble(2).first));
}

// Both bounds of 1e12 lie far beyond int, whose largest value is 2147483647, yet the cell logs one
// warning and not one per bound.
void tst_ParamTablesHostile::intBounds_beyondInt_clampedWithOneWarning()
{
    Host h;
    WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getWarn());
    h.table->addParamCell(1, "数量", QVariant::Int, -1e12, 1e12, 1, "股", 10, 0);
    QCOMPARE(log.messages(30000).size(), 1);
    QLineEdit *pEdit = h.open(0);
    QVERIFY(pEdit);
    WgTest::typeOver(pEdit, QStringLiteral("500"), Qt::Key_Return);
    QCOMPARE(h.text(0), QStringLiteral("500 股"));
    QCOMPARE(h.table->itemInt(1), 500);
    // Clamped into int, not wrapped: the bounds still order the values.
    h.table->setItemInt(1, INT_MAX);
    QCOMPARE(h.table->itemInt(1), INT_MAX);
}

void tst_ParamTablesHostile::texts_megabyteAndLoneSurrogates()
{
    CMultiParamsTable table(nullptr, true);
    table.addParamCell(1, "限价", QVariant::Double, 0.01, 100, 0.01, "元", 5, 2);
    table.addLineEdit(2, "备注", "", false, "x");
    // 1048576 nines, far more digits than a double can represent.
    const QString qsHuge(1 << 20, QLatin1Char('9'));
    // The first two units form a valid surrogate pair, the third is a low surrogate without a
    // partner, and the digit gives the number reader something to find.
    const QString qsSurrogates = QString(QChar(0xD800)) + QChar(0xDC00) + QChar(0xDFFF) + "1";
    for (const QString &qsText : { qsHuge, qsSurrogates }) {
        table.setItemText(1, qsText);
        table.setItemText(2, qsText);
        table.setItemName(1, qsText);
        table.setItemUnit(1, qsText);
        // The line edit row must return the text unchanged. For the number row the reads below
        // only have to come back.
        QCOMPARE(table.itemText(2), qsText);
        table.itemDouble(1);
        table.itemInt(1);
    }
    // A huge number text reads as the largest value it is, not as garbage.
    table.setItemText(1, qsHuge);
    // The row's upper bound is 100, so this also shows that a text set by the owner is read as it
    // stands and not pulled into the bounds.
    QVERIFY(table.itemDouble(1) > 1e300 || std::isinf(table.itemDouble(1)));
}

void tst_ParamTablesHostile::themeAndScale_switchedUnderOpenEditor()
{
    Host h;
    h.table->addParamCell(1, "限价", QVariant::Double, 9, 11, 0.01, "元", 10, 2);
    h.table->addSpinBox(2, "份数", 1, 20, 5);
    QLineEdit *pEdit = h.open(0);
    QVERIFY(pEdit);
    // Tells whether the field survived the switches. Without it the typing below could go to a
    // deleted widget.
    QPointer<QLineEdit> pGuard(pEdit);
    CUiResource *pRes = WgTest::res();
    pRes->loadTheme(QStringLiteral("dark"));
    pRes->setScale(1.5);
    pRes->setFixFont(true);
    // A second scale after the first makes sure that the rows follow the latest one.
    pRes->setScale(1.25);
    QApplication::processEvents();
    QVERIFY(pGuard);
    WgTest::typeOver(pEdit, QStringLiteral("10.5"), Qt::Key_Return);
    QCOMPARE(h.text(0), QStringLiteral("10.50 元"));
    // The rows took the last scale's height.
    QCOMPARE(h.table->rowHeight(1), pRes->getSize("siz_multi_params_table_row_height"));
}

void tst_ParamTablesHostile::deleteTable_fromItsOwnRecord()
{
    Host h;
    h.table->addParamCell(1, "限价", QVariant::Double, 9, 11, 0.01, "元", 10, 2);
    // The table is deleted inside the call by which it reports the edit, so the table code is
    // still on the stack when its object goes.
    h.host.actOn(CMultiParamsTable::Event_EditingFinished, [&h]() { delete h.table; });
    QLineEdit *pEdit = h.open(0);
    QVERIFY(pEdit);
    // Out of range: the correction and its tip come while the table goes.
    WgTest::typeOver(pEdit, QStringLiteral("20"), Qt::Key_Return);
    // processEvents() by itself does not handle deferred deletes posted at this level, so they are
    // sent explicitly before the result is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QVERIFY(!h.table);
    // Still one record, although the typed 20 lies above the bound of 11 and needs a correction.
    QCOMPARE(h.host.count(CMultiParamsTable::Event_EditingFinished), 1);
}

void tst_ParamTablesHostile::clear_fromItsOwnRecord()
{
    Host h;
    h.table->addParamCell(1, "限价", QVariant::Double, 9, 11, 0.01, "元", 10, 2);
    h.table->addParamCell(2, "止损", QVariant::Double, 9, 11, 0.01, "元", 10, 2);
    h.host.actOn(CMultiParamsTable::Event_EditingFinished, [&h]() { h.table->clear(); });
    // The second row is edited so that the clearing removes the row being edited and another one
    // before it.
    QLineEdit *pEdit = h.open(1);
    QVERIFY(pEdit);
    WgTest::typeOver(pEdit, QStringLiteral("10.2"), Qt::Key_Tab);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QVERIFY(h.table);
    // The view and the model are asked separately, since both have to agree that the rows are
    // gone. The table itself lives on.
    QCOMPARE(h.table->rowCount(), 0);
    QCOMPARE(h.table->model()->rowCount(), 0);
}

void tst_ParamTablesHostile::maskedEntry_notLogged()
{
    Host h;
    h.table->addCheckCell(1, "密码位", "启用", true, QVariant::Int, 0, 999999, 1, "", 0, false);
    QLineEdit *pEdit = h.open(0);
    QVERIFY(pEdit);
    pEdit->setEchoMode(QLineEdit::Password);
    // Created after the row is set up and the editor is open, so only lines from typing and
    // committing are captured, down to the info level.
    WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getInfo());
    WgTest::typeOver(pEdit, QStringLiteral("314159"), Qt::Key_Return);
    QCOMPARE(h.table->itemCheckDouble(1).second, 314159.0);
    const QStringList listLines = log.messages(20000);
    // An empty log would make the loop below pass without proving anything, so some line must have
    // been written.
    QVERIFY(!listLines.isEmpty());
    for (const QString &qsLine : listLines)
        QVERIFY2(!qsLine.contains(QLatin1String("314159")), qPrintable(qsLine));
}

QTEST_MAIN(tst_ParamTablesHostile)
#include "tst_paramtables_hostile.moc"
