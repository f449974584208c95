/*
 * Checks how a unit record stores its minimum, maximum and step, and how it reads them back for
 * integer, decimal and text units. The constructor takes QVariants of whatever type, while
 * create() takes doubles and converts them to the numbers of the unit's own type. The limit tests
 * then ask whether a step or an upper limit exists at all, because very large or infinite numbers
 * stand for "none". The last test passes a record from create() through a real cell to show that
 * such a "none" does not disturb the correction of input.
 */
#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamCells/CParameterCell.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using Wg::CParamCellUnitInfo;

namespace {

// Kept at full double precision so that the rows reach the record as true infinities and a true
// NaN, not as large finite numbers.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kWarn = 30000;

} // namespace

class tst_CParamCellUnitInfo : public QObject
{
    Q_OBJECT
private slots:
    void limitRules_data();
    void limitRules();
    void create_storesTheTypesOwnNumbers_data();
    void create_storesTheTypesOwnNumbers();
    void create_notANumberCountsAsZeroWithOneWarning();
    void intReads_neverOverflow_data();
    void intReads_neverOverflow();
    void cell_takesAFactoryRecordWithoutStep();
};

void tst_CParamCellUnitInfo::limitRules_data()
{
    QTest::addColumn<int>("nType");
    QTest::addColumn<QVariant>("varMax");
    QTest::addColumn<QVariant>("varStep");
    QTest::addColumn<bool>("bHasStep");
    QTest::addColumn<bool>("bHasUpperLimit");

    // The number before the limits is the unit type: in these rows 2 goes with integers, 6 with
    // decimals and 10 with text.
    QTest::newRow("int step 100") << 2 << QVariant(1000000) << QVariant(100) << true << true;
    // INT_MAX as a step means no step; the maximum of 100 stays a real limit, so the two answers
    // are independent.
    QTest::newRow("int step INT_MAX") << 2 << QVariant(100) << QVariant(INT_MAX) << false << true;
    QTest::newRow("int step 0") << 2 << QVariant(100) << QVariant(0) << false << true;
    // The sign of a step does not matter: -5 counts as a step of 5, whereas 0 in the row above is
    // no step.
    QTest::newRow("int step -5 counts its size")
        << 2 << QVariant(100) << QVariant(-5) << true << true;
    QTest::newRow("int max INT_MAX") << 2 << QVariant(INT_MAX) << QVariant(1) << true << false;
    // An integer unit may be handed doubles. DBL_MAX is read as INT_MAX, which is the integer mark
    // for "none", so both answers are false.
    QTest::newRow("int from doubles DBL_MAX")
        << 2 << QVariant(DBL_MAX) << QVariant(DBL_MAX) << false << false;
    QTest::newRow("double tick 0.01") << 6 << QVariant(99.99) << QVariant(0.01) << true << true;
    QTest::newRow("double step DBL_MAX")
        << 6 << QVariant(9.0) << QVariant(DBL_MAX) << false << true;
    QTest::newRow("double step +inf") << 6 << QVariant(9.0) << QVariant(kInf) << false << true;
    QTest::newRow("double step NaN") << 6 << QVariant(9.0) << QVariant(kNaN) << false << true;
    QTest::newRow("double step 0") << 6 << QVariant(9.0) << QVariant(0.0) << false << true;
    // Guards against a tolerance that is too coarse: 1e-7 is small but still a real step and must
    // not be rounded off to "none".
    QTest::newRow("double tiny step 1e-7") << 6 << QVariant(9.0) << QVariant(1e-7) << true << true;
    QTest::newRow("double max DBL_MAX")
        << 6 << QVariant(DBL_MAX) << QVariant(0.01) << true << false;
    QTest::newRow("double max +inf") << 6 << QVariant(kInf) << QVariant(0.01) << true << false;
    // Only the positive end of the scale means "open top"; minus infinity as a maximum is still a
    // limit.
    QTest::newRow("double max -inf is a limit")
        << 6 << QVariant(-kInf) << QVariant(0.01) << true << true;
    // A text unit has neither step nor upper limit, even though 9 and 1 are ordinary numbers.
    QTest::newRow("text unit") << 10 << QVariant(9) << QVariant(1) << false << false;
}

void tst_CParamCellUnitInfo::limitRules()
{
    QFETCH(int, nType);
    QFETCH(QVariant, varMax);
    QFETCH(QVariant, varStep);
    const CParamCellUnitInfo info(QStringLiteral("股"), QString(), true, nType, QVariant(0), varMax,
                                  varStep);
    // QTEST compares with the column of that name in the current row, so the string must match the
    // addColumn() call exactly.
    QTEST(info.hasStep(), "bHasStep");
    QTEST(info.hasUpperLimit(), "bHasUpperLimit");
}

