#include "FormatKit/TimeFormat.h"

#include <QElapsedTimer>

#include <algorithm>

namespace Wg {

namespace {
// 9999-12-31T23:59:59Z: later counts would overflow QDateTime's millisecond
// arithmetic long before they mean anything to a trading day.
constexpr qint64 kLastSecond = 253402300799LL;
constexpr qint64 kSecondsPerDay = 86400;
} // namespace

QDateTime secondToQDateTime(qint64 nSeconds)
{
    if (nSeconds < 0 || nSeconds > kLastSecond)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(nSeconds, Qt::LocalTime);
}

qint64 qDateTimeToSecond(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return kNoTime;
    const qint64 nSeconds = dateTime.toSecsSinceEpoch();
    if (nSeconds < 0 || nSeconds > kLastSecond)
        return kNoTime;
    return nSeconds;
}

QDateTime dateTime()
{
    return QDateTime::currentDateTime();
}

QDate currentDate()
{
    thread_local QDate s_date;
    thread_local QElapsedTimer s_age;
    if (!s_date.isValid() || !s_age.isValid() || s_age.elapsed() >= 1000) {
        s_date = QDate::currentDate();
        s_age.start();
    }
    return s_date;
}

QPair<QDateTime, QDateTime> curTimeRangeQDateTime(const QDateTime &start, const QDateTime &end)
{
    const QDate today = QDate::currentDate();
    const QTime startTime = start.isValid() ? start.time() : QTime(0, 0);
    const QTime endTime = end.isValid() ? end.time() : QTime(0, 0);
    const QDateTime first(today, startTime, Qt::LocalTime);
    QDateTime second(today, endTime, Qt::LocalTime);
    if (second < first)
        second = second.addDays(1);
    if (start.isValid() && end.isValid() && end > start) {
        // In 64 bits, and no further than the last second the library counts,
        // so that ends far apart still give a valid end after the start.
        const qint64 nDays = start.secsTo(end) / kSecondsPerDay;
        const qint64 nRoom = (kLastSecond - second.toSecsSinceEpoch()) / kSecondsPerDay;
        second = second.addDays(std::clamp<qint64>(nDays, 0, std::max<qint64>(0, nRoom)));
    }
    return qMakePair(first, second);
}

QPair<qint64, qint64> curTimeRangeInt(const QDateTime &start, const QDateTime &end)
{
    const QPair<QDateTime, QDateTime> range = curTimeRangeQDateTime(start, end);
    return qMakePair(qDateTimeToSecond(range.first), qDateTimeToSecond(range.second));
}

} // namespace Wg
