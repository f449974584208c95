/*
 * Checks the delegate that edits one time of day in a table cell. TimeRow shows a table whose
 * delegate stores 09:30:00 and whose cell text can be chosen separately; the tests open the
 * editor, step a section with the arrow keys, and commit with Enter or by moving the focus. They
 * then compare the cell text, the delegate's time and the number of editingFinished signals. A
 * last test uses the delegate without a table.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include "BaseUtils/CSingletonT.h"
#include "ParamTables/Delegates/CTimePointDelegate.h"
#include "ThemeStore/CUiResource.h"
#include "common/DelegateHost.h"

using Wg::CTimePointDelegate;

namespace {

// Returns a reference to a font the resource singleton holds, so pKey must name a font that exists
// there.
const QFont &themeFont(const char *pKey)
{
    return *Wg::CSingletonT<Wg::CUiResource>::instance()->getFont(QLatin1String(pKey));
}

// A start-time row in a shown table, starting at 09:30:00.
struct TimeRow
{
    // The cell text does not touch the stored time, which stays 09:30:00. A test can therefore
    // make the two differ and see which one the editor takes.
    explicit TimeRow(const QString &qsCell = QStringLiteral("09:30:00"))
        : delegate(new CTimePointDelegate(nullptr, 11, QTime(9, 30, 0)))
        , finished(delegate, &CTimePointDelegate::editingFinished)
    {
        host.show(delegate, qsCell);
    }

    QTimeEdit *open() { return qobject_cast<QTimeEdit *>(host.openEditor()); }

    WgTest::CDelegateHost host;
    CTimePointDelegate *delegate;
    QSignalSpy finished;
};

} // namespace

class TestCTimePointDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void editorShowsTheTime();
    void steppingAndEnterCommitOnce();
    void focusLossCommits();
    void editorFollowsTheCellText_data();
    void editorFollowsTheCellText();
    void editorFont();
    void noParseHooks();
};

void TestCTimePointDelegate::editorShowsTheTime()
{
    TimeRow row;
    QTimeEdit *pEdit = row.open();
    QVERIFY(pEdit);
    QCOMPARE(pEdit->displayFormat(), QStringLiteral("hh:mm:ss"));
    QCOMPARE(pEdit->time(), QTime(9, 30, 0));
    QCOMPARE(pEdit->text(), QStringLiteral("09:30:00"));
}

void TestCTimePointDelegate::steppingAndEnterCommitOnce()
{
    TimeRow row;
    QTimeEdit *pEdit = row.open();
    QVERIFY(pEdit);
    pEdit->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(pEdit, Qt::Key_Up);
    QTest::keyClick(pEdit, Qt::Key_Up);
    // Two steps from 9 give 11 in the editor. The cell is compared only after Enter.
    QCOMPARE(pEdit->time(), QTime(11, 30, 0));
    QTest::keyClick(pEdit, Qt::Key_Return);
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), QStringLiteral("11:30:00"));
    QCOMPARE(row.delegate->time(), QTime(11, 30, 0));
    // Gives a late second signal time to arrive, so that the count of one covers the closing of
    // the editor too.
    QTest::qWait(20);
    QCOMPARE(row.finished.count(), 1);
    QCOMPARE(row.finished.first().at(0).toInt(), 11);
}

void TestCTimePointDelegate::focusLossCommits()
{
    TimeRow row;
    QTimeEdit *pEdit = row.open();
    QVERIFY(pEdit);
    pEdit->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(pEdit, Qt::Key_Down);
    row.host.other->setFocus();
    QTRY_VERIFY(!row.host.editor());
    // One step down in the minute section takes 09:30 to 09:29 and leaves the hour alone.
    QCOMPARE(row.host.text(), QStringLiteral("09:29:00"));
    QCOMPARE(row.finished.count(), 1);
}

void TestCTimePointDelegate::editorFollowsTheCellText_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QTime>("shown");
    // A text the owner wrote without the stored time is what the user edits.
    QTest::newRow("owner's time") << "14:05:30" << QTime(14, 5, 30);
    // An empty text and an hour of 25 yield no time, so the editor falls back to the stored one.
    QTest::newRow("no time in the cell") << "" << QTime(9, 30, 0);
    QTest::newRow("no valid time") << "25:00:00" << QTime(9, 30, 0);
}

void TestCTimePointDelegate::editorFollowsTheCellText()
{
    QFETCH(QString, cell);
    QFETCH(QTime, shown);
    TimeRow row(cell);
    QTimeEdit *pEdit = row.open();
    QVERIFY(pEdit);
    QCOMPARE(pEdit->time(), shown);
}

void TestCTimePointDelegate::editorFont()
{
    TimeRow row;
    QTimeEdit *pScaled = row.open();
    QVERIFY(pScaled);
    QCOMPARE(pScaled->font(), themeFont("fnt_default_normal"));
    // Escape closes the first editor, so the changed setting is seen by a newly opened one.
    QTest::keyClick(pScaled, Qt::Key_Escape);
    QTRY_VERIFY(!row.host.editor());

    row.delegate->setIsFontScale(false);
    QTimeEdit *pFixed = row.open();
    QVERIFY(pFixed);
    QCOMPARE(pFixed->font(), themeFont("fnt_default_normal_fix"));
}

void TestCTimePointDelegate::noParseHooks()
{
    CTimePointDelegate delegate(nullptr, 11, QTime(9, 30, 0));
    Wg::CMultiParamsTableItem *pItem = &delegate;
    // Through the base interface the delegate gives neutral values even for a text that is a valid
    // time. Readers of the row have to ask time() instead.
    QCOMPARE(pItem->toString(QStringLiteral("09:30:00")), QString());
    QCOMPARE(pItem->toInt(QStringLiteral("09:30:00")), 0);
    delegate.setTime(QTime(13, 0, 0));
    QCOMPARE(delegate.time(), QTime(13, 0, 0));
}

QTEST_MAIN(TestCTimePointDelegate)
#include "tst_ctimepointdelegate.moc"
