/*
 * Checks formatIntNumber() against a table of values, minimum widths, flags and expected texts,
 * and separately checks its default arguments. Qt Test runs the formatIntNumber() slot once for
 * each row that formatIntNumber_data() adds. Each result is compared with the expected text and
 * then parsed back to the input value.
 */
#include <QtTest>

#include <cstdint>
#include <limits>
#include <string>

#include "BaseUtils/NarrowFormat.h"

class tst_NarrowFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatIntNumber_data();
    void formatIntNumber();
    void defaultsArePlainDigits();
};

void tst_NarrowFormat::formatIntNumber_data()
{
    using namespace Wg::BaseUtils;
    // Column names and types must match the QFETCH calls in formatIntNumber().
    QTest::addColumn<qint64>("nValue");
    QTest::addColumn<int>("nMinDigits");
    QTest::addColumn<int>("nFlag");
    QTest::addColumn<QString>("qsExpected");

    const qint64 nMin = std::numeric_limits<qint64>::min();
    const qint64 nMax = std::numeric_limits<qint64>::max();
    QTest::newRow("zero") << qint64(0) << 0 << int(NumberFlag_None) << "0";
    QTest::newRow("negative") << qint64(-42) << 0 << int(NumberFlag_None) << "-42";
    QTest::newRow("padded") << qint64(7) << 3 << int(NumberFlag_None) << "007";
    // The minimum width counts digits only, so -7 at width 3 takes four characters with its sign.
    QTest::newRow("padded negative") << qint64(-7) << 3 << int(NumberFlag_None) << "-007";
    QTest::newRow("shorter than width") << qint64(12345) << 3 << int(NumberFlag_None) << "12345";
    QTest::newRow("thousands") << qint64(1234567) << 0 << int(NumberFlag_Thousands) << "1,234,567";
    QTest::newRow("thousands below 1000") << qint64(999) << 0 << int(NumberFlag_Thousands) << "999";
    QTest::newRow("thousands negative")
        << qint64(-1000) << 0 << int(NumberFlag_Thousands) << "-1,000";
    // The lowest qint64 has no positive counterpart in 64 bits, so this row catches formatting
    // that simply negates the value first.
    QTest::newRow("int64 min grouped")
        << nMin << 0 << int(NumberFlag_Thousands) << "-9,223,372,036,854,775,808";
    QTest::newRow("int64 max") << nMax << 0 << int(NumberFlag_None) << "9223372036854775807";
    QTest::newRow("sign") << qint64(25) << 0 << int(NumberFlag_Sign) << "+25";
    // Zero gets no plus sign, even with the sign flag set.
    QTest::newRow("sign on zero") << qint64(0) << 0 << int(NumberFlag_Sign) << "0";
    QTest::newRow("sign and thousands")
        << qint64(1500) << 0 << int(NumberFlag_Sign | NumberFlag_Thousands) << "+1,500";
    QTest::newRow("unknown bits ignored") << qint64(5) << 0 << 0x100 << "5";
    // A requested width of 1000 yields 32 characters: 31 zeros and the digit.
    QTest::newRow("width capped at 32")
        << qint64(1) << 1000 << int(NumberFlag_None) << QString(31, QLatin1Char('0')) + "1";
}

void tst_NarrowFormat::formatIntNumber()
{
    QFETCH(qint64, nValue);
    QFETCH(int, nMinDigits);
    QFETCH(int, nFlag);
    QFETCH(QString, qsExpected);
    const std::string s = Wg::BaseUtils::formatIntNumber(nValue, nMinDigits, nFlag);
    QCOMPARE(QString::fromStdString(s), qsExpected);

    // Grouped or not, the text reads back once the commas are gone.
    const QString qsPlain = QString::fromStdString(s).remove(QLatin1Char(','));
    bool bOk = false;
    // Parsing in base 10 accepts a plus sign and leading zeros, so "+1,500" reads back as 1500 and
    // "007" as 7.
    QCOMPARE(qsPlain.toLongLong(&bOk), nValue);
    // A failed parse also returns 0, so without this check the zero rows could pass by accident.
    QVERIFY(bOk);
}

void tst_NarrowFormat::defaultsArePlainDigits()
{
    QCOMPARE(Wg::BaseUtils::formatIntNumber(-1234567), std::string("-1234567"));
    QCOMPARE(Wg::BaseUtils::formatIntNumber(5, 0), std::string("5"));
}

QTEST_APPLESS_MAIN(tst_NarrowFormat)
#include "tst_narrowformat.moc"