void tst_CParamCellUnitInfo::create_storesTheTypesOwnNumbers_data()
{
    QTest::addColumn<int>("nType");
    QTest::addColumn<double>("dMin");
    QTest::addColumn<double>("dMax");
    QTest::addColumn<double>("dStep");
    QTest::addColumn<QVariant>("varMin");
    QTest::addColumn<QVariant>("varMax");
    QTest::addColumn<QVariant>("varStep");

    QTest::newRow("int shares") << 2 << 100.0 << 1e6 << 100.0 << QVariant(100) << QVariant(1000000)
                                << QVariant(100);
    // The decimal "none" markers become the integer ones, not a cast overflow.
    QTest::newRow("int open top and no step")
        << 2 << 1.0 << DBL_MAX << DBL_MAX << QVariant(1) << QVariant(INT_MAX) << QVariant(INT_MAX);
    // Out-of-range doubles are clamped before the conversion, since casting 1e12 to int is
    // undefined behaviour in C++: -1e12 becomes INT_MIN and 1e12 becomes INT_MAX.
    QTest::newRow("int beyond the int range") << 2 << -1e12 << 1e12 << 1e12 << QVariant(INT_MIN)
                                              << QVariant(INT_MAX) << QVariant(INT_MAX);
    // -2.5 becomes -3, 2.5 becomes 3 and 1.5 becomes 2; truncation would give -2, 2 and 1 instead.
    QTest::newRow("int halves round away from zero")
        << 2 << -2.5 << 2.5 << 1.5 << QVariant(-3) << QVariant(3) << QVariant(2);
    QTest::newRow("double price") << 6 << 0.01 << 9999.99 << 0.01 << QVariant(0.01)
                                  << QVariant(9999.99) << QVariant(0.01);
    QTest::newRow("text keeps no limits")
        << 10 << 1.0 << 2.0 << 3.0 << QVariant(0) << QVariant(0) << QVariant(0);
}

void tst_CParamCellUnitInfo::create_storesTheTypesOwnNumbers()
{
    QFETCH(int, nType);
    QFETCH(double, dMin);
    QFETCH(double, dMax);
    QFETCH(double, dStep);
    const CParamCellUnitInfo info
        = CParamCellUnitInfo::create(QStringLiteral("元"), nType, dMin, dMax, dStep);
    QCOMPARE(info.m_qsUnit, QStringLiteral("元"));
    QVERIFY(info.m_bUseValidator);
    QCOMPARE(info.m_nType, nType);
    QTEST(info.m_varMin, "varMin");
    QTEST(info.m_varMax, "varMax");
    QTEST(info.m_varStep, "varStep");
}

void tst_CParamCellUnitInfo::create_notANumberCountsAsZeroWithOneWarning()
{
    // Created before the record, so that a warning raised inside create() is captured.
    WgTest::CLogCapture capture("HwStdFile");
    const CParamCellUnitInfo info
        = CParamCellUnitInfo::create(QStringLiteral("元"), 6, kNaN, kNaN, kNaN);
    QCOMPARE(info.minDouble(), 0.0);
    QCOMPARE(info.maxDouble(), 0.0);
    QVERIFY(!info.hasStep());
    // Three NaN arguments give one warning for the whole record, not one per argument.
    QCOMPARE(capture.messages(kWarn).size(), 1);
}

void tst_CParamCellUnitInfo::intReads_neverOverflow_data()
{
    QTest::addColumn<QVariant>("var");
    QTest::addColumn<int>("nExpected");
    QTest::newRow("DBL_MAX") << QVariant(DBL_MAX) << INT_MAX;
    QTest::newRow("-inf") << QVariant(-kInf) << INT_MIN;
    QTest::newRow("NaN") << QVariant(kNaN) << 0;
    QTest::newRow("1e16") << QVariant(1e16) << INT_MAX;
    // 1 shifted left by 40 has its low 32 bits all zero, so a plain narrowing cast would give 0;
    // the read must clamp to INT_MAX.
    QTest::newRow("qlonglong beyond int") << QVariant(qlonglong(1) << 40) << INT_MAX;
    // Digits held as text are parsed, so a record filled from strings reads like one filled from
    // numbers.
    QTest::newRow("text") << QVariant(QStringLiteral("250")) << 250;
}

void tst_CParamCellUnitInfo::intReads_neverOverflow()
{
    QFETCH(QVariant, var);
    // The same value is used as minimum, maximum and step, so one row covers the three integer
    // readers.
    const CParamCellUnitInfo info(QString(), QString(), true, 2, var, var, var);
    QTEST(info.minInt(), "nExpected");
    QTEST(info.maxInt(), "nExpected");
    QTEST(info.stepInt(), "nExpected");
}

void tst_CParamCellUnitInfo::cell_takesAFactoryRecordWithoutStep()
{
    // A record the factory made from the tables' "no step" numbers validates
    // the range only: 1234 shares is kept, 0 is raised to the bottom.
    Wg::CParameterCell cell(1, QStringLiteral("数量"), QStringLiteral("股"), nullptr);
    QMap<QString, CParamCellUnitInfo> mapInfos;
    // The key must equal the cell's current unit, because the record is looked up by unit. DBL_MAX
    // is stored as INT_MAX here; taken as a real step it would reject 1234, which is no multiple
    // of it.
    mapInfos.insert(QStringLiteral("股"),
                    CParamCellUnitInfo::create(QStringLiteral("股"), 2, 1, DBL_MAX, DBL_MAX));
    cell.setUnitsInfos(mapInfos);
    cell.setString(QStringLiteral("1234"));
    // Applies the record of the current unit and corrects the text already in the field, so it has
    // to follow each setString().
    cell.resetValidatorByUnit(true);
    QCOMPARE(cell.toString(), QStringLiteral("1234"));
    cell.setString(QStringLiteral("0"));
    cell.resetValidatorByUnit(true);
    QCOMPARE(cell.toString(), QStringLiteral("1"));
}

QTEST_MAIN(tst_CParamCellUnitInfo)
#include "tst_cparamcellunitinfo.moc"
