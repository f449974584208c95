/*
 * Checks the conversion between QDateTime and whole seconds since the epoch, and the functions
 * that move a start and end onto today's date. A function ending in _data fills a table, and Qt
 * Test then runs the function of the same name without that ending once for each row. The
 * conversion tests fix the countable range as 0 to 253402300799 and expect Wg::kNoTime outside it.
 * The period tests build on that conversion, so a fault there shows up in them as well.
 */
#include <QtTest>

#include <limits>

#include "FormatKit/TimeFormat.h"

// Qt Test finds the tests through the meta-object, so a test has to be a private slot. The class
// is declared in a .cpp file, which is why the generated .moc is included at the end; without it
// the meta-object code is not linked in.
class tst_TimeFormat : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void notSet_data();
    void notSet();
    void invalidOrOutOfRangeDateTime_data();
    void invalidOrOutOfRangeDateTime();
    void millisecondsAreCut();
    void dateTimeIsNow();

    void curTimeRange_data();
    void curTimeRange();
    void curTimeRangeIntKeepsLength_data();
    void curTimeRangeIntKeepsLength();
    void curTimeRangeFarApart_data();
    void curTimeRangeFarApart();
};

void tst_TimeFormat::roundTrip_data()
{
    QTest::addColumn<qint64>("nSeconds");
    QTest::newRow("epoch") << qint64(0);
    QTest::newRow("one second") << qint64(1);
    QTest::newRow("a trading day") << qint64(1700000000);
    QTest::newRow("last 32-bit second") << qint64(2147483647);
    // One more than the largest signed 32-bit value. A conversion that passes through a 32-bit int
    // would go wrong here while still passing the row above.
    QTest::newRow("past 32 bits") << qint64(2147483648LL);
    // This is 9999-12-31 23:59:59 UTC, the upper end of the accepted range. notSet_data() holds
    // the very next second, which must be refused.
    QTest::newRow("last second of 9999") << qint64(253402300799LL);
}

void tst_TimeFormat::roundTrip()
{
    QFETCH(qint64, nSeconds);
    const QDateTime dt = Wg::secondToQDateTime(nSeconds);
    QVERIFY(dt.isValid());
    // Shown in local time, and the same instant as the UTC reading.
    QCOMPARE(dt.timeSpec(), Qt::LocalTime);
    // QDateTime compares instants and ignores the time spec, so this passes in whatever zone the
    // test runs. That is also why the spec needs its own check.
    QCOMPARE(dt.toUTC(), QDateTime::fromSecsSinceEpoch(nSeconds, Qt::UTC));
    QCOMPARE(Wg::qDateTimeToSecond(dt), nSeconds);
}

void tst_TimeFormat::notSet_data()
{
    QTest::addColumn<qint64>("nSeconds");
    QTest::newRow("-1") << Wg::kNoTime;
    QTest::newRow("other negative") << qint64(-86400);
    QTest::newRow("int64 min") << std::numeric_limits<qint64>::min();
    QTest::newRow("after 9999") << qint64(253402300800LL);
    QTest::newRow("int64 max") << std::numeric_limits<qint64>::max();
}

void tst_TimeFormat::notSet()
{
    QFETCH(qint64, nSeconds);
    const QDateTime dt = Wg::secondToQDateTime(nSeconds);
    QVERIFY(!dt.isValid());
    // The way back does not restore the rejected number: -86400 gives an invalid date-time, and
    // that gives kNoTime, not -86400.
    QCOMPARE(Wg::qDateTimeToSecond(dt), Wg::kNoTime);
}

void tst_TimeFormat::invalidOrOutOfRangeDateTime_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::newRow("null") << QDateTime();
    QTest::newRow("invalid date") << QDateTime(QDate(2024, 2, 30), QTime(10, 0));
    // One second before the epoch, so plain arithmetic would give -1. The lower limit applies to
    // the instant, hence the explicit UTC.
    QTest::newRow("before the epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC);
    // Midnight here is second 253402300800, the first one past the range.
    QTest::newRow("year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC);
}

void tst_TimeFormat::invalidOrOutOfRangeDateTime()
{
    QFETCH(QDateTime, dateTime);
    QCOMPARE(Wg::qDateTimeToSecond(dateTime), Wg::kNoTime);
}

void tst_TimeFormat::millisecondsAreCut()
{
    // 1999 ms is 1 second and 999 ms. Rounding would give 2; the rest has to be dropped.
    QCOMPARE(Wg::qDateTimeToSecond(QDateTime::fromMSecsSinceEpoch(1999, Qt::UTC)), qint64(1));
    // A UTC date-time counts the same instant as its local reading.
    const QDateTime utc(QDate(2024, 3, 15), QTime(1, 30), Qt::UTC);
    QCOMPARE(Wg::qDateTimeToSecond(utc), Wg::qDateTimeToSecond(utc.toLocalTime()));
}

void tst_TimeFormat::dateTimeIsNow()
{
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = Wg::dateTime();
    const QDateTime after = QDateTime::currentDateTime();
    // Both bounds are inclusive, since the three clock readings may fall within the same
    // millisecond.
    QVERIFY(before <= now && now <= after);
    QCOMPARE(now.timeSpec(), Qt::LocalTime);
}

void tst_TimeFormat::curTimeRange_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QTime>("firstTime");
    QTest::addColumn<QTime>("secondTime");
    // Days from today to the date expected for the moved end; the moved start is expected on today
    // itself.
    QTest::addColumn<int>("nSecondDayOffset");

    // A fixed day in the past, so a result that keeps the input date instead of moving to today
    // fails.
    const QDate d(2021, 6, 1);
    const QTime t0930(9, 30);
    const QTime t1500(15, 0);
    QTest::newRow("same day") << QDateTime(d, t0930) << QDateTime(d, t1500) << t0930 << t1500 << 0;
    // The end lies 300 days before the start, so its date is of no use and the clock times decide:
    // 15:00 is after 09:30, which puts both on today.
    QTest::newRow("only times count")
        << QDateTime(d, t0930) << QDateTime(d.addDays(-300), t1500) << t0930 << t1500 << 0;
    // Here the end is 20 hours before the start. By clock time 02:00 comes before 22:00, so the
    // end rolls over to tomorrow and the order is kept.
    QTest::newRow("across midnight") << QDateTime(d, QTime(22, 0)) << QDateTime(d, QTime(2, 0))
                                     << QTime(22, 0) << QTime(2, 0) << 1;
    QTest::newRow("empty period") << QDateTime(d, t0930) << QDateTime(d, t0930) << t0930 << t0930
                                  << 0;
    // When the end really is later, the date difference survives: from day 0 at 09:00 to day 2 at
    // 08:00 stays two days apart, though 08:00 is the earlier clock time.
    QTest::newRow("whole days kept")
        << QDateTime(d, QTime(9, 0)) << QDateTime(d.addDays(2), QTime(8, 0)) << QTime(9, 0)
        << QTime(8, 0) << 2;
    QTest::newRow("exactly one day")
        << QDateTime(d, t0930) << QDateTime(d.addDays(1), t0930) << t0930 << t0930 << 1;
    QTest::newRow("null start counts as midnight")
        << QDateTime() << QDateTime(d, t1500) << QTime(0, 0) << t1500 << 0;
    // Midnight is earlier than 09:30, so the missing end becomes 00:00 tomorrow. With a missing
    // start the same reading needs no extra day.
    QTest::newRow("null end counts as midnight")
        << QDateTime(d, t0930) << QDateTime() << t0930 << QTime(0, 0) << 1;
    QTest::newRow("both null") << QDateTime() << QDateTime() << QTime(0, 0) << QTime(0, 0) << 0;
}

