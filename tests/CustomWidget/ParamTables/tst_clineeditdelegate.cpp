/*
 * Tests a free-text row delegate with an optional input pattern. Each shown-table test opens the
 * line editor, types with real key events, ends the edit by key or by loss of focus, and waits for
 * the editor to go before reading the cell. A spy on editingFinished checks that one edit gives
 * one report, carrying the row's id and the final text. The pattern and font tests look at how the
 * editor itself was set up.
 */
#include <QRegExpValidator>
#include <QSignalSpy>
#include <QTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CLineEdit.h"
#include "ParamTables/Delegates/CLineEditDelegate.h"
#include "ThemeStore/CUiResource.h"
#include "common/DelegateHost.h"

using Wg::CLineEditDelegate;

namespace {

// A strategy-name row in a shown table.
struct TextRow
{
    TextRow(const QString &qsRegExp, bool bUse, const QString &qsValue)
        : delegate(new CLineEditDelegate(nullptr, 7, qsRegExp, bUse))
        , finished(delegate, &CLineEditDelegate::editingFinished)
    {
        host.show(delegate, qsValue);
    }

    Wg::CLineEdit *open() { return qobject_cast<Wg::CLineEdit *>(host.openEditor()); }

    WgTest::CDelegateHost host;
    // The spy below connects to this pointer when it is built, so the order of these members
    // matters.
    CLineEditDelegate *delegate;
    QSignalSpy finished;
};

// Replaces the text by key events because setText would bypass the validator and would not count
// as a user's edit.
void retype(Wg::CLineEdit *pEdit, const QString &qsText)
{
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, qsText);
}

} // namespace

class TestCLineEditDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void enterCommitsAndReportsOnce();
    void focusLossCommitsAndReports();
    void eachEditIsReported();
    void regularExpression_data();
    void regularExpression();
    void editorFont();
    void textIsItsOwnValue();
};

void TestCLineEditDelegate::enterCommitsAndReportsOnce()
{
    TextRow row(QString(), false, QStringLiteral("TWAP-1"));
    Wg::CLineEdit *pEdit = row.open();
    QVERIFY(pEdit);
    QCOMPARE(pEdit->getID(), 7);
    QCOMPARE(pEdit->text(), QStringLiteral("TWAP-1"));
    // With the pattern switched off, the editor gets no validator at all.
    QVERIFY(!pEdit->validator());

    retype(pEdit, QStringLiteral("VWAP-2"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), QStringLiteral("VWAP-2"));
    // The closing editor's focus loss is no second end of editing.
    QTest::qWait(20);
    // Return and the loss of focus can each end a line edit, so a second report would turn up
    // during the wait above.
    QCOMPARE(row.finished.count(), 1);
    QCOMPARE(row.finished.first().at(0).toInt(), 7);
    QCOMPARE(row.finished.first().at(1).toString(), QStringLiteral("VWAP-2"));
}

void TestCLineEditDelegate::focusLossCommitsAndReports()
{
    TextRow row(QString(), false, QStringLiteral("a"));
    Wg::CLineEdit *pEdit = row.open();
    QVERIFY(pEdit);
    retype(pEdit, QStringLiteral("b"));
    // No key ends this edit; the change of focus alone must commit the text and report it, again
    // just once.
    row.host.other->setFocus();
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), QStringLiteral("b"));
    QCOMPARE(row.finished.count(), 1);
    QCOMPARE(row.finished.first().at(1).toString(), QStringLiteral("b"));
}

void TestCLineEditDelegate::eachEditIsReported()
{
    TextRow row(QString(), false, QStringLiteral("a"));
    // Each round needs a new editor, as the previous one has closed. Two reports in total show
    // that holding back a double report within one edit does not silence the next edit.
    for (const QString &qsText : { QStringLiteral("b"), QStringLiteral("c") }) {
        Wg::CLineEdit *pEdit = row.open();
        QVERIFY(pEdit);
        retype(pEdit, qsText);
        // Enter on the keypad is a separate key code from Return and must commit as well.
        QTest::keyClick(pEdit, Qt::Key_Enter);
        QTRY_VERIFY(!row.host.editor());
    }
    QCOMPARE(row.finished.count(), 2);
    QCOMPARE(row.finished.at(1).at(1).toString(), QStringLiteral("c"));
    QCOMPARE(row.host.text(), QStringLiteral("c"));
}

void TestCLineEditDelegate::regularExpression_data()
{
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Six-digit security codes.
    QTest::newRow("digits accepted") << true << "600519"
                                     << "600519";
    // Refused letters are dropped one by one and typing goes on: without a and b, 60a05b19 leaves
    // 600519.
    QTest::newRow("letters refused") << true << "60a05b19"
                                     << "600519";
    // The seventh digit no longer fits the pattern, so that keystroke has no effect.
    QTest::newRow("too long cut") << true << "6005190"
                                  << "600519";
    QTest::newRow("pattern unused") << false << "60a0"
                                    << "60a0";
}

void TestCLineEditDelegate::regularExpression()
{
    QFETCH(bool, use);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The lower bound of 0 makes every shorter run of digits, even an empty text, a full match, so
    // typing can pass through them.
    TextRow row(use ? QStringLiteral("[0-9]{0,6}") : QString(), use, QString());
    Wg::CLineEdit *pEdit = row.open();
    QVERIFY(pEdit);
    const auto *pValidator = qobject_cast<const QRegExpValidator *>(pEdit->validator());
    QCOMPARE(pValidator != nullptr, use);
    if (pValidator) {
        // Having the editor as parent ties the validator's life to it, so repeated edits do not
        // pile up validators.
        QCOMPARE(pValidator->parent(), pEdit);
        QCOMPARE(pValidator->regExp().caseSensitivity(), Qt::CaseSensitive);
    }
    QTest::keyClicks(pEdit, typed);
    QCOMPARE(pEdit->text(), shown);
    QTest::keyClick(pEdit, Qt::Key_Return);
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), shown);
}

void TestCLineEditDelegate::editorFont()
{
    TextRow row(QString(), false, QStringLiteral("a"));
    Wg::CLineEdit *pScaled = row.open();
    QVERIFY(pScaled);
    const QString qsScaledKey = pScaled->textFontKey();
    QVERIFY(qsScaledKey != QStringLiteral("fnt_default_normal_fix"));
    // Escape leaves without committing. The first editor must be gone before the next can be
    // opened with the changed font setting.
    QTest::keyClick(pScaled, Qt::Key_Escape);
    QTRY_VERIFY(!row.host.editor());

    row.delegate->setIsFontScale(false);
    Wg::CLineEdit *pFixed = row.open();
    QVERIFY(pFixed);
    QCOMPARE(pFixed->textFontKey(), QStringLiteral("fnt_default_normal_fix"));
}

void TestCLineEditDelegate::textIsItsOwnValue()
{
    CLineEditDelegate delegate(nullptr, 7, QString(), false);
    Wg::CMultiParamsTableItem *pItem = &delegate;
    QCOMPARE(pItem->toString(QStringLiteral("备注 文本")), QStringLiteral("备注 文本"));
    // A text row does not read numbers: even "12" gives 0.
    QCOMPARE(pItem->toInt(QStringLiteral("12")), 0);
}

QTEST_MAIN(TestCLineEditDelegate)
#include "tst_clineeditdelegate.moc"
