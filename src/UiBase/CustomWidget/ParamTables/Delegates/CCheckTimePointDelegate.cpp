#include "ParamTables/Delegates/CCheckTimePointDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>

#include "ParamCells/CCheckTimePointCell.h"
#include "FormatKit/TimeFormat.h"
#include "ParamTables/ParamTableText.h"

namespace Wg {

CCheckTimePointDelegate::CCheckTimePointDelegate(QObject *pParent, int nId, QString qsCheckText,
                                                 bool bChecked, QTime time)
    : CMultiParamsTableItem(pParent, nId)
    , m_date(currentDate())
    , m_time(time)
    , m_qsCheckText(qsCheckText)
    , m_bChecked(bChecked)
{
}

CCheckTimePointDelegate::~CCheckTimePointDelegate() = default;

QWidget *CCheckTimePointDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                               const QModelIndex &) const
{
    auto *pCell = new CCheckTimePointCell(getId(), m_qsCheckText, m_bChecked, pParent);
    pCell->setTime(m_time);
    connect(pCell, &CCheckTimePointCell::closeEditor, this, &CCheckTimePointDelegate::closeEditor);
    connect(pCell, &CCheckTimePointCell::commitData, this, &CCheckTimePointDelegate::commitData);
    connect(pCell, &CCheckTimePointCell::sigEditingFinished, this,
            &CCheckTimePointDelegate::slotEditingFinished);
    return pCell;
}

void CCheckTimePointDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckTimePointCell *>(pEditor);
    if (!pCell)
        return;
    const QString qsText = index.data(Qt::DisplayRole).toString();
    if (qsText == ParamTableText::offText()) {
        pCell->setChecked(false);
        return;
    }
    // The table's time writer sets the text only; the user must edit what
    // the cell shows, not an older stored time.
    const QTime shown = QTime::fromString(qsText, ParamTableText::timeFormat());
    pCell->setTime(shown.isValid() ? shown : m_time);
}

void CCheckTimePointDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                           const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckTimePointCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    if (m_bChecked != pCell->checked()) {
        m_bChecked = pCell->checked();
        // The text hook reads the off text by the state.
        parseChanged();
    }
    QString qsText = pCell->toString();
    QTime time = pCell->getTime();
    if (!m_bChecked) {
        qsText = ParamTableText::offText();
        time = QTime(0, 0, 0, 0);
    }
    if (!m_date.isValid())
        m_date = currentDate();
    m_time = time;
    pModel->setData(index, qsText, Qt::EditRole);
}

QString CCheckTimePointDelegate::fromInt(int nSeconds)
{
    const QDateTime dateTime = secondToQDateTime(nSeconds);
    m_date = dateTime.date();
    m_time = dateTime.time();
    return dateTime.toString(ParamTableText::timeFormat());
}

int CCheckTimePointDelegate::toInt(QString qsText) const
{
    if (!m_bChecked)
        return -1;
    // A text that is no time gives -1 and leaves the stored time alone
    // (QDateTime would take it as midnight).
    const QTime time = QTime::fromString(qsText, Qt::TextDate);
    if (!time.isValid())
        return -1;
    m_date = currentDate();
    m_time = time;
    return static_cast<int>(
        qBound<qint64>(kNoTime, qDateTimeToSecond(QDateTime(m_date, m_time)), INT_MAX));
}

QString CCheckTimePointDelegate::toString(QString qsText)
{
    return m_bChecked ? qsText : ParamTableText::offText();
}

void CCheckTimePointDelegate::slotEditingFinished(QString)
{
    emit editingFinished(getId());
}

} // namespace Wg
