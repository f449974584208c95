#pragma once

// Conversions between QDateTime and the library's time values: whole seconds
// since 1970-01-01T00:00:00 UTC in 64-bit integers, shown in local time, with
// -1 (kNoTime) for a time that is not set. Only 1970 .. 9999 is representable;
// anything else converts to "not set" both ways.

#include <QDateTime>
#include <QPair>
#include <QtGlobal>

namespace Wg {

constexpr qint64 kNoTime = -1;

// The local date-time of nSeconds; an invalid QDateTime for kNoTime, negative
// counts and counts past the year 9999.
QDateTime secondToQDateTime(qint64 nSeconds);

// Whole seconds of dateTime (milliseconds are cut); kNoTime for an invalid
// date-time or one outside 1970 .. 9999. Reads back what secondToQDateTime gives.
qint64 qDateTimeToSecond(const QDateTime &dateTime);

// The current local date-time.
QDateTime dateTime();

// Today's local date. Reading the local date asks the time-zone database, which
// is slow enough to show when a table builds a thousand time rows, so the answer
// is kept for up to a second (per thread).
QDate currentDate();

// The period of today that runs from the start's time of day to the end's.
// The start is placed on today's date; the end follows it: on the same day, or
// on the next when its time of day is earlier (a period across midnight), plus
// the whole days by which a valid end lies after a valid start, at most up to
// 9999-12-31 (ends further apart are cut there, never invalid or before the
// start). An invalid argument counts as midnight.
QPair<QDateTime, QDateTime> curTimeRangeQDateTime(const QDateTime &start, const QDateTime &end);

// curTimeRangeQDateTime in seconds (qDateTimeToSecond of both ends).
QPair<qint64, qint64> curTimeRangeInt(const QDateTime &start, const QDateTime &end);

} // namespace Wg
