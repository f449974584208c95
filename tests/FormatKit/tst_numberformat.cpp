#include <QtTest>

#include <cmath>
#include <limits>

#include "FormatKit/NumberFormat.h"

using Wg::FormatNumberFlags;

// Qt Test finds the private slots through the meta-object and pairs a test with its table by the
// suffix _data; renaming one of the two without the other leaves the test without its rows.
class tst_NumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatDoubleNumber_data();
    void formatDoubleNumber();
    void nonFiniteGivesInvalidText_data();
    void nonFiniteGivesInvalidText();

    void formatPriceDoubleNumber_data();
    void formatPriceDoubleNumber();

    void formatIntNumber_data();
    void formatIntNumber();

    void formatNumberString_data();
    void formatNumberString();
    void groupedTextReadsBackAfterFormatNumberString_data();
    void groupedTextReadsBackAfterFormatNumberString();
};

void tst_NumberFormat::formatDoubleNumber_data()
{
    // The types streamed into a row must match the column types exactly, in this order, or Qt Test
    // stops the run. Plain string literals are the exception: Qt Test turns them into QString.
    QTest::addColumn<double>("dValue");
    QTest::addColumn<int>("nDecimals");
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<bool>("bTruncate");
    QTest::addColumn<QString>("qsExpected");

    // Held as int because the nFlags column is an int; combined flags such as group | sign | trim
    // then stream into it unchanged.
    const int none = Wg::FormatNumber_None;
    const int group = Wg::FormatNumber_Group;
    const int sign = Wg::FormatNumber_Sign;
    const int trim = Wg::FormatNumber_TrimZeros;

    QTest::newRow("pads decimals") << 1.5 << 2 << none << false << "1.50";
    QTest::newRow("zero decimals") << 1234.4 << 0 << none << false << "1234";
    // A negative count is raised to 0 and does not round to tens: 12.7 with -3 decimals gives 13,
    // not 10 or 0.
    QTest::newRow("negative decimals count as 0") << 12.7 << -3 << none << false << "13";
    // Half away from zero on the decimal value the user sees.
    QTest::newRow("2.675 rounds up") << 2.675 << 2 << none << false << "2.68";
    // The double nearest to 2.675 lies slightly below it, so rounding the exact binary value would
    // give 2.67. The expected 2.68 needs rounding on the short decimal form; the same holds for
    // 1.005, which must not become 1.00.
    QTest::newRow("-2.675 rounds down") << -2.675 << 2 << none << false << "-2.68";
    QTest::newRow("1.005 rounds up") << 1.005 << 2 << none << false << "1.01";
    // 0.125 and 2.5 are exact in binary, so these are true ties. Rounding half to even would give
    // 0.12 and 2; the expected 0.13 and 3 pin half away from zero.
    QTest::newRow("0.125 rounds up") << 0.125 << 2 << none << false << "0.13";
    QTest::newRow("2.5 to integer") << 2.5 << 0 << none << false << "3";
    QTest::newRow("-2.5 to integer") << -2.5 << 0 << none << false << "-3";
    QTest::newRow("below half") << 2.4999 << 0 << none << false << "2";
    // The carry runs through the nines and past the point: 9.995 becomes 10.00, and in the next
    // row 999.9996 grows from three integer digits to four while keeping its three decimals.
    QTest::newRow("carry into integer part") << 9.995 << 2 << none << false << "10.00";
    QTest::newRow("carry adds a digit") << -999.9996 << 3 << none << false << "-1000.000";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 2 << none << false << "0.30";
    // With 17 decimals the difference between 0.1 + 0.2 and 0.3 has to show; the row above hides
    // it by rounding to two.
    QTest::newRow("0.1 + 0.2 all digits")
        << 0.1 + 0.2 << 17 << none << false << "0.30000000000000004";
    // Truncation drops digits towards zero for both signs: 2.679 gives 2.67 and -2.679 gives
    // -2.67, where rounding would give 2.68 and -2.68.
    QTest::newRow("truncate") << 2.679 << 2 << none << true << "2.67";
    QTest::newRow("truncate negative") << -2.679 << 2 << none << true << "-2.67";
    // The minus sign depends on the digits left after rounding, not on the input: -0.001 shows as
    // 0.00, and negative zero in the next row loses its sign too.
    QTest::newRow("tiny negative is zero") << -0.001 << 2 << none << false << "0.00";
    QTest::newRow("negative zero") << -0.0 << 1 << none << false << "0.0";
    // Small values are written out in full; an exponent form such as 1.5e-07 would fail here.
    QTest::newRow("small") << 1.5e-7 << 8 << none << false << "0.00000015";
    QTest::newRow("denormal") << 5e-324 << 2 << none << false << "0.00";
    QTest::newRow("huge") << 1e20 << 2 << none << false << "100000000000000000000.00";
    // The 17 significant digits that identify the largest double, followed by 292 zeros, make 309
    // digits. The exact binary expansion has other digits in place of the zeros, so this row also
    // pins that the short decimal form is used.
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << 0 << none << false
        << QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0'));
    // A request for 1000 decimals is cut to kMaxFormatDecimals and still padded with zeros up to
    // that count.
    QTest::newRow("decimals capped")
        << 1.0 << 1000 << none << false
        << QStringLiteral("1.") + QString(Wg::kMaxFormatDecimals, QLatin1Char('0'));
    QTest::newRow("grouped") << 1234567.891 << 2 << group << false << "1,234,567.89";
    QTest::newRow("grouped negative") << -1234.0 << 2 << group << false << "-1,234.00";
    // Separators have to be placed after rounding: 999.999 has three integer digits before the
    // carry and needs a comma only once it is 1000.00.
    QTest::newRow("grouped after carry") << 999.999 << 2 << group << false << "1,000.00";
    QTest::newRow("grouped small") << 12.5 << 1 << group << false << "12.5";
    QTest::newRow("sign") << 12.5 << 2 << sign << false << "+12.50";
    // The sign flag adds a plus to positive values; zero stays bare and a negative value keeps its
    // single minus.
    QTest::newRow("sign on zero") << 0.0 << 2 << sign << false << "0.00";
    QTest::newRow("sign on negative") << -1.0 << 2 << sign << false << "-1.00";
    QTest::newRow("trim zeros") << 12.5 << 3 << trim << false << "12.5";
    // When trimming removes the last decimal the point goes with it: 12.00 becomes 12, not "12.".
    QTest::newRow("trim the point") << 12.0 << 2 << trim << false << "12";
    QTest::newRow("trim after rounding") << 0.1 + 0.2 << 10 << trim << false << "0.3";
    // The flags work together: 1234.5 is padded to 1234.50, trimmed to 1234.5, then shown with a
    // comma and a plus.
    QTest::newRow("all flags") << 1234.5 << 2 << (group | sign | trim) << false << "+1,234.5";
}

