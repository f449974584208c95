// The number formatters fed what a careless host passes: non-finite and
// extreme values, absurd decimal counts and huge or broken texts. Each call
// answers with a number that reads back, the caller's invalid text or the
// text it was given; never a crash or undefined behaviour.

#include <QtTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "FormatKit/NumberFormat.h"

class tst_FormatKitHostile : public QObject
{
    Q_OBJECT

private slots:
    void extremeValues_data();
    void extremeValues();
    void hostileTexts_data();
    void hostileTexts();
    void extremeIntegers();
};

void tst_FormatKitHostile::extremeValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("tick");
    const double dInf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << qQNaN() << 2 << 0.01;
    QTest::newRow("+inf") << dInf << 2 << 0.01;
    QTest::newRow("-inf, NaN tick") << -dInf << 2 << qQNaN();
    QTest::newRow("-0.0") << -0.0 << 2 << 0.01;
    // Each row sends one value, decimal count and tick through all the formatters, so a row can be
    // extreme in several ways at once, as here with the largest double, the largest int and a tiny
    // tick.
    QTest::newRow("DBL_MAX, INT_MAX decimals") << DBL_MAX << INT_MAX << 1e-300;
    QTest::newRow("-DBL_MAX, INT_MIN decimals") << -DBL_MAX << INT_MIN << -dInf;
    // 5e-324 is the smallest positive double; dividing by it or scaling it easily overflows or
    // ends in zero.
    QTest::newRow("denormal") << 5e-324 << 400 << 5e-324;
    QTest::newRow("1e16 tick") << 12345.678 << 2 << 1e16;
}

void tst_FormatKitHostile::extremeValues()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, tick);
    const QString qsInvalid = QStringLiteral("--");
    // Three flag sets: none, grouping alone, and sign together with trimmed zeros.
    for (const Wg::FormatNumberFlags flags :
         { Wg::FormatNumberFlags(), Wg::FormatNumberFlags(Wg::FormatNumber_Group),
           Wg::FormatNumberFlags(Wg::FormatNumber_Sign) | Wg::FormatNumber_TrimZeros }) {
        const QString qs = Wg::formatDoubleNumber(value, decimals, flags);
        // NaN and both infinities give the invalid text whatever the flags and decimals are, and
        // there is no number to read back.
        if (!std::isfinite(value)) {
            QCOMPARE(qs, qsInvalid);
            continue;
        }
        bool bOk = false;
        const double dBack = Wg::formatNumberString(qs).toDouble(&bOk);
        QVERIFY2(bOk, qPrintable(qs));
        // A minus before a zero may stay only if some digit after it counts: "-0.01" passes,
        // "-0.00" fails.
        QVERIFY(!qs.startsWith(QLatin1String("-0")) || dBack != 0.0);
    }
    const QString qsPrice = Wg::formatPriceDoubleNumber(value, tick);
    QVERIFY(qsPrice == qsInvalid || !qsPrice.isEmpty());
    const int nDecimals = Wg::tickDecimals(tick);
    // Holds for a NaN, negative or infinite tick too: the count always lies between 0 and
    // kMaxFormatDecimals and can be used as a precision directly.
    QVERIFY(nDecimals >= 0 && nDecimals <= Wg::kMaxFormatDecimals);
}

void tst_FormatKitHostile::hostileTexts_data()
{
    QTest::addColumn<QString>("text");
    // 1 << 20 is 1048576 characters. That many nines is far beyond the range of a double, so the
    // reading may fail and the text then has to come back as it was.
    QTest::newRow("1 MB of digits") << QString(1 << 20, QLatin1Char('9'));
    QTest::newRow("1 MB of commas") << QString(1 << 20, QLatin1Char(','));
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    QTest::newRow("digits around a lone surrogate")
        << QStringLiteral("12") + QChar(0xDFFF) + QStringLiteral("34");
    QTest::newRow("NUL") << QString(QChar(0));
    QTest::newRow("full-width only separators") << QStringLiteral("，，．");
}

void tst_FormatKitHostile::hostileTexts()
{
    // A number comes back plain; anything else trimmed and otherwise as given.
    QFETCH(QString, text);
    const QString qs = Wg::formatNumberString(text);
    bool bOk = false;
    qs.toDouble(&bOk);
    QVERIFY(bOk || qs == text.trimmed());
    // Formatting the result once more must change nothing, whether it was a number or not.
    QCOMPARE(Wg::formatNumberString(qs), qs);
}

void tst_FormatKitHostile::extremeIntegers()
{
    // The minimum has no positive counterpart in qint64: negating -9223372036854775808 overflows,
    // as the maximum is one smaller in size.
    for (const qint64 n : { std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                            qint64(0), qint64(-1) }) {
        // 40 is more digits than any qint64 has, and negative counts ask for nothing meaningful;
        // none of them may alter the value that is read back.
        for (const int nMinDigits : { INT_MIN, -1, 0, 40, INT_MAX }) {
            const QString qs = Wg::formatIntNumber(n, nMinDigits, Wg::FormatNumber_Group);
            bool bOk = false;
            QCOMPARE(Wg::formatNumberString(qs).toLongLong(&bOk), n);
            // A failed reading also gives 0, so for n = 0 the comparison alone would prove
            // nothing.
            QVERIFY(bOk);
        }
    }
}

QTEST_APPLESS_MAIN(tst_FormatKitHostile)
#include "tst_formatkithostile.moc"
