/*
 * Checks the escaping of text that goes into a web page, once as markup and once as a quoted
 * script string. The script rows are used in both directions: the text must give the literal, and
 * the literal must give back the text. A last set holds malformed literals, which must be refused.
 */
#include <QtTest>

#include "FormatKit/WebText.h"

using namespace Wg;

class tst_WebText : public QObject
{
    Q_OBJECT

private slots:
    void markupIsEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markup");
        QTest::newRow("plain") << QStringLiteral("停牌公告") << QStringLiteral("停牌公告");
        QTest::newRow("tag") << QStringLiteral("<img src=x onerror=alert(1)>")
                             << QStringLiteral("&lt;img src=x onerror=alert(1)&gt;");
        // Text that already looks escaped is escaped again, so the page shows the four characters
        // as typed. Replacing the ampersand after the angle brackets would instead spoil the
        // entities just made, which the row above would catch.
        QTest::newRow("ampersand first") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
        QTest::newRow("quote") << QStringLiteral("\"a\"") << QStringLiteral("&quot;a&quot;");
    }
    void markupIsEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, markup);
        QCOMPARE(WebText::escapeMarkup(text), markup);
    }

    void scriptLiterals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
        QTest::newRow("quote and backslash")
            << QStringLiteral("a\"b\\c") << QStringLiteral("\"a\\\"b\\\\c\"");
        // The quote in the text gets a backslash, so the string does not end early and the alert
        // stays plain text.
        QTest::newRow("breaking out")
            << QStringLiteral("\"); alert(1); //") << QStringLiteral("\"\\\"); alert(1); //\"");
        QTest::newRow("line breaks")
            << QStringLiteral("a\r\nb\tc") << QStringLiteral("\"a\\r\\nb\\tc\"");
        // Older JavaScript treats U+2028 and U+2029 as line ends, which may not occur inside a
        // quoted string, so they are written as escapes.
        QTest::newRow("line separators")
            << QString(QChar(0x2028)) + QChar(0x2029) << QStringLiteral("\"\\u2028\\u2029\"");
        // An HTML parser ends a script block at the closing tag even inside a string. Escaping the
        // opening angle bracket is enough, so the closing one stays as it is.
        QTest::newRow("end of script") << QStringLiteral("</script><script>x()")
                                       << QStringLiteral("\"\\u003C/script>\\u003Cscript>x()\"");
        QTest::newRow("control") << QString(QChar(0x01)) << QStringLiteral("\"\\u0001\"");
        // Half a surrogate pair has no valid UTF-8 form, so it travels as an escape; the complete
        // pair in the next row is left alone.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QStringLiteral("\"\\uD800\"");
        QTest::newRow("pair kept")
            << QString::fromUcs4(U"\U0001F4C8")
            << QStringLiteral("\"") + QString::fromUcs4(U"\U0001F4C8") + QStringLiteral("\"");
        QTest::newRow("chinese") << QStringLiteral("系统预留信息")
                                 << QStringLiteral("\"系统预留信息\"");
    }
    void scriptLiterals()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QCOMPARE(WebText::toScriptLiteral(text), literal);
        // Starts as the opposite of the expected result, so the check fails if the call never sets
        // it. notALiteral() does the same with true.
        bool bOk = false;
        QCOMPARE(WebText::fromScriptLiteral(literal, &bOk), text);
        QVERIFY(bOk);
    }

    void notALiteral_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::newRow("unquoted") << QStringLiteral("abc");
        QTest::newRow("inner quote") << QStringLiteral("\"a\"b\"");
        QTest::newRow("short escape") << QStringLiteral("\"\\u12\"");
        QTest::newRow("unknown escape") << QStringLiteral("\"\\q\"");
        // A single character must not count as both the opening and the closing quote.
        QTest::newRow("one quote") << QStringLiteral("\"");
    }
    void notALiteral()
    {
        QFETCH(QString, literal);
        bool bOk = true;
        QVERIFY(WebText::fromScriptLiteral(literal, &bOk).isEmpty());
        QVERIFY(!bOk);
    }
};

QTEST_APPLESS_MAIN(tst_WebText)
#include "tst_webtext.moc"