// Compares the text first, then parses it and measures the distance to the input. The second check
// guards the table itself, as a wrong expected string would also have to be numerically close.
void tst_NumberFormat::formatDoubleNumber()
{
    QFETCH(double, dValue);
    QFETCH(int, nDecimals);
    QFETCH(int, nFlags);
    QFETCH(bool, bTruncate);
    QFETCH(QString, qsExpected);

    // The invalid text is passed although the table has finite values alone, so a value wrongly
    // taken for invalid shows up plainly in the failed comparison.
    const QString qs
        = Wg::formatDoubleNumber(dValue, nDecimals, nFlags, bTruncate, QStringLiteral("非法值"));
    QCOMPARE(qs, qsExpected);

    // Callers read the text back with toDouble (grouped text after
    // formatNumberString); it must land within half a unit of the last place.
    const QString qsPlain = nFlags & Wg::FormatNumber_Group ? Wg::formatNumberString(qs) : qs;
    bool bOk = false;
    const double dBack = qsPlain.toDouble(&bOk);
    QVERIFY2(bOk, qPrintable(qsPlain));
    // Repeats the limits the formatter applies to the decimals. Without the clamp, the row with -3
    // decimals would get a unit of 1000, and the row with 1000 decimals a unit of zero.
    const int nShown = std::clamp(nDecimals, 0, Wg::kMaxFormatDecimals);
    const double dUnit = std::pow(10.0, -nShown);
    // Rounding may move the value by half a unit, truncation by almost a whole one: 2.679 cut to
    // 2.67 is off by 0.009, within 0.01. The part relative to dValue covers double precision,
    // since ties such as 2.675 to 2.68 sit right on the limit.
    const double dTolerance = (bTruncate ? 1.0 : 0.5) * dUnit + std::fabs(dValue) * 1e-15;
    QVERIFY2(std::fabs(dBack - dValue) <= dTolerance, qPrintable(qs));
}

