// What a log line may show of an edit's entry: never the text of an edit that
// hides what is typed.

#include <QtTest>

#include <QLineEdit>

#include "CoreWidgets/LogSafeText.h"

class tst_LogSafeText : public QObject
{
    Q_OBJECT

private slots:
    void hiddenEntriesAreNotShown_data();
    void hiddenEntriesAreNotShown();
};

void tst_LogSafeText::hiddenEntriesAreNotShown_data()
{
    QTest::addColumn<int>("echoMode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("normal") << int(QLineEdit::Normal) << true;
    QTest::newRow("password") << int(QLineEdit::Password) << false;
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << false;
    QTest::newRow("password echo on edit") << int(QLineEdit::PasswordEchoOnEdit) << false;
}

void tst_LogSafeText::hiddenEntriesAreNotShown()
{
    QFETCH(int, echoMode);
    QFETCH(bool, shown);
    QLineEdit edit;
    edit.setEchoMode(QLineEdit::EchoMode(echoMode));
    edit.setText(QStringLiteral("123456"));
    const QString qsOwn = Wg::logSafeText(&edit);
    const QString qsGiven = Wg::logSafeText(&edit, QStringLiteral("654321"));
    QCOMPARE(qsOwn == QStringLiteral("123456"), shown);
    QCOMPARE(qsGiven == QStringLiteral("654321"), shown);
    QCOMPARE(qsOwn.contains(QStringLiteral("123456")), shown);
    QVERIFY(!qsOwn.isEmpty());
    // No edit at all: the text is the caller's own.
    QCOMPARE(Wg::logSafeText(nullptr, QStringLiteral("x")), QStringLiteral("x"));
}

QTEST_MAIN(tst_LogSafeText)
#include "tst_logsafetext.moc"
