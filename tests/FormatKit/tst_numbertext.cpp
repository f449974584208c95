// The one number-text reader shared by the edits, the validators and
// formatNumberString.

#include <QtTest>

#include "FormatKit/NumberText.h"

using Wg::NumberText;

// Covers scanNumberText and the NumberText it fills, in the default mode and with the integer and
// exponent flags, then the two ways of writing the result back as text and the thousands grouping.
class tst_NumberText : public QObject
{
    Q_OBJECT

private slots:
    void scan_data();
    void scan();
    void integerAndExponentModes_data();
    void integerAndExponentModes();
    void plainAndJoined_data();
    void plainAndJoined();
    void groupThousands();
};

// The ok column only says that the text is made of permitted characters in a permitted order.
// Whether the separators stand in the right places and whether there is any digit at all are
// answered separately by wellGrouped and hasDigits.
void tst_NumberText::scan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("intDigits");
    QTest::addColumn<QString>("fracDigits");
    QTest::addColumn<bool>("wellGrouped");
    QTest::addColumn<bool>("hasDigits");

    QTest::newRow("plain") << "1234.50" << true << "1234"
                           << "50" << true << true;
    // Separators are dropped from the integer digits and the sign is not part of them:
    // "-1,234,567.8" gives "1234567" and "8".
    QTest::newRow("grouped") << "-1,234,567.8" << true << "1234567"
                             << "8" << true << true;
    // Misplaced separators do not make the scan fail. Here the first group has four digits where
    // one to three are allowed, so only wellGrouped turns false.
    QTest::newRow("first group of four") << "1234,567" << true << "1234567"
                                         << "" << false << true;
    QTest::newRow("short last group") << "1,23" << true << "123"
                                      << "" << false << true;
    QTest::newRow("short group before point") << "1,23.5" << true << "123"
                                              << "5" << false << true;
    QTest::newRow("leading separator") << ",123" << true << "123"
                                       << "" << false << true;
    // A sign or a point alone, and even an empty text, scans as ok without digits, so a caller who
    // needs a number has to ask hasDigits as well.
    QTest::newRow("lone sign") << "+" << true << ""
                               << "" << true << false;
    QTest::newRow("lone point") << "." << true << ""
                                << "" << true << false;
    // Digits after the point are enough for hasDigits; the integer part stays empty and no 0 is
    // filled in.
    QTest::newRow("leading point") << ".5" << true << ""
                                   << "5" << true << true;
    QTest::newRow("empty") << "" << true << ""
                           << "" << true << false;
    // From here on the scan is refused. The last four columns are fillers in these rows, because
    // scan() returns before it reads them.
    QTest::newRow("separator after point") << "1.2,3" << false << ""
                                           << "" << true << false;
    QTest::newRow("two points") << "1.2.3" << false << ""
                                << "" << true << false;
    QTest::newRow("blank inside") << "1 2" << false << ""
                                  << "" << true << false;
    // The scanner does not trim, so a caller has to remove surrounding blanks first.
    QTest::newRow("surrounding blank") << " 12" << false << ""
                                       << "" << true << false;
    QTest::newRow("full-width digit") << "１" << false << ""
                                      << "" << true << false;
    QTest::newRow("sign after digits") << "1-" << false << ""
                                       << "" << true << false;
    QTest::newRow("exponent without the mode") << "1e5" << false << ""
                                               << "" << true << false;
}

void tst_NumberText::scan()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    NumberText number;
    // After a refused scan the contents of number are not looked at; the test ends there.
    QCOMPARE(Wg::scanNumberText(text, number), ok);
    if (!ok)
        return;
    // QTEST compares with the current row's column of that name, so these columns need no QFETCH.
    QTEST(number.qsInt, "intDigits");
    QTEST(number.qsFrac, "fracDigits");
    QTEST(number.wellGrouped(), "wellGrouped");
    QTEST(number.hasDigits(), "hasDigits");
}

// The flags travel as int, a type Qt Test can store without registration, and are cast back in the
// test.
void tst_NumberText::integerAndExponentModes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("ok");
    QTest::newRow("integer refuses a point") << "12.0" << int(Wg::NumberScan_Integer) << false;
    QTest::newRow("integer takes groups") << "-12,000" << int(Wg::NumberScan_Integer) << true;
    QTest::newRow("exponent") << "1.5e-3" << int(Wg::NumberScan_Exponent) << true;
    // The point needs no digits after it when there are some before it.
    QTest::newRow("exponent after the point") << "5.e3" << int(Wg::NumberScan_Exponent) << true;
    QTest::newRow("exponent without digits") << "1e" << int(Wg::NumberScan_Exponent) << false;
    QTest::newRow("exponent with a lone sign") << "1e+" << int(Wg::NumberScan_Exponent) << false;
    // The mantissa needs at least one digit; the exponent's own digits do not make up for it.
    QTest::newRow("exponent without mantissa") << "e5" << int(Wg::NumberScan_Exponent) << false;
    // The exponent itself is a whole number, so a point after the e is refused.
    QTest::newRow("exponent with a point") << "1e5.0" << int(Wg::NumberScan_Exponent) << false;
}

void tst_NumberText::integerAndExponentModes()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    NumberText number;
    // The int goes through the enum first, since the flags type is built from enum values.
    QTEST(Wg::scanNumberText(text, number, Wg::NumberScanFlags(Wg::ENumberScanFlag(flags))), "ok");
}

// Both forms lose the separators and a plus sign. Beyond that plain() tidies the number, while
// joined() keeps the minus and the point as they were typed.
void tst_NumberText::plainAndJoined_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("joined");
    QTest::newRow("grouped") << "1,234.50"
                             << "1234.50"
                             << "1234.50";
    // plain() drops the minus of a zero, joined() keeps it.
    QTest::newRow("negative zero") << "-0.00"
                                   << "0.00"
                                   << "-0.00";
    QTest::newRow("plus sign") << "+7"
                               << "7"
                               << "7";
    QTest::newRow("trailing point") << "5."
                                    << "5"
                                    << "5.";
    // plain() puts a 0 before a bare point, so "-.5" becomes "-0.5", while joined() adds no digit.
    QTest::newRow("leading point") << "-.5"
                                   << "-0.5"
                                   << "-.5";
    // Leading zeros survive in both forms, so neither may be taken as the shortest way to write
    // the number.
    QTest::newRow("leading zeros") << "007"
                                   << "007"
                                   << "007";
}

void tst_NumberText::plainAndJoined()
{
    QFETCH(QString, text);
    NumberText number;
    QVERIFY(Wg::scanNumberText(text, number));
    QTEST(number.plain(), "plain");
    QTEST(number.joined(), "joined");
}

void tst_NumberText::groupThousands()
{
    // Groups are counted from the right: the seven digits split into 1, 234 and 567. Exactly three
    // digits get no leading separator, and an empty text stays empty.
    QCOMPARE(Wg::groupThousands(QStringLiteral("1234567")), QStringLiteral("1,234,567"));
    QCOMPARE(Wg::groupThousands(QStringLiteral("123")), QStringLiteral("123"));
    QCOMPARE(Wg::groupThousands(QString()), QString());
}

QTEST_APPLESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
