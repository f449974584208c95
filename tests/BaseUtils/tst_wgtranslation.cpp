/*
 * Checks the language switch through the text that QCoreApplication::translate() returns. The
 * installed translator outlives a single test function, so a test that looks at the title installs
 * its language first.
 */
#include <QtTest>

#include <QCoreApplication>

#include "BaseUtils/WgTranslation.h"

// The shipped English translation goes in front of the Chinese source texts
// and comes off again; a language without translation is refused.
class tst_WgTranslation : public QObject
{
    Q_OBJECT

private:
    // The Chinese source text is itself the lookup key, so it also comes back when no translation
    // applies.
    static QString dialogTitle()
    {
        return QCoreApplication::translate("Wg::CReservedMessageDialog", "系统预留信息");
    }

private slots:
    void englishIsShipped()
    {
        QVERIFY(Wg::availableTranslations().contains(QStringLiteral("en")));
        QVERIFY(Wg::availableTranslations().contains(QStringLiteral("zh")));
    }

    void switchesLanguage_data()
    {
        // Row order matters: the third row goes back to English after Chinese, and shows that
        // en_GB gets the same texts as en_US.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_US"
                                 << "System notice";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "系统预留信息";
        QTest::newRow("English again") << "en_GB"
                                       << "System notice";
    }
    void switchesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        const int nBefore = Wg::translationGeneration();
        QVERIFY(Wg::installTranslator(QLocale(locale)));
        // A successful switch raises the counter by exactly one, even in the first row.
        QCOMPARE(Wg::translationGeneration(), nBefore + 1);
        QCOMPARE(dialogTitle(), title);
    }

    void unknownLanguageKeepsTheCurrentOne()
    {
        QVERIFY(Wg::installTranslator(QLocale(QStringLiteral("en_US"))));
        // The refused call must leave the English texts in place.
        QVERIFY(!Wg::installTranslator(QLocale(QStringLiteral("de_DE"))));
        QCOMPARE(dialogTitle(), QStringLiteral("System notice"));
        QVERIFY(Wg::installTranslator(QLocale(QStringLiteral("zh_CN"))));
        QCOMPARE(dialogTitle(), QStringLiteral("系统预留信息"));
    }
};

QTEST_GUILESS_MAIN(tst_WgTranslation)
#include "tst_wgtranslation.moc"
