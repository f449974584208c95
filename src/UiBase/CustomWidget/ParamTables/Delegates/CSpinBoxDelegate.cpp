#include "ParamTables/Delegates/CSpinBoxDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QSignalBlocker>
#include <QSpinBox>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CSpinBoxDelegate::CSpinBoxDelegate(QObject *pParent, int nId, int nMin, int nMax, int nValue)
    : CMultiParamsTableItem(pParent, nId)
    , m_nMin(nMin)
    , m_nMax(nMax)
    , m_nValue(nValue)
{
}

CSpinBoxDelegate::~CSpinBoxDelegate() = default;

QWidget *CSpinBoxDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *pBox = new QSpinBox(pParent);
    if (!isFontScale())
        pBox->setFont(*uiResource()->getFont(QStringLiteral("fnt_default_normal_fix")));
    pBox->setMinimum(m_nMin);
    pBox->setMaximum(m_nMax);
    pBox->setValue(m_nValue);
    connect(pBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CSpinBoxDelegate::slotValueChanged);
    return pBox;
}

void CSpinBoxDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pBox = qobject_cast<QSpinBox *>(pEditor);
    if (!pBox)
        return;
    m_nValue = index.data(Qt::EditRole).toInt();
    // Loading is not a change by the user: the owner hears only real steps.
    const QSignalBlocker blocker(pBox);
    pBox->setValue(m_nValue);
}

void CSpinBoxDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                    const QModelIndex &index) const
{
    auto *pBox = qobject_cast<QSpinBox *>(pEditor);
    if (!pBox || !pModel)
        return;
    pBox->interpretText();
    m_nValue = pBox->value();
    pModel->setData(index, QVariant(m_nValue), Qt::EditRole);
}

int CSpinBoxDelegate::toInt(QString qsText)
{
    return qsText.toInt(nullptr, 10);
}

void CSpinBoxDelegate::slotValueChanged(int nValue)
{
    emit valueChanged(getId(), nValue);
}

} // namespace Wg
