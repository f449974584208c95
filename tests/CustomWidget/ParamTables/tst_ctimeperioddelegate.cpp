/*
 * Checks the delegate that edits a trading period, either as a start and end time or as a number
 * of seconds. The first tests call its converters on a bare delegate: numbers go to text through
 * fromElapse and fromRangeInt, which also store what they were given, and text goes back through
 * toElapse and toRangeInt, whose result depends on the range type set. The later tests put the
 * delegate in a shown table through PeriodRow, open its editor, drive it with keys, clicks and
 * focus changes, and compare the cell text with the values left in the delegate.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CPushButton.h"
#include "ParamTables/Delegates/CTimePeriodDelegate.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "common/DelegateHost.h"

using Wg::CTimePeriodDelegate;

namespace {

// Joins the time to today's date in local time and gives epoch seconds as int, the form
// fromRangeInt takes. The date is read on each call, so two results belong together only when both
// calls fall on the same day.
int todayAt(const QTime &time)
{
    return static_cast<int>(QDateTime(QDate::currentDate(), time).toSecsSinceEpoch());
}

// A trading-period row in a shown table.
struct PeriodRow
{
    // The spy is built from delegate, so delegate must stay declared before finished: members are
    // initialised in declaration order, whatever order this list has.
    PeriodRow()
        : delegate(new CTimePeriodDelegate(nullptr, 21))
        , finished(delegate, &CTimePeriodDelegate::editingFinished)
    {
    }

    void show(const QString &qsCell) { host.show(delegate, qsCell); }
    Wg::CTimePeriodWidget *open()
    {
        // Null when no editor opened or when it is of another class, so callers check the pointer
        // before they use it.
        return qobject_cast<Wg::CTimePeriodWidget *>(host.openEditor());
    }

    WgTest::CDelegateHost host;
    CTimePeriodDelegate *delegate;
    QSignalSpy finished;
};

} // namespace

class TestCTimePeriodDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void startsAsAnEmptyPeriod();
    void fromElapse_data();
    void fromElapse();
    void fromRangeInt();
    void fromRangeIntWithoutValidTimes_data();
    void fromRangeIntWithoutValidTimes();
    void toElapse_data();
    void toElapse();
    void toRangeIntPeriods_data();
    void toRangeIntPeriods();
    void toRangeIntOfSeconds();
    void tableHooks();
    void editPeriod();
    void editSeconds();
    void editorSwitchChangesTheRowType();
    void editorFont();
};

// A new delegate is of the start/end type with both times null, yet it already holds 1 second for
// the other type.
void TestCTimePeriodDelegate::startsAsAnEmptyPeriod()
{
    CTimePeriodDelegate delegate(nullptr, 21);
    QCOMPARE(delegate.timeRangeType(), Wg::WgTimeRange_StartEnd);
    QCOMPARE(delegate.elapse(), 1);
    QVERIFY(delegate.startTime().isNull());
    QVERIFY(delegate.endTime().isNull());
}

void TestCTimePeriodDelegate::fromElapse_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("half a minute") << 30 << "30 秒";
    // Five digits show that no thousands separator gets in, which would keep the text from reading
    // back as a plain number.
    QTest::newRow("a day, no grouping") << 86400 << "86400 秒";
    QTest::newRow("zero") << 0 << "0 秒";
}

void TestCTimePeriodDelegate::fromElapse()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    CTimePeriodDelegate delegate(nullptr, 21);
    QCOMPARE(delegate.fromElapse(seconds), text);
    // The seconds are stored although the delegate is still of the start/end type. Only reading
    // text back depends on the type, which is why it is switched before toElapse.
    QCOMPARE(delegate.elapse(), seconds);
    // Read back in seconds mode.
    delegate.setTimeRangeType(Wg::WgTimeRange_Elapse);
    QCOMPARE(delegate.toElapse(text), seconds);
}

void TestCTimePeriodDelegate::fromRangeInt()
{
    CTimePeriodDelegate delegate(nullptr, 21);
    const int nStart = todayAt(QTime(9, 30, 0));
    const int nEnd = todayAt(QTime(11, 30, 0));
    QCOMPARE(delegate.fromRangeInt(nStart, nEnd), QStringLiteral("09:30:00 - 11:30:00"));
    QCOMPARE(delegate.startTime().toSecsSinceEpoch(), nStart);
    QCOMPARE(delegate.endTime().toSecsSinceEpoch(), nEnd);
}

// One bad time is enough: each row pairs a negative value with a valid one, and the valid one is
// dropped too.
void TestCTimePeriodDelegate::fromRangeIntWithoutValidTimes_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("no start") << -1 << todayAt(QTime(11, 30, 0));
    QTest::newRow("negative end") << todayAt(QTime(9, 30, 0)) << -100;
}

void TestCTimePeriodDelegate::fromRangeIntWithoutValidTimes()
{
    QFETCH(int, start);
    QFETCH(int, end);
    CTimePeriodDelegate delegate(nullptr, 21);
    // The window is widened by a second on both sides, so the clock may tick between the calls and
    // fractions of a second cannot fail the check.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString qsText = delegate.fromRangeInt(start, end);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // The current time twice.
    QCOMPARE(delegate.startTime(), delegate.endTime());
    QVERIFY(delegate.startTime() >= before && delegate.startTime() <= after);
    // The expected text is built from the stored time rather than from the clock, which may have
    // moved on since.
    const QString qsNow = delegate.startTime().toString(QStringLiteral("hh:mm:ss"));
    QCOMPARE(qsText, qsNow + QStringLiteral(" - ") + qsNow);
}

// Type 0 parses the text and accepts exactly two parts, a number and the unit. Type 1 ignores the
// text and returns what is stored.
void TestCTimePeriodDelegate::toElapse_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("seconds text") << 0 << "30 秒" << 30;
    QTest::newRow("extra spaces skipped") << 0 << "  45   秒 " << 45;
    QTest::newRow("number alone") << 0 << "30" << 0;
    QTest::newRow("three parts") << 0 << "30 秒 整" << 0;
    QTest::newRow("no number") << 0 << "abc 秒" << 0;
    QTest::newRow("period text") << 0 << "09:30:00 - 11:30:00" << 0;
    QTest::newRow("period type keeps stored") << 1 << "30 秒" << 120;
}

void TestCTimePeriodDelegate::toElapse()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, seconds);
    CTimePeriodDelegate delegate(nullptr, 21);
    // Stores 120 first, so a result of 0 shows that the text was parsed and rejected, and 120 that
    // the stored value was returned.
    delegate.fromElapse(120);
    delegate.setTimeRangeType(static_cast<Wg::EWgTimeRangeType>(type));
    QCOMPARE(delegate.toElapse(text), seconds);
}

// The stored flag tells whether the delegate is given the period before it reads the text. Without
// it the times are null and the text alone has to yield today's date and the step over midnight.
void TestCTimePeriodDelegate::toRangeIntPeriods_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("morning session")
        << true << QTime(9, 30) << QTime(11, 30) << "09:30:00 - 11:30:00" << 7200;
    QTest::newRow("night session across midnight")
        << true << QTime(21, 0) << QTime(2, 30) << "21:00:00 - 02:30:00" << 5 * 3600 + 1800;
    // Rows written as text only (never given a period) read the same way.
    QTest::newRow("text only") << false << QTime(13, 0) << QTime(15, 0) << "13:00:00 - 15:00:00"
                               << 7200;
    QTest::newRow("text only across midnight")
        << false << QTime(22, 0) << QTime(2, 0) << "22:00:00 - 02:00:00" << 4 * 3600;
    QTest::newRow("no spaces") << false << QTime(9, 0) << QTime(10, 0) << "09:00:00-10:00:00"
                               << 3600;
}

void TestCTimePeriodDelegate::toRangeIntPeriods()
{
    QFETCH(bool, stored);
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(QString, text);
    QFETCH(int, length);
    CTimePeriodDelegate delegate(nullptr, 21);
    if (stored) {
        // An end earlier than the start belongs to the next day. For 21:00 to 02:30 a day of 86400
        // seconds is added, which leaves a length of 19800, or five and a half hours.
        const int nEnd = todayAt(end) + (end < start ? 86400 : 0);
        QCOMPARE(delegate.fromRangeInt(todayAt(start), nEnd), text);
    }
    const QPair<int, int> range = delegate.toRangeInt(text);
    QCOMPARE(range.first, todayAt(start));
    QCOMPARE(range.second - range.first, length);
}

void TestCTimePeriodDelegate::toRangeIntOfSeconds()
{
    CTimePeriodDelegate delegate(nullptr, 21);
    // A period needs exactly two times: one or three give the pair 0, 0. When there are two and
    // the second cannot be read, only that side becomes -1.
    QCOMPARE(delegate.toRangeInt(QStringLiteral("09:30:00")), qMakePair(0, 0));
    QCOMPARE(delegate.toRangeInt(QStringLiteral("09:00:00 - 10:00:00 - 11:00:00")),
             qMakePair(0, 0));
    // A time that does not read is no time.
    QCOMPARE(delegate.toRangeInt(QStringLiteral("09:30:00 - 2x:00:00")).second, -1);

    // With the seconds type the range starts now and ends the given number of seconds later. The
    // bare "30" counts here, while toElapse gives 0 for the same text.
    delegate.setTimeRangeType(Wg::WgTimeRange_Elapse);
    const int nNow = static_cast<int>(QDateTime::currentSecsSinceEpoch());
    for (const QString &qsText : { QStringLiteral("30 秒"), QStringLiteral("30") }) {
        const QPair<int, int> range = delegate.toRangeInt(qsText);
        // Two seconds of slack cover the time between reading the clock here and inside the
        // delegate. The length is exact, as both ends come from one call.
        QVERIFY(qAbs(range.first - nNow) <= 2);
        QCOMPARE(range.second - range.first, 30);
    }
}

void TestCTimePeriodDelegate::tableHooks()
{
    CTimePeriodDelegate delegate(nullptr, 21);
    // The same object and text give different ranges through the base pointer and through the
    // delegate, so the static type of the pointer decides which toRangeInt runs.
    Wg::CMultiParamsTableItem *pItem = &delegate;
    const QString qsText = QStringLiteral("09:30:00 - 11:30:00");
    // The table's range reader sees no range; the text reader the text.
    QCOMPARE(pItem->toRangeInt(qsText), qMakePair(0, 0));
    QCOMPARE(pItem->toString(qsText), qsText);
    QVERIFY(delegate.toRangeInt(qsText) != qMakePair(0, 0));
}

void TestCTimePeriodDelegate::editPeriod()
{
    PeriodRow row;
    const QString qsText
        = row.delegate->fromRangeInt(todayAt(QTime(9, 30)), todayAt(QTime(11, 30)));
    row.show(qsText);
    Wg::CTimePeriodWidget *pEditor = row.open();
    QVERIFY(pEditor);
    QCOMPARE(pEditor->id(), 21);
    QCOMPARE(pEditor->timeRangeType(), Wg::WgTimeRange_StartEnd);
    QCOMPARE(pEditor->startTime(), QTime(9, 30));
    QCOMPARE(pEditor->endTime(), QTime(11, 30));

    QTimeEdit *pEnd = pEditor->endEdit();
    pEnd->setFocus();
    pEnd->setCurrentSection(QDateTimeEdit::HourSection);
    // One step up in the hour section turns 11:30 into 12:30. Moving the focus to the other widget
    // then commits it.
    QTest::keyClick(pEnd, Qt::Key_Up);
    row.host.other->setFocus();
    // The editor goes away through the event loop, so the check is retried instead of made once.
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), QStringLiteral("09:30:00 - 12:30:00"));
    QCOMPARE(row.delegate->endTime().time(), QTime(12, 30));
    QCOMPARE(row.delegate->startTime().time(), QTime(9, 30));
    // Asks for at least one signal, not for exactly one. Its first argument is the id given to the
    // constructor.
    QVERIFY(!row.finished.isEmpty());
    QCOMPARE(row.finished.first().at(0).toInt(), 21);
}

void TestCTimePeriodDelegate::editSeconds()
{
    PeriodRow row;
    row.delegate->setTimeRangeType(Wg::WgTimeRange_Elapse);
    row.show(row.delegate->fromElapse(30));
    Wg::CTimePeriodWidget *pEditor = row.open();
    QVERIFY(pEditor);
    QCOMPARE(pEditor->timeRangeType(), Wg::WgTimeRange_Elapse);
    Wg::CLineEdit *pSeconds = pEditor->secondsEdit();
    QCOMPARE(pSeconds->text(), QStringLiteral("30"));

    pSeconds->setFocus();
    // Without the selection the typed digits would join the "30" already in the field.
    pSeconds->selectAll();
    QTest::keyClicks(pSeconds, QStringLiteral("45"));
    QTest::keyClick(pSeconds, Qt::Key_Return);
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), QStringLiteral("45 秒"));
    QCOMPARE(row.delegate->elapse(), 45);
    QVERIFY(!row.finished.isEmpty());
}

void TestCTimePeriodDelegate::editorSwitchChangesTheRowType()
{
    PeriodRow row;
    // Stores 600 seconds behind a row that shows a period. fromRangeInt leaves them alone, so they
    // are what the switched editor has to show.
    row.delegate->fromElapse(600);
    row.show(row.delegate->fromRangeInt(todayAt(QTime(9, 30)), todayAt(QTime(11, 30))));
    Wg::CTimePeriodWidget *pEditor = row.open();
    QVERIFY(pEditor);
    QTest::mouseClick(pEditor->toggleButton(), Qt::LeftButton);
    // The type changes with the click itself, while the cell text follows only when the editor
    // commits on losing focus.
    QCOMPARE(row.delegate->timeRangeType(), Wg::WgTimeRange_Elapse);
    row.host.other->setFocus();
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.text(), QStringLiteral("600 秒"));
}

void TestCTimePeriodDelegate::editorFont()
{
    PeriodRow row;
    row.show(QString());
    Wg::CTimePeriodWidget *pScaled = row.open();
    QVERIFY(pScaled);
    QCOMPARE(pScaled->fontKey(), QStringLiteral("fnt_default_normal"));
    QTest::keyClick(pScaled, Qt::Key_Escape);
    QTRY_VERIFY(!row.host.editor());

    // Set while no editor is open, so the next editor is the one that must take the fixed font
    // key.
    row.delegate->setIsFontScale(false);
    Wg::CTimePeriodWidget *pFixed = row.open();
    QVERIFY(pFixed);
    QCOMPARE(pFixed->fontKey(), QStringLiteral("fnt_default_normal_fix"));
}

// Generates main(). The .moc include after it is needed because the Q_OBJECT class is defined in
// this source file; without it the program would not link.
QTEST_MAIN(TestCTimePeriodDelegate)
#include "tst_ctimeperioddelegate.moc"