void tst_TimeFormat::curTimeRange()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QTime, firstTime);
    QFETCH(QTime, secondTime);
    QFETCH(int, nSecondDayOffset);

    // Read before the calls and compared again after them. If midnight passes in between, the
    // expected dates are ambiguous, so the row is skipped rather than failed.
    const QDate today = QDate::currentDate();
    const QPair<QDateTime, QDateTime> range = Wg::curTimeRangeQDateTime(start, end);
    const QPair<qint64, qint64> seconds = Wg::curTimeRangeInt(start, end);
    if (QDate::currentDate() != today)
        QSKIP("the date changed while the test ran");

    QCOMPARE(range.first.date(), today);
    QCOMPARE(range.first.time(), firstTime);
    QCOMPARE(range.second.date(), today.addDays(nSecondDayOffset));
    QCOMPARE(range.second.time(), secondTime);
    QVERIFY(range.first <= range.second);
    // The integer form has to be the date-time form put through qDateTimeToSecond(), so the two
    // cannot drift apart.
    QCOMPARE(seconds.first, Wg::qDateTimeToSecond(range.first));
    QCOMPARE(seconds.second, Wg::qDateTimeToSecond(range.second));
}

void tst_TimeFormat::curTimeRangeIntKeepsLength_data()
{
    QTest::addColumn<int>("nLength");
    QTest::newRow("zero") << 0;
    QTest::newRow("thirty seconds") << 30;
    QTest::newRow("an hour") << 3600;
    QTest::newRow("three days") << 3 * 86400;
}

void tst_TimeFormat::curTimeRangeIntKeepsLength()
{
    // A period given as elapsed seconds starts now and keeps its length.
    QFETCH(int, nLength);
    // Both ends are built from this one reading and share its milliseconds. Cutting them to whole
    // seconds therefore removes the same fraction twice and leaves the difference exact.
    const QDateTime now = Wg::dateTime();
    const QPair<qint64, qint64> range = Wg::curTimeRangeInt(now, now.addSecs(nLength));
    if (now.date() != QDate::currentDate())
        QSKIP("the date changed while the test ran");
    QCOMPARE(range.first, Wg::qDateTimeToSecond(now));
    QCOMPARE(range.second - range.first, qint64(nLength));
}

void tst_TimeFormat::curTimeRangeFarApart_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    const QTime t(9, 30);
    // Moved to today at full length, this period would end far beyond year 9999, which
    // qDateTimeToSecond() refuses. The end must be held back to a countable second.
    QTest::newRow("year 1 to 9999")
        << QDateTime(QDate(1, 1, 1), t) << QDateTime(QDate(9999, 12, 31), t);
    QTest::newRow("a million years")
        << QDateTime(QDate(-500000, 1, 1), t) << QDateTime(QDate(500000, 1, 1), t);
    // The start is already today, yet 23:59 local time on the last day of 9999 is past the last
    // countable UTC second in zones behind UTC.
    QTest::newRow("now to 9999") << Wg::dateTime() << QDateTime(QDate(9999, 12, 31), QTime(23, 59));
}

void tst_TimeFormat::curTimeRangeFarApart()
{
    // The end stays valid, after the start, and countable in seconds.
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    const QPair<QDateTime, QDateTime> range = Wg::curTimeRangeQDateTime(start, end);
    QVERIFY(range.second.isValid());
    QVERIFY(range.first <= range.second);
    const QPair<qint64, qint64> seconds = Wg::curTimeRangeInt(start, end);
    QVERIFY(seconds.first != Wg::kNoTime && seconds.second != Wg::kNoTime);
    QVERIFY(seconds.first <= seconds.second);
}

// Creates main() without an application object, as nothing here needs a window or a running event
// loop.
QTEST_APPLESS_MAIN(tst_TimeFormat)
#include "tst_timeformat.moc"