void tst_NumberFormat::nonFiniteGivesInvalidText_data()
{
    QTest::addColumn<double>("dValue");
    // The dValue column is a double and cannot hold a larger long double, so this flag tells the
    // test to use the long double maximum and ignore dValue.
    QTest::addColumn<bool>("bBeyondDouble");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << false;
    // A finite long double beyond the double range could not be read back
    // with toDouble either.
    QTest::newRow("long double beyond double") << 0.0 << true;
}

// Covers the rounding and truncating paths, a caller's own text, an empty text and the default. An
// empty invalid text must come back empty and not be replaced by the default.
void tst_NumberFormat::nonFiniteGivesInvalidText()
{
    QFETCH(double, dValue);
    QFETCH(bool, bBeyondDouble);
    const long double ldValue = bBeyondDouble ? std::numeric_limits<long double>::max()
                                              : static_cast<long double>(dValue);
    QCOMPARE(Wg::formatDoubleNumber(ldValue, 2, 0, false, QStringLiteral("非法值")),
             QStringLiteral("非法值"));
    QCOMPARE(Wg::formatDoubleNumber(ldValue, 2, Wg::FormatNumber_Group, true, QString()),
             QString());
    QCOMPARE(Wg::formatPriceDoubleNumber(ldValue, 0.01, QStringLiteral("x")), QStringLiteral("x"));
    // Without a third argument the price formatter falls back to two dashes.
    QCOMPARE(Wg::formatPriceDoubleNumber(ldValue, 0.01), QStringLiteral("--"));
}

// The tick decides how many decimals are shown, not which multiple the price snaps to.
void tst_NumberFormat::formatPriceDoubleNumber_data()
{
    QTest::addColumn<double>("dValue");
    QTest::addColumn<double>("dTick");
    QTest::addColumn<QString>("qsExpected");

    QTest::newRow("tick 0.01") << 10.0 << 0.01 << "10.00";
    QTest::newRow("tick 0.01 rounds") << 10.005 << 0.01 << "10.01";
    // The tick 0.005 needs three decimals, so 10.0025 becomes 10.003 even though that is no
    // multiple of 0.005.
    QTest::newRow("tick 0.005") << 10.0025 << 0.005 << "10.003";
    QTest::newRow("tick 0.001 negative") << -3.14159 << 0.001 << "-3.142";
    QTest::newRow("tick 0.0001") << 3.14159 << 0.0001 << "3.1416";
    // 0.25 needs two decimals and 0.5 needs one; counting by powers of ten alone would give one
    // decimal for 0.25.
    QTest::newRow("tick 0.25") << 5.0 << 0.25 << "5.00";
    QTest::newRow("tick 0.5") << 7.5 << 0.5 << "7.5";
    QTest::newRow("tick 0.011") << 1.0 << 0.011 << "1.000";
    QTest::newRow("tick 1") << 10.0 << 1.0 << "10";
    QTest::newRow("tick 1 rounds half away") << 10.5 << 1.0 << "11";
    QTest::newRow("tick 1 negative half") << -10.5 << 1.0 << "-11";
    // A tick of 1 or more gives no decimals, and 1234 is not rounded to the hundreds.
    QTest::newRow("tick 100") << 1234.0 << 100.0 << "1234";
    QTest::newRow("tick 1e-8") << 0.5 << 1e-8 << "0.50000000";
    QTest::newRow("negative tick counts by size") << 1.234 << -0.01 << "1.23";
    // A tick that says nothing about decimals, whether zero, NaN or infinite, falls back to two.
    QTest::newRow("tick 0: two decimals") << 1.234 << 0.0 << "1.23";
    QTest::newRow("NaN tick: two decimals")
        << 1.2 << std::numeric_limits<double>::quiet_NaN() << "1.20";
    QTest::newRow("infinite tick: two decimals")
        << 1.2 << std::numeric_limits<double>::infinity() << "1.20";
}

