#include "ParamTables/Delegates/CComboBoxDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStyleOptionViewItem>

#include <algorithm>

#include "CoreWidgets/CComboBox.h"

namespace Wg {

CComboBoxDelegate::CComboBoxDelegate(QObject *pParent, int nId, const QStringList &listTexts,
                                     const QVector<QVariant> &vecDatas, int nCurIndex)
    : CMultiParamsTableItem(pParent, nId)
    , m_listTexts(listTexts)
    , m_vecDatas(vecDatas)
    , m_nCurIndex(nCurIndex)
{
}

CComboBoxDelegate::~CComboBoxDelegate() = default;

int CComboBoxDelegate::pairedCount() const
{
    return std::min(m_listTexts.size(), m_vecDatas.size());
}

QWidget *CComboBoxDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    auto *pBox = new CComboBox(getId(), pParent);
    pBox->addItems(m_listTexts);
    const int nPaired = pairedCount();
    for (int i = 0; i < nPaired; ++i)
        pBox->setItemData(i, m_vecDatas.at(i), Qt::UserRole);
    if (!isFontScale())
        pBox->setFixFont();
    // The list opens before the view loads the cell into the box: start on the
    // cell's entry so the list highlights it, not the first one.
    pBox->setCurrentIndex(m_listTexts.indexOf(index.data(Qt::DisplayRole).toString()));
    pBox->setGeometry(option.rect);
    pBox->setFocus();
    pBox->show();
    // One click on the row is the choice itself: the list is open at once.
    pBox->showPopup();

    connect(pBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CComboBoxDelegate::slotCurrentIndexChanged);
    connect(pBox, &CComboBox::commitData, this, &CComboBoxDelegate::slotCommitData);
    return pBox;
}

void CComboBoxDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pBox = qobject_cast<CComboBox *>(pEditor);
    if (!pBox)
        return;
    pBox->setCurrentIndex(m_listTexts.indexOf(index.data(Qt::DisplayRole).toString()));
}

void CComboBoxDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                     const QModelIndex &index) const
{
    auto *pBox = qobject_cast<CComboBox *>(pEditor);
    if (!pBox || !pModel)
        return;
    pModel->setData(index, pBox->currentText(), Qt::EditRole);
}

QVariant CComboBoxDelegate::data() const
{
    if (m_nCurIndex < 0 || m_nCurIndex >= m_vecDatas.size())
        return QVariant();
    return m_vecDatas.at(m_nCurIndex);
}

QString CComboBoxDelegate::dataToString(QVariant varData) const
{
    const int nPaired = pairedCount();
    for (int i = 0; i < nPaired; ++i) {
        if (m_vecDatas.at(i) == varData)
            return m_listTexts.at(i);
    }
    return QString();
}

void CComboBoxDelegate::resetData(const QStringList &listTexts, const QVector<QVariant> &vecDatas,
                                  int nCurIndex)
{
    m_listTexts = listTexts;
    m_vecDatas = vecDatas;
    m_nCurIndex = nCurIndex;
    // toInt looks the text up among the entries.
    parseChanged();
}

void CComboBoxDelegate::selectData(QString qsText)
{
    const int nPaired = pairedCount();
    for (int i = 0; i < nPaired; ++i) {
        if (m_listTexts.at(i) == qsText) {
            if (m_nCurIndex != i) {
                m_nCurIndex = i;
                parseChanged();
            }
            return;
        }
    }
}

void CComboBoxDelegate::selectData(QVariant varData)
{
    const int nPaired = pairedCount();
    for (int i = 0; i < nPaired; ++i) {
        if (m_vecDatas.at(i) == varData) {
            if (m_nCurIndex != i) {
                m_nCurIndex = i;
                parseChanged();
            }
            return;
        }
    }
}

QString CComboBoxDelegate::toString(QString qsText)
{
    return qsText;
}

int CComboBoxDelegate::toInt(QString qsText)
{
    return m_listTexts.indexOf(qsText);
}

void CComboBoxDelegate::slotCurrentIndexChanged(int nIndex)
{
    if (nIndex == m_nCurIndex || nIndex < 0 || nIndex >= m_vecDatas.size())
        return;
    m_nCurIndex = nIndex;
    // The entry's data follows the index, also for entries of equal texts.
    parseChanged();
    const QString qsText = nIndex < m_listTexts.size() ? m_listTexts.at(nIndex) : QString();
    emit currentIndexChanged(getId(), nIndex, qsText, m_vecDatas.at(nIndex));
}

void CComboBoxDelegate::slotCommitData(QWidget *pEditor)
{
    emit commitData(pEditor);
    emit sigEditFinished();
}

} // namespace Wg
