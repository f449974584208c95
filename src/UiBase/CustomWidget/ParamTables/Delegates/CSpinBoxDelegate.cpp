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
    pBox->setStyleSheet(themedSheet());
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

QString CSpinBoxDelegate::themedSheet()
{
    // The editor takes its frame, colours and arrows from the theme: the
    // platform's grey bevelled buttons would stand out in the dark theme.
    CUiResource *pTheme = uiResource();
    return QStringLiteral(
               "QSpinBox{background-color:%1;color:%2;border:1px solid %3;"
               "selection-background-color:%4;selection-color:%2;padding-right:%6px}"
               "QSpinBox::up-button,QSpinBox::down-button{subcontrol-origin:border;"
               "width:%6px;border:none;background-color:%1}"
               "QSpinBox::up-button{subcontrol-position:top right}"
               "QSpinBox::down-button{subcontrol-position:bottom right}"
               "QSpinBox::up-button:hover,QSpinBox::down-button:hover{background-color:%5}"
               "QSpinBox::up-arrow{%7}QSpinBox::down-arrow{%8}")
        .arg(pTheme->getColorSheetByKey(QStringLiteral("clr_lineedit_bg")),
             pTheme->getColorSheetByKey(QStringLiteral("clr_text_default")),
             pTheme->getColorSheetByKey(QStringLiteral("clr_lineedit_border_focus")),
             pTheme->getColorSheetByKey(QStringLiteral("clr_param_table_row_selection_background")),
             pTheme->getColorSheetByKey(QStringLiteral("clr_lineedit_border")),
             QString::number(pTheme->getSize(QStringLiteral("siz_param_table_spin_button"))),
             pTheme->getImageSheet(QStringLiteral("img_param_table_spin_up")),
             pTheme->getImageSheet(QStringLiteral("img_param_table_spin_down")));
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