void tst_NumberFormat::formatPriceDoubleNumber()
{
    QFETCH(double, dValue);
    QFETCH(double, dTick);
    QFETCH(QString, qsExpected);
    const QString qs = Wg::formatPriceDoubleNumber(dValue, dTick);
    QCOMPARE(qs, qsExpected);
    // Counts the digits after the point: "10.00" has size 5 and its point at index 2, so 5 - 2 - 1
    // = 2. Text without a point counts as 0. The count must agree with tickDecimals, which callers
    // can use separately.
    const int nDecimals = qs.contains(QLatin1Char('.')) ? qs.size() - qs.indexOf('.') - 1 : 0;
    QCOMPARE(nDecimals, Wg::tickDecimals(dTick));
    bool bOk = false;
    QVERIFY(std::fabs(qs.toDouble(&bOk) - dValue) <= 0.5 * std::pow(10.0, -nDecimals) + 1e-12);
    QVERIFY(bOk);
}

void tst_NumberFormat::formatIntNumber_data()
{
    // The values in the rows are wrapped in qint64() because a bare int literal would not match
    // this column type.
    QTest::addColumn<qint64>("nValue");
    QTest::addColumn<int>("nMinDigits");
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<QString>("qsExpected");

    QTest::newRow("zero") << qint64(0) << 0 << 0 << "0";
    QTest::newRow("negative") << qint64(-5) << 0 << 0 << "-5";
    QTest::newRow("int max") << qint64(std::numeric_limits<int>::max()) << 0 << 0 << "2147483647";
    QTest::newRow("int min") << qint64(std::numeric_limits<int>::min()) << 0 << 0 << "-2147483648";
    // The minimum counts digits and pads with zeros on the left: 42 with 5 gives 00042.
    QTest::newRow("padded") << qint64(42) << 5 << 0 << "00042";
    QTest::newRow("grouped") << qint64(-1234567) << 0 << int(Wg::FormatNumber_Group)
                             << "-1,234,567";
    QTest::newRow("sign") << qint64(3) << 0 << int(Wg::FormatNumber_Sign) << "+3";
    // Trimming is about decimals; applied to an integer it would turn 100 into 1.
    QTest::newRow("trim zeros does nothing")
        << qint64(100) << 0 << int(Wg::FormatNumber_TrimZeros) << "100";
}

void tst_NumberFormat::formatIntNumber()
{
    QFETCH(qint64, nValue);
    QFETCH(int, nMinDigits);
    QFETCH(int, nFlags);
    QFETCH(QString, qsExpected);
    const QString qs = Wg::formatIntNumber(nValue, nMinDigits, nFlags);
    QCOMPARE(qs, qsExpected);
    bool bOk = false;
    // formatNumberString drops the commas and keeps a sign, so one path reads back plain, padded,
    // signed and grouped text.
    QCOMPARE(Wg::formatNumberString(qs).toLongLong(&bOk), nValue);
    QVERIFY(bOk);
    // Text without separators must also work with toInt directly. The range check comes first
    // because the cast int(nValue) below keeps the value only within int.
    if (!(nFlags & Wg::FormatNumber_Group) && nValue >= std::numeric_limits<int>::min()
        && nValue <= std::numeric_limits<int>::max()) {
        QCOMPARE(qs.toInt(&bOk), int(nValue));
        QVERIFY(bOk);
    }
}

