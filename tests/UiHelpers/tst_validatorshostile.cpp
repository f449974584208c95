// Both step validators set up as a careless host would (NaN, infinite or
// inverted bounds, steps of 0, negative or absurd, huge and broken texts):
// validate() answers, and a fix-up leaves a finite value in range or the
// text as it was, never "inf" and never a crash.

#include <QtTest>

#include <cfloat>
#include <climits>
#include <cmath>

#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

using Wg::CDoubleValidator;
using Wg::CIntValidator;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// After fixup the text is unchanged (bar blanks) or a finite number in range.
void checkSoundFixup(CDoubleValidator &validator, const QString &qsText)
{
    // fixup() edits its argument, so it gets a copy and the original stays for the comparison.
    QString qs = qsText;
    validator.fixup(qs);
    // Leaving the text alone is a valid answer even when it is no number or out of range. Only a
    // rewritten text has to pass the checks below. For "   " the trimmed text is empty, so blanks
    // left in place do not pass here.
    if (qs == qsText.trimmed())
        return;
    bool bOk = false;
    const double d = qs.toDouble(&bOk);
    QVERIFY2(bOk && std::isfinite(d), qPrintable(qsText + QStringLiteral(" -> ") + qs));
    // A NaN bound counts as open on its side, since any comparison with NaN is false and would
    // fail the range check.
    const double dLo = std::isnan(validator.bottom()) ? -kInf : validator.bottom();
    const double dHi = std::isnan(validator.top()) ? kInf : validator.top();
    // min and max put inverted bounds in order: 10 and -10 allow -10 to 10. The 1e-9 absorbs
    // rounding from decimal text.
    QVERIFY2(d >= std::min(dLo, dHi) - 1e-9 && d <= std::max(dLo, dHi) + 1e-9,
             qPrintable(qsText + QStringLiteral(" -> ") + qs));
}

} // namespace

class tst_ValidatorsHostile : public QObject
{
    Q_OBJECT

private slots:
    void doubleFixupStaysFiniteInRange_data();
    void doubleFixupStaysFiniteInRange();
    void doubleEmptyInfiniteRangeLeavesText();
    void hostileTexts_data();
    void hostileTexts();
    void intExtremes_data();
    void intExtremes();
};

void tst_ValidatorsHostile::doubleFixupStaysFiniteInRange_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::newRow("open above") << 0.0 << kInf << 0.01 << 2;
    QTest::newRow("open below") << -kInf << 5.0 << 0.01 << 2;
    QTest::newRow("open both") << -kInf << kInf << 0.0 << 2;
    // NaN on both sides is checked as a range without limits.
    QTest::newRow("NaN bounds") << qQNaN() << qQNaN() << 0.5 << 1;
    QTest::newRow("DBL_MAX bounds") << -DBL_MAX << DBL_MAX << 0.01 << 2;
    QTest::newRow("inverted") << 10.0 << -10.0 << 0.1 << 1;
    // The two zeros compare equal, so zero is the one value in this range.
    QTest::newRow("negative zero") << -0.0 << 0.0 << 0.01 << 2;
    QTest::newRow("negative step") << 0.0 << 100.0 << -0.25 << 2;
    QTest::newRow("NaN step") << 0.0 << 100.0 << qQNaN() << 2;
    // The only multiple of 1e300 between 0 and 100 is 0.
    QTest::newRow("huge step") << 0.0 << 100.0 << 1e300 << 2;
    // In order, the range runs from DBL_MAX to infinity, so DBL_MAX is its one finite value. Twice
    // the step is about 2.25e308, past the largest double of about 1.8e308, so counting in steps
    // can overflow.
    QTest::newRow("up to infinity with a giant step") << kInf << DBL_MAX << -1.12356e308 << 217;
    // 5e-324 is the smallest positive double, and 1.0 divided by it overflows to infinity, so a
    // step count is not finite here.
    QTest::newRow("tiny step") << 0.0 << 1.0 << 5e-324 << 2;
    QTest::newRow("absurd decimals") << 0.0 << 1.0 << 0.0 << INT_MAX;
    QTest::newRow("negative decimals") << 0.0 << 1.0 << 0.0 << -5;
}

void tst_ValidatorsHostile::doubleFixupStaysFiniteInRange()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(double, step);
    QFETCH(int, decimals);
    CDoubleValidator validator(bottom, top, decimals);
    validator.setMinStep(step);
    // The first three overflow a double. The others have too many decimals, a value that may round
    // to negative zero, group separators, a second point and a missing fraction.
    const QStringList texts = { QStringLiteral("1e400"),
                                QString(400, QLatin1Char('9')),
                                QStringLiteral("-") + QString(400, QLatin1Char('9')),
                                QStringLiteral("12.345678"),
                                QStringLiteral("-0.004"),
                                QStringLiteral("1,000,000.5"),
                                QStringLiteral("0.5."),
                                QStringLiteral("7.") };
    for (const QString &qsText : texts) {
        QString qs = qsText;
        int nPos = 0;
        // The result is not checked: the call only has to return. It works on its own copy, as
        // validate() may change the text.
        validator.validate(qs, nPos);
        // A failed check returns from the helper only, so the loop still runs the remaining texts
        // after the row is marked as failed.
        checkSoundFixup(validator, qsText);
    }
}

