#include "ParamTables/Delegates/CTimePeriodDelegate.h"

#include <QCoreApplication>
#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStringList>

#include "FormatKit/NumberFormat.h"
#include "FormatKit/TimeFormat.h"
#include "ParamTables/ParamTableText.h"

namespace Wg {

namespace {

const QString kPeriodJoin = QStringLiteral(" - ");

QString periodText(const QTime &start, const QTime &end)
{
    return start.toString(ParamTableText::timeFormat()) + kPeriodJoin
        + end.toString(ParamTableText::timeFormat());
}

QString elapseText(int nSeconds)
{
    return QCoreApplication::translate("Wg::CTimePeriodDelegate", "%1 秒")
        .arg(formatIntNumber(nSeconds, 0, {}));
}

// Sets the time of day of a stored date-time; a null one is placed on today.
void setTimeOfDay(QDateTime &dateTime, const QTime &time)
{
    if (!dateTime.date().isValid())
        dateTime.setDate(currentDate());
    dateTime.setTime(time);
}

int toIntSeconds(qint64 nSeconds)
{
    return static_cast<int>(qBound<qint64>(kNoTime, nSeconds, INT_MAX));
}

} // namespace

CTimePeriodDelegate::CTimePeriodDelegate(QObject *pParent, int nId)
    : CMultiParamsTableItem(pParent, nId)
{
}

CTimePeriodDelegate::~CTimePeriodDelegate() = default;

QWidget *CTimePeriodDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    auto *pWidget = new CTimePeriodWidget(getId(), pParent);
    pWidget->setFontKey(isFontScale() ? QStringLiteral("fnt_default_normal")
                                      : QStringLiteral("fnt_default_normal_fix"));
    pWidget->setTimeRangeType(timeRangeType());
    pWidget->setElapse(m_nElapse);
    pWidget->setStartTime(m_dtStart.time());
    pWidget->setEndTime(m_dtEnd.time());

    connect(pWidget, &CTimePeriodWidget::sigEditingFinished, this,
            &CTimePeriodDelegate::slotEditingFinished);
    connect(pWidget, &CTimePeriodWidget::changeRangeType, this,
            &CTimePeriodDelegate::rangeTypeChanged);
    connect(pWidget, &CTimePeriodWidget::commitData, this, &CTimePeriodDelegate::commitData);
    connect(pWidget, &CTimePeriodWidget::closeEditor, this, &CTimePeriodDelegate::closeEditor);
    return pWidget;
}

void CTimePeriodDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pWidget = qobject_cast<CTimePeriodWidget *>(pEditor);
    if (!pWidget)
        return;
    if (m_nRangeType != WgTimeRange_Elapse) {
        pWidget->setStartTime(m_dtStart.time());
        pWidget->setEndTime(m_dtEnd.time());
    } else {
        pWidget->setElapse(const_cast<CTimePeriodDelegate *>(this)->toElapse(
            index.data(Qt::DisplayRole).toString()));
    }
}

void CTimePeriodDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                       const QModelIndex &index) const
{
    auto *pWidget = qobject_cast<CTimePeriodWidget *>(pEditor);
    if (!pWidget || !pModel)
        return;
    m_nElapse = pWidget->elapse();
    setTimeOfDay(m_dtStart, pWidget->startTime());
    setTimeOfDay(m_dtEnd, pWidget->endTime());
    const QString qsText = m_nRangeType != WgTimeRange_Elapse
        ? periodText(m_dtStart.time(), m_dtEnd.time())
        : elapseText(m_nElapse);
    pModel->setData(index, qsText, Qt::EditRole);
}

QString CTimePeriodDelegate::fromElapse(int nSeconds)
{
    m_nElapse = nSeconds;
    return elapseText(nSeconds);
}

QString CTimePeriodDelegate::fromRangeInt(int nStart, int nEnd)
{
    m_dtStart = secondToQDateTime(nStart);
    m_dtEnd = secondToQDateTime(nEnd);
    if (!m_dtStart.isValid() || !m_dtEnd.isValid()) {
        m_dtStart = dateTime();
        m_dtEnd = m_dtStart;
    }
    return periodText(m_dtStart.time(), m_dtEnd.time());
}

int CTimePeriodDelegate::toElapse(QString qsText)
{
    if (m_nRangeType == WgTimeRange_StartEnd)
        return m_nElapse;
    const QStringList parts = qsText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return 0;
    return parts.first().toInt();
}

QPair<int, int> CTimePeriodDelegate::toRangeInt(QString qsText)
{
    if (m_nRangeType != WgTimeRange_Elapse) {
        const QStringList parts = qsText.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            return qMakePair(0, 0);
        const QTime start = QTime::fromString(parts.at(0).trimmed(), ParamTableText::timeFormat());
        const QTime end = QTime::fromString(parts.at(1).trimmed(), ParamTableText::timeFormat());
        // The stored ends place the period on its days. Without them (a row
        // only written as text) the text's own times do, so a period across
        // midnight still ends after it starts.
        QDateTime placeStart = m_dtStart;
        QDateTime placeEnd = m_dtEnd;
        if (!placeStart.isValid() || !placeEnd.isValid()) {
            placeStart = QDateTime(currentDate(), start.isValid() ? start : QTime(0, 0));
            placeEnd = QDateTime(currentDate(), end.isValid() ? end : QTime(0, 0));
        }
        QPair<QDateTime, QDateTime> period = curTimeRangeQDateTime(placeStart, placeEnd);
        period.first.setTime(start);
        period.second.setTime(end);
        // QDateTime takes an unreadable time as midnight; it is no time.
        return qMakePair(start.isValid() ? toIntSeconds(qDateTimeToSecond(period.first)) : -1,
                         end.isValid() ? toIntSeconds(qDateTimeToSecond(period.second)) : -1);
    }
    const QStringList parts = qsText.split(QLatin1Char(' '));
    const int nSeconds = (parts.size() >= 2 ? parts.first() : qsText).toInt();
    const QDateTime now = dateTime();
    const QPair<qint64, qint64> period = curTimeRangeInt(now, now.addSecs(nSeconds));
    return qMakePair(toIntSeconds(period.first), toIntSeconds(period.second));
}

QString CTimePeriodDelegate::toString(QString qsText)
{
    return qsText;
}

void CTimePeriodDelegate::slotEditingFinished()
{
    emit editingFinished(getId());
}

void CTimePeriodDelegate::rangeTypeChanged(int nType)
{
    m_nRangeType = nType;
}

} // namespace Wg