// Separators, spaces and full-width characters are removed or converted when the result is a
// number; otherwise the text comes back with no more than its outer spaces cut.
void tst_NumberFormat::formatNumberString_data()
{
    QTest::addColumn<QString>("qsText");
    QTest::addColumn<QString>("qsExpected");

    QTest::newRow("grouped") << "1,234,567.89"
                             << "1234567.89";
    QTest::newRow("grouped negative") << "-1,000"
                                      << "-1000";
    QTest::newRow("plain stays") << "12.50"
                                 << "12.50";
    QTest::newRow("surrounding space") << "  12 "
                                       << "12";
    QTest::newRow("inner space") << "1 234"
                                 << "1234";
    QTest::newRow("full-width digits") << "１２３．５"
                                       << "123.5";
    QTest::newRow("full-width minus and comma") << "－１，０００"
                                                << "-1000";
    QTest::newRow("plus sign") << "+3"
                               << "+3";
    // Number forms are kept as written: the exponent is not expanded, and .5 and 5. are not
    // completed with a zero.
    QTest::newRow("exponent") << "1e5"
                              << "1e5";
    QTest::newRow("leading point") << ".5"
                                   << ".5";
    QTest::newRow("trailing point") << "5."
                                    << "5.";
    QTest::newRow("empty") << ""
                           << "";
    // The comma stays because "ab" would not be a number either; stripping first and testing later
    // would damage the text.
    QTest::newRow("not a number: trimmed only") << " a,b "
                                                << "a,b";
    QTest::newRow("unit left on: unchanged") << "1,000 手"
                                             << "1,000 手";
    // Two points make no number, so the text is not cut down to 1.2 or joined to 1.23.
    QTest::newRow("two points: unchanged") << "1.2.3"
                                           << "1.2.3";
}

void tst_NumberFormat::formatNumberString()
{
    QFETCH(QString, qsText);
    QFETCH(QString, qsExpected);
    QCOMPARE(Wg::formatNumberString(qsText), qsExpected);
}

// The rows differ in the number of commas: none for 999, two for 1234567.89 and six for 1e18.
void tst_NumberFormat::groupedTextReadsBackAfterFormatNumberString_data()
{
    QTest::addColumn<double>("dValue");
    QTest::addColumn<int>("nDecimals");
    QTest::newRow("millions") << 1234567.891 << 2;
    QTest::newRow("negative") << -98765.4321 << 3;
    QTest::newRow("below a thousand") << 999.0 << 0;
    QTest::newRow("huge") << 1e18 << 2;
}

void tst_NumberFormat::groupedTextReadsBackAfterFormatNumberString()
{
    QFETCH(double, dValue);
    QFETCH(int, nDecimals);
    const QString qsGrouped = Wg::formatDoubleNumber(dValue, nDecimals, Wg::FormatNumber_Group);
    const QString qsPlain = Wg::formatDoubleNumber(dValue, nDecimals, Wg::FormatNumber_None);
    // Compares strings rather than numbers, so the decimals must survive as well: -98,765.432 has
    // to become exactly -98765.432.
    QCOMPARE(Wg::formatNumberString(qsGrouped), qsPlain);
}

// Text functions need no application object, so the main function creates none. The moc file
// included below holds the meta-object code of the class and has to come after its definition.
QTEST_APPLESS_MAIN(tst_NumberFormat)
#include "tst_numberformat.moc"
