/*
 * Tests a row delegate that pairs an on/off box with a time of day. One group of tests opens the
 * row's editor in a shown table, changes it, moves focus away and then compares the cell text with
 * the state and time held by the delegate. The other group calls the conversions on a bare
 * delegate, between text and epoch seconds, with -1 standing for no time. Text and delegate state
 * are checked side by side because the delegate keeps its own copy of both state and time.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include "CoreWidgets/CCheckBox.h"
#include "ParamCells/CCheckTimePointCell.h"
#include "ParamTables/Delegates/CCheckTimePointDelegate.h"
#include "common/DelegateHost.h"

using Wg::CCheckTimePointDelegate;

namespace {

// Puts the time on the current date, since a time text has no date of its own and toInt is
// expected to place it on today.
int todayAt(const QTime &time)
{
    return static_cast<int>(QDateTime(QDate::currentDate(), time).toSecsSinceEpoch());
}

// An optional "stop at" row in a shown table.
struct CheckTimeRow
{
    CheckTimeRow(bool bChecked, const QString &qsCell)
        : delegate(new CCheckTimePointDelegate(nullptr, 41, QStringLiteral("定时停止"), bChecked,
                                               QTime(14, 30, 0)))
        , finished(delegate, &CCheckTimePointDelegate::editingFinished)
    {
        host.show(delegate, qsCell);
    }

    // Null when no editor opened or it is of another type, so callers verify the result before
    // using it.
    Wg::CCheckTimePointCell *open()
    {
        return qobject_cast<Wg::CCheckTimePointCell *>(host.openEditor());
    }

    WgTest::CDelegateHost host;
    // Must stay declared before the spy: members are initialised in declaration order, and the spy
    // connects to this pointer while it is being built.
    CCheckTimePointDelegate *delegate;
    QSignalSpy finished;
};

} // namespace

class TestCCheckTimePointDelegate : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the theme is in place before the first
    // widget is made.
    void initTestCase() { WgTest::resetTheme(); }

    void editorShowsStateAndTime();
    void switchingOffWritesNotInUse();
    void editingTheTimeWritesIt();
    void editorData_data();
    void editorData();
    void fromIntAndToInt();
    void toIntOfNoTime();
    void textHook_data();
    void textHook();
};

void TestCCheckTimePointDelegate::editorShowsStateAndTime()
{
    CheckTimeRow row(true, QStringLiteral("14:30:00"));
    Wg::CCheckTimePointCell *pCell = row.open();
    QVERIFY(pCell);
    QCOMPARE(pCell->id(), 41);
    QCOMPARE(pCell->checkBox()->text(), QStringLiteral("定时停止"));
    QVERIFY(pCell->checked());
    QCOMPARE(pCell->getTime(), QTime(14, 30, 0));
}

void TestCCheckTimePointDelegate::switchingOffWritesNotInUse()
{
    CheckTimeRow row(true, QStringLiteral("14:30:00"));
    Wg::CCheckTimePointCell *pCell = row.open();
    QVERIFY(pCell);
    QTest::mouseClick(pCell->checkBox(), Qt::LeftButton, Qt::NoModifier,
                      pCell->checkBox()->rect().center());
    QVERIFY(!pCell->checked());
    // Taking the focus away is what ends the edit. The editor may go a little later, hence the
    // polling check before the cell is read.
    row.host.other->setFocus();
    QTRY_VERIFY(!row.host.editor());

    QCOMPARE(row.host.text(), QStringLiteral("不启用"));
    QVERIFY(!row.delegate->checked());
    // Switching off resets the stored time to midnight; the earlier 14:30 is not kept.
    QCOMPARE(row.delegate->time().time(), QTime(0, 0, 0));
    QCOMPARE(row.delegate->toInt(row.host.text()), -1);
    // The number of reports is left open here; at least one must come, and the first must carry
    // the row's id.
    QVERIFY(!row.finished.isEmpty());
    QCOMPARE(row.finished.first().at(0).toInt(), 41);

    // Opened again, the row is off.
    pCell = row.open();
    QVERIFY(pCell);
    QVERIFY(!pCell->checked());
}

void TestCCheckTimePointDelegate::editingTheTimeWritesIt()
{
    CheckTimeRow row(true, QStringLiteral("14:30:00"));
    Wg::CCheckTimePointCell *pCell = row.open();
    QVERIFY(pCell);
    QTimeEdit *pEdit = pCell->timeEdit();
    pEdit->setFocus();
    // Key_Up steps the current section, so with minutes selected 14:30 becomes 14:31; on the hour
    // section it would become 15:30.
    pEdit->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(pEdit, Qt::Key_Up);
    row.host.other->setFocus();
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), QStringLiteral("14:31:00"));
    QVERIFY(row.delegate->checked());
    QCOMPARE(row.delegate->time().time(), QTime(14, 31, 0));
}

void TestCCheckTimePointDelegate::editorData_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QTime>("time");
    // The off text clears the box, while the time shown falls back to the delegate's 14:30.
    QTest::newRow("not in use") << "不启用" << false << QTime(14, 30, 0);
    // The table's writer sets only the text: the editor follows it.
    QTest::newRow("owner's time") << "10:15:00" << true << QTime(10, 15, 0);
    // An empty cell says nothing about state or time, so both constructor values remain.
    QTest::newRow("empty cell") << "" << true << QTime(14, 30, 0);
}

void TestCCheckTimePointDelegate::editorData()
{
    QFETCH(QString, cell);
    QFETCH(bool, checked);
    QFETCH(QTime, time);
    CheckTimeRow row(true, cell);
    Wg::CCheckTimePointCell *pCell = row.open();
    QVERIFY(pCell);
    QCOMPARE(pCell->checked(), checked);
    QCOMPARE(pCell->getTime(), time);
}

void TestCCheckTimePointDelegate::fromIntAndToInt()
{
    CCheckTimePointDelegate delegate(nullptr, 41, QStringLiteral("定时"), true, QTime(14, 30));
    const int nSeconds = todayAt(QTime(9, 45, 10));
    // fromInt does more than format: it also stores the time, which the check on time() below
    // relies on.
    const QString qsText = delegate.fromInt(nSeconds);
    QCOMPARE(qsText, QStringLiteral("09:45:10"));
    QCOMPARE(delegate.time().toSecsSinceEpoch(), nSeconds);
    QCOMPARE(delegate.toInt(qsText), nSeconds);
    // "hh:mm" reads too; the read time becomes the stored one.
    QCOMPARE(delegate.toInt(QStringLiteral("10:00")), todayAt(QTime(10, 0)));
    QCOMPARE(delegate.time().time(), QTime(10, 0));

    delegate.setChecked(false);
    // The same text gave nSeconds a moment ago; the off state overrides whatever the text says.
    QCOMPARE(delegate.toInt(qsText), -1);
    QCOMPARE(delegate.fromInt(-1), QString());
}

void TestCCheckTimePointDelegate::toIntOfNoTime()
{
    CCheckTimePointDelegate delegate(nullptr, 41, QStringLiteral("定时"), true, QTime(14, 30));
    QCOMPARE(delegate.toInt(QStringLiteral("下午")), -1);
    QCOMPARE(delegate.toInt(QString()), -1);
    // Neither failed read may disturb the stored time.
    QCOMPARE(delegate.time().time(), QTime(14, 30));
    // The table's int reader is not this parser.
    Wg::CMultiParamsTableItem *pItem = &delegate;
    // The static type picks the function: through the base pointer a valid time text gives 0,
    // while toInt on the delegate gives epoch seconds.
    QCOMPARE(pItem->toInt(QStringLiteral("14:30:00")), 0);
}

void TestCCheckTimePointDelegate::textHook_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on") << true << "14:30:00"
                        << "14:30:00";
    QTest::newRow("off") << false << "14:30:00"
                         << "不启用";
}

void TestCCheckTimePointDelegate::textHook()
{
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    CCheckTimePointDelegate delegate(nullptr, 41, QStringLiteral("定时"), checked, QTime(14, 30));
    Wg::CMultiParamsTableItem *pItem = &delegate;
    // When on, the text passes through unchanged; when off, it is replaced whatever it was.
    QCOMPARE(pItem->toString(text), expected);
}

QTEST_MAIN(TestCCheckTimePointDelegate)
#include "tst_cchecktimepointdelegate.moc"