void tst_ValidatorsHostile::doubleEmptyInfiniteRangeLeavesText()
{
    // A range holding only +inf (or -inf) has no finite value to write.
    CDoubleValidator above(kInf, kInf, 2);
    QSignalSpy spyAbove(&above, &CDoubleValidator::sigInvalidate);
    QString qs = QStringLiteral("12.5");
    above.fixup(qs);
    QCOMPARE(qs, QStringLiteral("12.5"));
    // A fix-up that writes nothing must not report a correction either.
    QCOMPARE(spyAbove.count(), 0);

    CDoubleValidator below(-kInf, -kInf, 2);
    qs = QStringLiteral("-3");
    below.fixup(qs);
    QCOMPARE(qs, QStringLiteral("-3"));

    // An infinite bound beside a finite one still corrects toward the finite one.
    CDoubleValidator half(kInf, 5.0, 2);
    // With the bounds in order the range is 5 to infinity. 1 lies below it and is raised to 5,
    // written without padding to two decimals.
    qs = QStringLiteral("1");
    half.fixup(qs);
    QCOMPARE(qs, QStringLiteral("5"));
}

void tst_ValidatorsHostile::hostileTexts_data()
{
    QTest::addColumn<QString>("text");
    // 1 << 20 is 1,048,576 characters, a number far beyond both double and qint64.
    QTest::newRow("1 MB of digits") << QString(1 << 20, QLatin1Char('7'));
    QTest::newRow("1 MB of separators") << QString(1 << 20, QLatin1Char(','));
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
    QTest::newRow("lone low surrogate after digits") << QStringLiteral("12") + QChar(0xDE00);
    QTest::newRow("NUL inside") << QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    QTest::newRow("only blanks") << QStringLiteral("   ");
}

void tst_ValidatorsHostile::hostileTexts()
{
    QFETCH(QString, text);
    CDoubleValidator dbl(0.0, 1e6, 2);
    dbl.setMinStep(0.01);
    CIntValidator integer(0, 1000000);
    integer.setMinStep(100);
    QString qs = text;
    int nPos = 0;
    dbl.validate(qs, nPos);
    // Gets the original text and not qs, which validate() may have changed.
    checkSoundFixup(dbl, text);
    qs = text;
    integer.validate(qs, nPos);
    // Unlike the double check above, this fix-up continues from the text as validate() left it.
    integer.fixup(qs);
    bool bOk = false;
    const qint64 n = qs.toLongLong(&bOk);
    QVERIFY(qs == text.trimmed() || (bOk && n >= 0 && n <= 1000000));
}

void tst_ValidatorsHostile::intExtremes_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");
    // The text does not fit an int, so it has to be read in a wider type or recognised as too
    // large before it is held to INT_MAX.
    QTest::newRow("full int range, above") << INT_MIN << INT_MAX << 0 << "99999999999"
                                           << "2147483647";
    QTest::newRow("full int range, below") << INT_MIN << INT_MAX << 0 << "-99999999999"
                                           << "-2147483648";
    // INT_MIN has no positive counterpart in int, so it cannot be used by its size as -100 is
    // below. It counts as no step and 7 stays.
    QTest::newRow("INT_MIN step is no step") << 0 << 10 << INT_MIN << "7"
                                             << "7";
    // The sign of the step is dropped. 150 lies halfway between 100 and 200 and goes up.
    QTest::newRow("negative step") << 0 << 1000 << -100 << "150"
                                   << "200";
    // The range is taken as 0 to 1000. 1001 is above it, and the nearest multiple of 300 inside is
    // 900, as 1200 lies outside.
    QTest::newRow("inverted with step") << 1000 << 0 << 300 << "1001"
                                        << "900";
    // The neighbouring multiples 0 and 100 are both outside 1 to 99, so the bound 99 is kept
    // although it is no multiple.
    QTest::newRow("no multiple in range") << 1 << 99 << 100 << "150"
                                          << "99";
}

void tst_ValidatorsHostile::intExtremes()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(int, step);
    QFETCH(QString, text);
    CIntValidator validator(bottom, top);
    validator.setMinStep(step);
    // Rewrites the fetched text in place, and QTEST then compares it with the "fixed" column of
    // the same row.
    validator.fixup(text);
    QTEST(text, "fixed");
}

QTEST_MAIN(tst_ValidatorsHostile)
#include "tst_validatorshostile.moc"
