#include "ParamTables/CMultiParamsTable.h"

#include <QBrush>
#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemDelegate>
#include <QStandardItem>

#include <algorithm>
#include <type_traits>
#include <cfloat>
#include <cmath>
#include <memory>

#include "BaseUtils/CSingletonT.h"
#include "ParamTables/Delegates/CComboBoxDelegate.h"
#include "ParamTables/Delegates/CLineEditDelegate.h"
#include "ParamTables/CMultiParamFilterWidget.h"
#include "ParamTables/Delegates/CSpinBoxDelegate.h"
#include "ParamTables/Delegates/CTextButtonDelegate.h"
#include "ParamTables/Delegates/CCheckTimePointDelegate.h"
#include "ParamTables/Delegates/CTimePeriodDelegate.h"
#include "ParamTables/Delegates/CTimePointDelegate.h"
#include "ParamTables/ParamTableText.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

CUiResource *theme()
{
    return CSingletonT<CUiResource>::instance();
}

QString offText()
{
    return QStringLiteral("不启用");
}

QString timeText(const QTime &time)
{
    return time.toString(QStringLiteral("hh:mm:ss"));
}

// Text-button rows keep this height until the next scale change.
constexpr int kTextButtonRowHeight = 22;
// Width given to the value column; the stretching last section fills the rest.
constexpr int kValueColumnWidth = 80;
// A bound this close to DBL_MAX counts as not set.
constexpr double kUnsetTolerance = 1e-5;

bool isUnsetBound(double dValue)
{
    return std::fabs(dValue - DBL_MAX) <= kUnsetTolerance;
}

} // namespace

// --- CStandardItemModel ------------------------------------------------------------

CStandardItemModel::CStandardItemModel(QObject *pParent)
    : QStandardItemModel(pParent)
    , m_pTitleColor(theme()->getColor(QStringLiteral("clr_paramtable_title_colummn")))
{
}

CStandardItemModel::CStandardItemModel(int nRows, int nColumns, QObject *pParent)
    : QStandardItemModel(nRows, nColumns, pParent)
    , m_pTitleColor(theme()->getColor(QStringLiteral("clr_paramtable_title_colummn")))
{
}

CStandardItemModel::~CStandardItemModel() = default;

QVariant CStandardItemModel::data(const QModelIndex &index, int nRole) const
{
    if (nRole == Qt::BackgroundRole && index.column() == 0)
        return QVariant(*m_pTitleColor);
    return QStandardItemModel::data(index, nRole);
}

// --- Construction --------------------------------------------------------------------

CMultiParamsTable::CMultiParamsTable(QWidget *pParent, bool bFontScale)
    : CEventWidgetT<QTableView>(pParent, Qt::WindowFlags())
    , m_bFontScale(bFontScale)
{
    createUi();
}

CMultiParamsTable::~CMultiParamsTable()
{
    m_mapIdToRow.clear();
}

void CMultiParamsTable::createUi()
{
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows of the theme height need no section of their own: resizing a
    // section to the default size costs nothing.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(themeRowHeight());

    m_pModel = new CStandardItemModel(0, 2, this);
    setModel(m_pModel);
    // Rows paint as their delegates would before the view is given them.
    setItemDelegate(new QItemDelegate(this));

    setShowGrid(true);
    setWordWrap(false);
    setColumnWidth(
        Column_Name,
        theme()->getSize(m_bFontScale ? QStringLiteral("siz_multi_params_table_first_column")
                                      : QStringLiteral("siz_multi_params_table_first_column_fix")));
    setColumnWidth(Column_Value, kValueColumnWidth);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    resetStyleSheet();
    setFrameStyle(0);
}

QString CMultiParamsTable::normalFontKey() const
{
    return m_bFontScale ? QStringLiteral("fnt_default_normal")
                        : QStringLiteral("fnt_default_normal_fix");
}

QString CMultiParamsTable::parameterFontKey() const
{
    return m_bFontScale ? QStringLiteral("fnt_parameter_cell_text")
                        : QStringLiteral("fnt_default_normal_fix");
}

int CMultiParamsTable::themeRowHeight() const
{
    return theme()->getSize(m_bFontScale ? QStringLiteral("siz_multi_params_table_row_height")
                                         : QStringLiteral("siz_multi_params_table_row_height_fix"));
}

void CMultiParamsTable::resetStyleSheet()
{
    CUiResource *pTheme = theme();
    // Scoped to the view: a bare declaration list would cascade to the
    // editors, scroll bars and pop-ups the table holds.
    const QString qsSheet
        = QStringLiteral("QTableView{gridline-color:%1;background-color:%2;alternate-background-"
                         "color:%2;selection-background-color:%4;color:%3;selection-color:%3}")
              .arg(pTheme->getColorSheetByKey(QStringLiteral("clr_param_table_gridline")),
                   pTheme->getColorSheetByKey(QStringLiteral("clr_paramtable_value_colummn")),
                   pTheme->getColorSheetByKey(QStringLiteral("clr_text_default")),
                   pTheme->getColorSheetByKey(
                       QStringLiteral("clr_param_table_row_selection_background")));
    if (qsSheet != styleSheet())
        setStyleSheet(qsSheet);
    update();
}

// --- Adding rows ---------------------------------------------------------------------

QStandardItem *CMultiParamsTable::newCell(bool bName, const QString &qsFontKey,
                                          Qt::Alignment alignment)
{
    // Cells are copies of a styled prototype: a copy shares the prototype's
    // roles until its text is set, where styling a new cell role by role
    // costs an allocation per role.
    const QFont *pFont = theme()->getFont(qsFontKey);
    for (const CellPrototype &proto : m_vecPrototypes) {
        if (proto.bName == bName && proto.pFont == pFont && proto.alignment == alignment)
            return proto.pItem->clone();
    }
    auto pItem = std::make_unique<QStandardItem>();
    pItem->setData(QString(), Qt::EditRole);
    if (bName)
        pItem->setFlags(pItem->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
    pItem->setTextAlignment(alignment);
    pItem->setFont(*pFont);
    if (!bName)
        pItem->setBackground(QBrush(*theme()->getColor(QStringLiteral("clr_table_background"))));
    QStandardItem *pCell = pItem->clone();
    m_vecPrototypes.push_back({ bName, pFont, alignment, std::move(pItem) });
    return pCell;
}

int CMultiParamsTable::appendRow(int nId, const QString &qsName, const QVariant &value,
                                 CMultiParamsTableItem *pItem, const QString &qsNameFontKey,
                                 const QString &qsValueFontKey, int nHeight,
                                 Qt::Alignment nameAlignment, Qt::Alignment valueAlignment)
{
    QStandardItem *pName = newCell(true, qsNameFontKey, nameAlignment);
    pName->setData(qsName, Qt::EditRole);
    QStandardItem *pValue = newCell(false, qsValueFontKey, valueAlignment);
    pValue->setData(value, Qt::EditRole);

    m_pModel->appendRow(QList<QStandardItem *>({ pName, pValue }));
    const int nRow = m_pModel->rowCount() - 1;
    if (nHeight != verticalHeader()->defaultSectionSize())
        setRowHeight(nRow, nHeight);
    if (m_vecRowItems.size() <= nRow)
        m_vecRowItems.resize(nRow + 1);
    m_vecRowItems[nRow] = pItem;
    m_mapIdToRow.insert(nId, nRow);
    return nRow;
}

int CMultiParamsTable::addParamCell(int nId, QString qsName, int nDataType, double dMin,
                                    double dMax, double dStep, QString qsUnit, double dValue,
                                    int nPrecision)
{
    CParamCellUnitInfo info;
    info.m_qsUnit = qsUnit;
    info.m_bUseValidator = true;
    info.m_nType = nDataType;
    info.m_varMin = QVariant(dMin);
    info.m_varMax = QVariant(dMax);
    info.m_varStep = QVariant(dStep);
    auto *pItem = new CParamCellDelegate(this, nId, QList<CParamCellUnitInfo>() << info, dValue,
                                         nPrecision);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CParamCellDelegate::editingFinished, this,
            &CMultiParamsTable::slotParamCellEditingFinished);
    return appendRow(nId, qsName,
                     ParamTableText::numericText(nDataType, dValue, dStep, qsUnit, false), pItem,
                     normalFontKey(), parameterFontKey(), themeRowHeight());
}

int CMultiParamsTable::addParamUnitCell(int nId, QString qsName,
                                        QList<CParamCellUnitInfo> listUnits, double dValue,
                                        double dPrecision)
{
    const CParamCellUnitInfo first = listUnits.isEmpty() ? CParamCellUnitInfo() : listUnits.first();
    const int nType = listUnits.isEmpty() ? int(QVariant::Int) : first.m_nType;
    const double dStep = listUnits.isEmpty() ? 0.0 : first.stepDouble();
    const QString qsText = ParamTableText::numericText(nType, dValue, dStep, first.m_qsUnit, false);
    auto *pItem = new CParamCellDelegate(this, nId, listUnits, dValue, 4);
    if (dPrecision != -1)
        pItem->setPrecision(dPrecision);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CParamCellDelegate::editingFinished, this,
            &CMultiParamsTable::slotParamCellEditingFinished);
    return appendRow(nId, qsName, qsText, pItem, normalFontKey(), normalFontKey(),
                     themeRowHeight());
}

int CMultiParamsTable::addCheckCell(int nId, QString qsName, QString qsCheckText, bool bChecked,
                                    int nDataType, double dMin, double dMax, double dStep,
                                    QString qsUnit, double dValue, bool bTrigger)
{
    CParamCellUnitInfo info;
    info.m_qsUnit = qsUnit;
    info.m_qsSecondText = qsName;
    info.m_bUseValidator = true;
    info.m_nType = nDataType;
    info.m_varMin = QVariant(dMin);
    info.m_varMax = QVariant(dMax);
    info.m_varStep = QVariant(dStep);
    auto *pItem = new CCheckCellDelegate(this, nId, qsCheckText, bChecked, info, dValue, bTrigger);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CCheckCellDelegate::editingFinished, this,
            &CMultiParamsTable::slotParamCellEditingFinished);
    const QString qsText = bChecked
        ? ParamTableText::numericText(nDataType, dValue, dStep, qsUnit, true)
        : offText();
    return appendRow(nId, qsName, qsText, pItem, normalFontKey(), normalFontKey(),
                     themeRowHeight());
}

int CMultiParamsTable::addCheckParamUnitCell(int nId, QString qsName, QString qsCheckText,
                                             bool bChecked, QList<CParamCellUnitInfo> listUnits,
                                             double dValue, double dPrecision)
{
    const CParamCellUnitInfo first = listUnits.isEmpty() ? CParamCellUnitInfo() : listUnits.first();
    const int nType = listUnits.isEmpty() ? int(QVariant::Int) : first.m_nType;
    const double dStep = listUnits.isEmpty() ? 0.0 : first.stepDouble();
    // The check state lives in the delegate: the text shows the number either way.
    const QString qsText = ParamTableText::numericText(nType, dValue, dStep, first.m_qsUnit, false);
    auto *pItem
        = new CCheckParamUnitCellDelegate(this, nId, listUnits, dValue, qsCheckText, bChecked);
    if (dPrecision != -1)
        pItem->setPrecision(dPrecision);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CCheckParamUnitCellDelegate::editingFinished, this,
            &CMultiParamsTable::slotParamCellEditingFinished);
    return appendRow(nId, qsName, qsText, pItem, normalFontKey(), normalFontKey(),
                     themeRowHeight());
}

int CMultiParamsTable::addRangeCell(int nId, QString qsName, int nDataType, double dLowerMin,
                                    double dLowerMax, double dUpperMin, double dUpperMax,
                                    double dTick, QString qsUnit, double dValue, int nPrecision,
                                    QString qsSeparator, bool bCanChangeUnit)
{
    auto *pItem = new CRangeCellDelegate(this, nId, nDataType, dLowerMin, dLowerMax, dUpperMin,
                                         dUpperMax, dTick, qsUnit, dValue, qsSeparator);
    if (nPrecision != -1)
        pItem->setPrecision(nPrecision);
    pItem->setCanChangeUnit(bCanChangeUnit);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CRangeCellDelegate::editingFinished, this,
            &CMultiParamsTable::slotParamCellEditingFinished);
    connect(pItem, &CRangeCellDelegate::sigUnitChanged, this, &CMultiParamsTable::slotUnitChanged);
    connect(this, &CMultiParamsTable::sigUnitChanging, pItem,
            &CRangeCellDelegate::slotUnitChanging);
    return appendRow(nId, qsName,
                     ParamTableText::rangeText(nDataType, dValue, dTick, qsUnit, qsSeparator),
                     pItem, normalFontKey(), parameterFontKey(), themeRowHeight());
}

int CMultiParamsTable::addComboBox(int nId, QString qsName, const QStringList &listTexts,
                                   const QVector<QVariant> &vecData, int nIndex,
                                   bool bReportEditFinish, Qt::Alignment nameAlignment,
                                   Qt::Alignment valueAlignment)
{
    auto *pItem = new CComboBoxDelegate(this, nId, listTexts, vecData, nIndex);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CComboBoxDelegate::currentIndexChanged, this,
            &CMultiParamsTable::slotComboBoxCurrentIndexChanged);
    if (bReportEditFinish)
        connect(pItem, &CComboBoxDelegate::sigEditFinished, this,
                &CMultiParamsTable::slotComboBoxEditFinish);
    const QString qsText
        = nIndex >= 0 && nIndex < listTexts.size() ? listTexts.at(nIndex) : QString();
    return appendRow(nId, qsName, qsText, pItem, normalFontKey(), normalFontKey(), themeRowHeight(),
                     nameAlignment, valueAlignment);
}

int CMultiParamsTable::addLineEdit(int nId, QString qsName, QString qsRegExp, bool bUseRegExp,
                                   QString qsValue)
{
    auto *pItem = new CLineEditDelegate(this, nId, bUseRegExp ? qsRegExp : QString(), bUseRegExp);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CLineEditDelegate::editingFinished, this,
            &CMultiParamsTable::slotLineEditingFinished);
    const QString qsFont = QStringLiteral("fnt_default_normal");
    return appendRow(nId, qsName, qsValue, pItem, qsFont, qsFont, themeRowHeight());
}

int CMultiParamsTable::addSpinBox(int nId, QString qsName, int nMin, int nMax, int nValue)
{
    auto *pItem = new CSpinBoxDelegate(this, nId, nMin, nMax, nValue);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CSpinBoxDelegate::valueChanged, this,
            &CMultiParamsTable::slotSpinBoxValueChanged);
    return appendRow(nId, qsName, QVariant(nValue), pItem, normalFontKey(), parameterFontKey(),
                     themeRowHeight());
}

int CMultiParamsTable::addTextButtonCell(int nId, QString qsName, QString qsText)
{
    auto *pItem = new CTextButtonDelegate(this, nId, qsText);
    connect(pItem, &CTextButtonDelegate::sigTextBtnClicked, this,
            &CMultiParamsTable::slotTextButtonCellClicked);
    const QString qsFont = QStringLiteral("fnt_default_normal");
    const int nRow = appendRow(nId, qsName, qsText, pItem, qsFont, qsFont, kTextButtonRowHeight);
    installRowDelegate(nRow);
    openPersistentEditor(m_pModel->index(nRow, Column_Value));
    return nRow;
}

int CMultiParamsTable::addTimePoint(int nId, QString qsName, const QTime &time)
{
    auto *pItem = new CTimePointDelegate(this, nId, time);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CTimePointDelegate::editingFinished, this,
            &CMultiParamsTable::slotTimePeriodEditingFinished);
    return appendRow(nId, qsName, timeText(time), pItem, normalFontKey(), normalFontKey(),
                     themeRowHeight());
}

int CMultiParamsTable::addTimePeriod(int nId, QString qsName, const QTime &start, const QTime &end)
{
    auto *pItem = new CTimePeriodDelegate(this, nId);
    if (!m_bFontScale)
        pItem->setIsFontScale(false);
    connect(pItem, &CTimePeriodDelegate::editingFinished, this,
            &CMultiParamsTable::slotTimePeriodEditingFinished);
    return appendRow(nId, qsName, timeText(start) + QStringLiteral(" - ") + timeText(end), pItem,
                     normalFontKey(), normalFontKey(), themeRowHeight());
}

int CMultiParamsTable::addCheckTimePoint(int nId, QString qsName, QString qsCheckText,
                                         bool bChecked, const QTime &time)
{
    auto *pItem = new CCheckTimePointDelegate(this, nId, qsCheckText, bChecked, time);
    connect(pItem, &CCheckTimePointDelegate::editingFinished, this,
            &CMultiParamsTable::slotTimePeriodEditingFinished);
    const QString qsFont = QStringLiteral("fnt_default_normal");
    return appendRow(nId, qsName, bChecked ? QString() : offText(), pItem, qsFont, qsFont,
                     themeRowHeight());
}

CMultiParamFilterWidget *CMultiParamsTable::filterWidget() const
{
    return m_pFilterWidget.data();
}

// --- Table -------------------------------------------------------------------------------

void CMultiParamsTable::clear()
{
    // The view keeps row delegates by row number: rows added from now on
    // must not find those of the rows removed here.
    for (int nRow = 0; nRow < m_vecRowItems.size(); ++nRow) {
        if (QTableView::itemDelegateForRow(nRow))
            setItemDelegateForRow(nRow, nullptr);
    }
    m_vecRowItems.clear();
    // Removing the rows keeps the two columns and their widths.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setColumnCount(2);
    m_mapIdToRow.clear();
    m_setAllItems.clear();
    m_setVisibleItems.clear();
    m_setFilterBlacklist.clear();
    m_bExpand = false;
}

int CMultiParamsTable::rowCount() const
{
    return m_mapIdToRow.size();
}

int CMultiParamsTable::rowOf(int nId) const
{
    const auto it = m_mapIdToRow.constFind(nId);
    if (it == m_mapIdToRow.constEnd())
        return -1;
    const int nRow = it.value();
    return nRow >= 0 && nRow < m_pModel->rowCount() ? nRow : -1;
}

CMultiParamsTableItem *CMultiParamsTable::rowItem(int nRow) const
{
    return qobject_cast<CMultiParamsTableItem *>(itemDelegateForRow(nRow));
}

QAbstractItemDelegate *CMultiParamsTable::itemDelegateForRow(int nRow) const
{
    if (nRow >= 0 && nRow < m_vecRowItems.size()) {
        if (CMultiParamsTableItem *pItem = m_vecRowItems.at(nRow))
            return pItem;
    }
    return QTableView::itemDelegateForRow(nRow);
}

QAbstractItemDelegate *CMultiParamsTable::itemDelegate(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (QAbstractItemDelegate *pRow = itemDelegateForRow(index.row()))
            return pRow;
    }
    return QTableView::itemDelegate(index);
}

void CMultiParamsTable::installRowDelegate(int nRow)
{
    if (nRow < 0 || nRow >= m_vecRowItems.size() || QTableView::itemDelegateForRow(nRow))
        return;
    if (CMultiParamsTableItem *pItem = m_vecRowItems.at(nRow))
        setItemDelegateForRow(nRow, pItem);
}

void CMultiParamsTable::rowsInserted(const QModelIndex &parent, int nStart, int nEnd)
{
    if (!parent.isValid() && nEnd == m_pModel->rowCount() - 1 && isVisible())
        return;
    QTableView::rowsInserted(parent, nStart, nEnd);
}

void CMultiParamsTable::closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint)
{
    QPointer<CMultiParamsTable> pSelf(this);
    ++m_nClosingEditors;
    QTableView::closeEditor(pEditor, hint);
    if (pSelf)
        --m_nClosingEditors;
}

bool CMultiParamsTable::focusNextPrevChild(bool bNext)
{
    if (m_nClosingEditors > 0) {
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QTableView::focusNextPrevChild(bNext);
}

bool CMultiParamsTable::edit(const QModelIndex &index, EditTrigger trigger, QEvent *pEvent)
{
    if (index.isValid())
        installRowDelegate(index.row());
    return QTableView::edit(index, trigger, pEvent);
}

template<typename T> T *CMultiParamsTable::rowDelegate(int nId, int *pRow) const
{
    const int nRow = rowOf(nId);
    if (pRow)
        *pRow = nRow;
    if (nRow < 0)
        return nullptr;
    if constexpr (std::is_same_v<T, CMultiParamsTableItem>) {
        // The usual case needs no cast: the row's own delegate is one.
        if (nRow < m_vecRowItems.size()) {
            if (CMultiParamsTableItem *pItem = m_vecRowItems.at(nRow))
                return pItem;
        }
    }
    return qobject_cast<T *>(itemDelegateForRow(nRow));
}

CMultiParamsTableItem *CMultiParamsTable::getItem(int nId) const
{
    return rowDelegate<CMultiParamsTableItem>(nId);
}

QString CMultiParamsTable::valueText(int nRow) const
{
    const QStandardItem *pItem = m_pModel->item(nRow, Column_Value);
    return pItem ? pItem->data(Qt::DisplayRole).toString() : QString();
}

void CMultiParamsTable::writeValue(int nRow, const QVariant &value)
{
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setData(value, Qt::EditRole);
}

int CMultiParamsTable::realHeight() const
{
    int nHeight = 0;
    for (int nRow = 0, nCount = m_pModel->rowCount(); nRow < nCount; ++nRow)
        nHeight += rowHeight(nRow);
    return nHeight;
}

void CMultiParamsTable::setFontScale(bool bFontScale)
{
    m_bFontScale = bFontScale;
    scaleChanged();
}

void CMultiParamsTable::setEnabled(bool bEnabled)
{
    for (int nRow = 0, nCount = m_pModel->rowCount(); nRow < nCount; ++nRow) {
        if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
            pItem->setEnabled(bEnabled);
    }
}

void CMultiParamsTable::setAllItemEnable(bool bEnabled)
{
    for (int nRow = 0, nCount = m_pModel->rowCount(); nRow < nCount; ++nRow) {
        for (int nColumn = Column_Name; nColumn <= Column_Value; ++nColumn) {
            if (QStandardItem *pItem = m_pModel->item(nRow, nColumn))
                pItem->setEnabled(bEnabled);
        }
    }
}

// --- Id sets and showing rows ----------------------------------------------------------

void CMultiParamsTable::addAllItemSet(int nId)
{
    m_setAllItems.insert(nId);
}

void CMultiParamsTable::removeAllItemSet(int nId)
{
    m_setAllItems.remove(nId);
}

void CMultiParamsTable::setAllItemSet(QSet<int> setIds)
{
    m_setAllItems = setIds;
}

void CMultiParamsTable::clearHiddenIdSet()
{
    m_setAllItems.clear();
}

void CMultiParamsTable::addVisibleItemSet(int nId)
{
    if (m_setAllItems.contains(nId))
        m_setVisibleItems.insert(nId);
}

void CMultiParamsTable::removeVisbleItemSet(int nId)
{
    m_setVisibleItems.remove(nId);
}

void CMultiParamsTable::setVisibleItemSet(QSet<int> setIds)
{
    if (setIds.isEmpty())
        return;
    m_setVisibleItems = setIds;
    for (int nId : qAsConst(m_setAllItems))
        setItemHidden(nId, !setIds.contains(nId));
}

void CMultiParamsTable::clearVisibleItem()
{
    m_setVisibleItems.clear();
}

void CMultiParamsTable::setItemFilterBlacklist(int nId, bool bAdd)
{
    if (bAdd)
        m_setFilterBlacklist.insert(nId);
    else
        m_setFilterBlacklist.remove(nId);
}

void CMultiParamsTable::clearFilterBlacklist()
{
    m_setFilterBlacklist.clear();
}

void CMultiParamsTable::setItemHidden(int nId, bool bHidden)
{
    const auto it = m_mapIdToRow.constFind(nId);
    if (it == m_mapIdToRow.constEnd())
        return;
    const int nRow = it.value();
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    if (!m_bExpand && !m_setVisibleItems.isEmpty() && !m_setVisibleItems.contains(nId))
        bHidden = true;
    setRowHidden(nRow, bHidden);
}

void CMultiParamsTable::showAllItems()
{
    for (int nId : qAsConst(m_setAllItems))
        setItemHidden(nId, false);
}

void CMultiParamsTable::updateUnitForCode(QString qsUnit, int nUnit)
{
    emit sigUnitChanging(qsUnit, nUnit);
}

// --- Filter pop-up ---------------------------------------------------------------------

QVector<int> CMultiParamsTable::idsByRow() const
{
    QVector<int> vecIds(m_pModel->rowCount(), 0);
    QVector<bool> vecSet(vecIds.size(), false);
    // The map runs in ascending id order, so the first id seen is the smallest.
    for (auto it = m_mapIdToRow.constBegin(); it != m_mapIdToRow.constEnd(); ++it) {
        const int nRow = it.value();
        if (nRow >= 0 && nRow < vecIds.size() && !vecSet.at(nRow)) {
            vecIds[nRow] = it.key();
            vecSet[nRow] = true;
        }
    }
    return vecIds;
}

void CMultiParamsTable::contextMenuEvent(QContextMenuEvent *pEvent)
{
    if (columnAt(pEvent->pos().x()) != Column_Name || m_bExpand)
        return;
    const QVector<int> vecIds = idsByRow();
    QList<QString> listAll;
    QList<QString> listShown;
    for (int nRow = 0; nRow < vecIds.size(); ++nRow) {
        const QStandardItem *pName = m_pModel->item(nRow, Column_Name);
        const QString qsName = pName ? pName->text() : QString();
        const int nId = vecIds.at(nRow);
        if (m_setAllItems.contains(nId) && !m_setFilterBlacklist.contains(nId))
            listAll.append(qsName);
        if (!isRowHidden(nRow))
            listShown.append(qsName);
    }
    if (!m_bCustomWidgetVisible)
        return;
    // One pop-up per right click; a closed earlier one would only pile up.
    if (m_pFilterWidget && !m_pFilterWidget->isVisible())
        m_pFilterWidget->deleteLater();
    m_pFilterWidget = new CMultiParamFilterWidget(this);
    QPointer<CMultiParamsTable> pSelf(this);
    m_pFilterWidget->showFilter(
        pEvent->globalPos(), Column_Name, false, listAll, listShown,
        [pSelf](int nColumn, int nMode, QSet<QString> &setSelection) {
            if (pSelf)
                pSelf->customCallBack(nColumn, nMode, setSelection);
        },
        QList<QString>());
}

void CMultiParamsTable::customCallBack(int nColumn, int nMode, QSet<QString> setSelection)
{
    Q_UNUSED(nColumn)
    const QVector<int> vecIds = idsByRow();
    if (setSelection.isEmpty()) {
        for (int nId : qAsConst(m_setAllItems)) {
            const int nRow = rowOf(nId);
            if (nRow >= 0 && !m_setFilterBlacklist.contains(nId))
                setSelection.insert(m_pModel->item(nRow, Column_Name)->text());
        }
    }
    m_setVisibleItems.clear();
    QSet<int> setVisible;
    for (int nRow = 0; nRow < vecIds.size(); ++nRow) {
        const int nId = vecIds.at(nRow);
        if (!m_setAllItems.contains(nId))
            continue;
        const QString qsName = m_pModel->item(nRow, Column_Name)->text();
        bool bMatch = false;
        if (nMode == 0) {
            bMatch = setSelection.contains(qsName);
        } else if (nMode == 1) {
            for (const QString &qsFragment : qAsConst(setSelection)) {
                if (!qsFragment.isEmpty() && qsName.contains(qsFragment, Qt::CaseInsensitive)) {
                    bMatch = true;
                    break;
                }
            }
        } else {
            bMatch = true;
        }
        if (bMatch)
            setVisible.insert(nId);
    }
    setVisibleItemSet(setVisible);
    const bool bHiddenPopup = m_pFilterWidget && !m_pFilterWidget->isInShow();
    deliverEvent(Event_FilterApplied, bHiddenPopup ? 1 : 0, 0, QString(), nullptr);
}

void CMultiParamsTable::setMultiFilterWidgetParam()
{
    QSet<QString> setNames;
    for (int nId : qAsConst(m_setAllItems)) {
        const int nRow = rowOf(nId);
        if (nRow >= 0 && !isRowHidden(nRow))
            setNames.insert(m_pModel->item(nRow, Column_Name)->text());
    }
    if (!setNames.isEmpty() && m_pFilterWidget)
        m_pFilterWidget->setFilter(setNames);
}

void CMultiParamsTable::keyboardSearch(const QString &qsSearch)
{
    Q_UNUSED(qsSearch)
}

// --- Reading values by item id ---------------------------------------------------------

int CMultiParamsTable::itemInt(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toInt(valueText(nRow)) : 0;
}

double CMultiParamsTable::itemDouble(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toDouble(valueText(nRow)) : 0.0;
}

QString CMultiParamsTable::itemText(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    if (!pItem)
        return QString();
    // A time-point row has no reader of its own: its text, "hh:mm:ss", is its
    // value (the delegate's text hook is the base's, which gives nothing).
    if (qobject_cast<CTimePointDelegate *>(pItem))
        return valueText(nRow);
    return pItem->toString(valueText(nRow));
}

QPair<int, int> CMultiParamsTable::itemRangeInt(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toRangeInt(valueText(nRow)) : qMakePair(0, 0);
}

QPair<double, double> CMultiParamsTable::itemRangeDouble(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toRangeDouble(valueText(nRow)) : qMakePair(0.0, 0.0);
}

QString CMultiParamsTable::itemUnit(int nId) const
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return QString();
    QAbstractItemDelegate *pDelegate = itemDelegateForRow(nRow);
    if (auto *pParam = qobject_cast<CParamCellDelegate *>(pDelegate))
        return pParam->unit();
    if (auto *pCheck = qobject_cast<CCheckParamUnitCellDelegate *>(pDelegate))
        return pCheck->unit();
    return QString();
}

QPair<double, double> CMultiParamsTable::cellRange(int nId) const
{
    const CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId);
    return pItem ? pItem->range() : qMakePair(DBL_MAX, DBL_MAX);
}

QPair<bool, double> CMultiParamsTable::itemCheckDouble(int nId) const
{
    int nRow = -1;
    const CCheckCellDelegate *pItem = rowDelegate<CCheckCellDelegate>(nId, &nRow);
    if (!pItem)
        return qMakePair(false, DBL_MAX);
    return qMakePair(pItem->checked(), pItem->toDouble(valueText(nRow)));
}

QString CMultiParamsTable::getTriggerType(int nId) const
{
    const CCheckCellDelegate *pItem = rowDelegate<CCheckCellDelegate>(nId);
    return pItem ? pItem->getTriggerType() : QString();
}

double CMultiParamsTable::itemRangeTick(int nId) const
{
    const CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId);
    return pItem ? pItem->getTick() : 1.0;
}

QString CMultiParamsTable::itemRangeUnit(int nId) const
{
    const CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId);
    return pItem ? pItem->getUnit() : QString();
}

QVariant CMultiParamsTable::itemData(int nId) const
{
    const CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId);
    return pItem ? pItem->data() : QVariant();
}

QStringList CMultiParamsTable::getQStringList(int nId) const
{
    const CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId);
    return pItem ? pItem->getQStringList() : QStringList();
}

QPair<bool, int> CMultiParamsTable::itemCheckTimeStamp(int nId) const
{
    int nRow = -1;
    const CCheckTimePointDelegate *pItem = rowDelegate<CCheckTimePointDelegate>(nId, &nRow);
    if (!pItem)
        return qMakePair(false, -1);
    return qMakePair(pItem->checked(), pItem->toInt(valueText(nRow)));
}

int CMultiParamsTable::timeElapse(int nId) const
{
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId);
    return pItem ? pItem->toElapse(itemText(nId)) : 0;
}

QPair<int, int> CMultiParamsTable::timeRange(int nId) const
{
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId);
    return pItem ? pItem->toRangeInt(itemText(nId)) : qMakePair(0, 0);
}

EWgTimeRangeType CMultiParamsTable::itemTimeRangeType(int nId) const
{
    const CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId);
    return pItem ? pItem->timeRangeType() : EWgTimeRangeType(0);
}

int CMultiParamsTable::itemHeight(int nId) const
{
    const int nRow = rowOf(nId);
    return nRow < 0 ? 0 : rowHeight(nRow);
}

QPoint CMultiParamsTable::itemPosition(int nId) const
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return QPoint(0, 0);
    return QPoint(columnViewportPosition(Column_Value), rowViewportPosition(nRow));
}

// --- Writing values by item id ---------------------------------------------------------

void CMultiParamsTable::setItemName(int nId, QString qsName)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Name))
        pItem->setData(qsName, Qt::EditRole);
}

void CMultiParamsTable::setItemText(int nId, QString qsText)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    if (!pItem)
        return;
    writeValue(nRow, pItem->formatString(qsText));
    if (auto *pCombo = qobject_cast<CComboBoxDelegate *>(pItem))
        pCombo->selectData(qsText);
}

void CMultiParamsTable::setItemInt(int nId, int nValue)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    if (!pItem)
        return;
    if (auto *pParam = qobject_cast<CParamCellDelegate *>(pItem)) {
        const QPair<double, double> range = pParam->range();
        if (!isUnsetBound(range.first) && !isUnsetBound(range.second)) {
            int nLow = ParamTableText::truncToInt(range.first);
            int nHigh = ParamTableText::truncToInt(range.second);
            if (nLow > nHigh)
                std::swap(nLow, nHigh);
            nValue = qBound(nLow, nValue, nHigh);
        }
    }
    writeValue(nRow, pItem->formatInt(nValue));
}

void CMultiParamsTable::setItemDouble(int nId, double dValue)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    if (pItem)
        writeValue(nRow, pItem->formatDouble(dValue));
}

void CMultiParamsTable::setRangeInt(int nId, int nLower, int nUpper)
{
    int nRow = -1;
    CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId, &nRow);
    if (pItem)
        writeValue(nRow, pItem->formatRangeInt(nLower, nUpper));
}

void CMultiParamsTable::setRangeDouble(int nId, double dLower, double dUpper)
{
    int nRow = -1;
    CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId, &nRow);
    if (pItem)
        writeValue(nRow, pItem->formatRangeDouble(dLower, dUpper));
}

void CMultiParamsTable::setItemRangeTick(int nId, double dTick)
{
    if (CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId))
        pItem->setTick(dTick);
}

void CMultiParamsTable::setItemRangeUnit(int nId, QString qsUnit)
{
    if (CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId))
        pItem->setUnit(qsUnit);
}

void CMultiParamsTable::setItemTick(int nId, QString qsUnit, double dTick)
{
    if (CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId))
        pItem->setTick(qsUnit, dTick);
}

void CMultiParamsTable::setItemUnit(int nId, QString qsText)
{
    int nRow = -1;
    if (rowDelegate<CParamCellDelegate>(nId, &nRow))
        writeValue(nRow, qsText);
}

void CMultiParamsTable::setItemUnit(int nId, QString qsUnit, double dMin, double dMax, double dTick,
                                    bool bClear)
{
    int nRow = -1;
    CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId, &nRow);
    if (!pItem)
        return;
    const QString qsOldUnit = pItem->unit();
    const QString qsText = valueText(nRow);
    const int nPos = qsOldUnit.isEmpty() ? -1 : qsText.indexOf(qsOldUnit);
    if (nPos >= 0)
        writeValue(nRow, qsText.left(nPos) + qsUnit);
    if (bClear)
        pItem->removeUnits();
    pItem->setUnit(qsUnit);
    pItem->resetRange(dMin, dMax);
    pItem->setTick(qsUnit, dTick);
}

void CMultiParamsTable::resetCellRange(int nId, double dMin, double dMax)
{
    int nRow = -1;
    CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId, &nRow);
    if (!pItem)
        return;
    // Reversed bounds are taken in order, so the editor's range stays usable.
    const double dLow = std::min(dMin, dMax);
    const double dHigh = std::max(dMin, dMax);
    const QString qsText = valueText(nRow);
    if (pItem->dataType() == QVariant::Double) {
        const double dValue = pItem->toDouble(qsText);
        if (dValue < dLow - 1e-5 || dValue > dHigh + 1e-5)
            writeValue(nRow, pItem->formatDouble(qBound(dLow, dValue, dHigh)));
    } else if (pItem->dataType() == QVariant::Int) {
        const double dValue = pItem->toInt(qsText);
        if (dValue < dLow - 1e-5 || dValue > dHigh + 1e-5)
            writeValue(nRow,
                       pItem->formatInt(ParamTableText::truncToInt(qBound(dLow, dValue, dHigh))));
    }
    pItem->resetRange(dLow, dHigh);
}

void CMultiParamsTable::setCheckDouble(int nId, bool bChecked, double dValue, bool bTrigger)
{
    int nRow = -1;
    CCheckCellDelegate *pItem = rowDelegate<CCheckCellDelegate>(nId, &nRow);
    if (!pItem)
        return;
    pItem->setChecked(bChecked);
    if (!bChecked) {
        writeValue(nRow, offText());
        return;
    }
    QString qsText = pItem->formatDouble(dValue);
    if (bTrigger)
        qsText = QStringLiteral("最新价 ") + pItem->getTriggerType() + QLatin1Char(' ') + qsText;
    writeValue(nRow, qsText);
}

void CMultiParamsTable::setTriggerType(int nId, QString qsType)
{
    if (CCheckCellDelegate *pItem = rowDelegate<CCheckCellDelegate>(nId))
        pItem->setTriggerType(qsType);
}

void CMultiParamsTable::setCheckTimePoint(int nId, bool bChecked, QString qsTime)
{
    int nRow = -1;
    CCheckTimePointDelegate *pItem = rowDelegate<CCheckTimePointDelegate>(nId, &nRow);
    if (!pItem)
        return;
    pItem->setChecked(bChecked);
    writeValue(nRow, bChecked ? qsTime : offText());
}

void CMultiParamsTable::resetComboData(int nId, const QStringList &listTexts,
                                       const QVector<QVariant> &vecData, int nIndex)
{
    int nRow = -1;
    CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId, &nRow);
    if (!pItem)
        return;
    pItem->resetData(listTexts, vecData, nIndex);
    writeValue(nRow, nIndex >= 0 && nIndex < listTexts.size() ? listTexts.at(nIndex) : QString());
}

void CMultiParamsTable::setComboData(int nId, QVariant data)
{
    int nRow = -1;
    CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId, &nRow);
    if (!pItem)
        return;
    pItem->selectData(data);
    writeValue(nRow, pItem->dataToString(data));
}

void CMultiParamsTable::setPriceType(int nId, const QStringList &listTexts,
                                     const QVector<QVariant> &vecData)
{
    int nRow = -1;
    CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId, &nRow);
    if (!pItem)
        return;
    const QString qsCurrent = pItem->toString(valueText(nRow));
    const int nIndex = listTexts.indexOf(qsCurrent);
    if (nIndex >= 0) {
        pItem->resetData(listTexts, vecData, nIndex);
        return;
    }
    // An empty list leaves no entry to show.
    pItem->resetData(listTexts, vecData, listTexts.isEmpty() ? -1 : 0);
    writeValue(nRow, listTexts.isEmpty() ? QString() : listTexts.first());
}

void CMultiParamsTable::setTextButtonText(int nId, QString qsText)
{
    const int nRow = rowOf(nId);
    if (nRow >= 0)
        writeValue(nRow, qsText);
}

void CMultiParamsTable::setTimePoint(int nId, QTime time)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    if (nRow < 0)
        return;
    if (auto *pTime = qobject_cast<CTimePointDelegate *>(pItem))
        pTime->setTime(time);
    writeValue(nRow, timeText(time));
}

void CMultiParamsTable::setTimeElapse(int nId, int nSeconds, bool bApply)
{
    int nRow = -1;
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId, &nRow);
    if (!pItem)
        return;
    const QString qsText = pItem->fromElapse(nSeconds);
    if (!bApply)
        return;
    pItem->setTimeRangeType(WgTimeRange_Elapse);
    writeValue(nRow, qsText);
}

void CMultiParamsTable::setTimePeriod(int nId, int nStart, int nEnd, bool bApply)
{
    int nRow = -1;
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId, &nRow);
    if (!pItem)
        return;
    const QString qsText = pItem->fromRangeInt(nStart, nEnd);
    if (!bApply)
        return;
    pItem->setTimeRangeType(WgTimeRange_StartEnd);
    writeValue(nRow, qsText);
}

void CMultiParamsTable::setItemColor(int nId, QColor color)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setForeground(QBrush(color));
}

void CMultiParamsTable::setItemEditable(int nId, bool bEditable)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setEditable(bEditable);
}

void CMultiParamsTable::setItemSelectable(int nId, bool bSelectable)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setSelectable(bSelectable);
}

void CMultiParamsTable::setItemEnabled(int nId, bool bEnabled)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    QStandardItem *pItem = m_pModel->item(nRow, Column_Value);
    if (!pItem)
        return;
    pItem->setEnabled(bEnabled);
    pItem->setBackground(
        QBrush(*theme()->getColor(bEnabled ? QStringLiteral("clr_table_background")
                                           : QStringLiteral("clr_table_disable_lineedit"))));
}

// --- Records -------------------------------------------------------------------------------

bool CMultiParamsTable::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    // The editors' own end-of-edit records: the table sends its own for them.
    if (!m_bOwnRecord
        && (nEventID == Event_EditingFinished || nEventID == Event_TimeEditingFinished))
        return true;
    return CEventWidgetT<QTableView>::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CMultiParamsTable::sendRecord(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   void *pData)
{
    QPointer<CMultiParamsTable> pSelf(this);
    const bool bWasOwn = m_bOwnRecord;
    m_bOwnRecord = true;
    const bool bHandled = handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    if (!pSelf)
        return;
    m_bOwnRecord = bWasOwn;
    if (!bHandled)
        deliverEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CMultiParamsTable::slotSpinBoxValueChanged(int nId, int nValue)
{
    sendRecord(Event_SpinValueChanged, nId, nValue, QString(), nullptr);
}

void CMultiParamsTable::slotComboBoxCurrentIndexChanged(int nId, int nIndex, QString qsText,
                                                        QVariant data)
{
    sendRecord(Event_ComboIndexChanged, nId, nIndex, qsText, &data);
}

void CMultiParamsTable::commitOpenEditor(int nId)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    if (QWidget *pEditor = indexWidget(m_pModel->index(nRow, Column_Value)))
        commitData(pEditor);
}

void CMultiParamsTable::slotParamCellEditingFinished(int nId)
{
    commitOpenEditor(nId);
    sendRecord(Event_EditingFinished, nId, 0, QString(), nullptr);
}

void CMultiParamsTable::slotParamCellUnitClicked(int nId, QString qsUnit)
{
    sendRecord(Event_UnitClicked, nId, 0, qsUnit, nullptr);
}

void CMultiParamsTable::slotTimePeriodEditingFinished(int nId)
{
    commitOpenEditor(nId);
    sendRecord(Event_TimeEditingFinished, nId, 0, QString(), nullptr);
}

void CMultiParamsTable::slotUnitChanged(int nID, double d1, double d2)
{
    setRangeDouble(nID, d1, d2);
}

void CMultiParamsTable::slotTextButtonCellClicked(int nEventID, int nSenderID, void *pParam,
                                                  int nCellId)
{
    sendRecord(nEventID, nSenderID, nCellId, QString(), pParam);
}

void CMultiParamsTable::slotLineEditingFinished(int nId, const QString &qsText)
{
    commitOpenEditor(nId);
    sendRecord(Event_EditingFinished, nId, -1, qsText, nullptr);
}

void CMultiParamsTable::slotComboBoxEditFinish()
{
    sendRecord(Event_ComboEditFinished, 0, 0, QString(), nullptr);
}

// --- Theme and scale -----------------------------------------------------------------------

void CMultiParamsTable::applyValueBackgrounds()
{
    CUiResource *pTheme = theme();
    setValueBackgrounds(QBrush(*pTheme->getColor(QStringLiteral("clr_table_background"))),
                        QBrush(*pTheme->getColor(QStringLiteral("clr_table_disable_lineedit"))));
}

void CMultiParamsTable::setValueBackgrounds(const QBrush &enabled, const QBrush &disabled)
{
    const int nCount = m_pModel->rowCount();
    // One change notice for the column instead of one per cell.
    const bool bBlocked = m_pModel->blockSignals(true);
    for (auto it = m_mapIdToRow.constBegin(); it != m_mapIdToRow.constEnd(); ++it) {
        if (it.value() < 0 || it.value() >= nCount)
            continue;
        if (QStandardItem *pItem = m_pModel->item(it.value(), Column_Value))
            pItem->setBackground(pItem->isEnabled() ? enabled : disabled);
    }
    m_pModel->blockSignals(bBlocked);
    if (nCount > 0)
        emit m_pModel->dataChanged(m_pModel->index(0, Column_Value),
                                   m_pModel->index(nCount - 1, Column_Value),
                                   { Qt::BackgroundRole });
}

void CMultiParamsTable::themeChanged()
{
    m_vecPrototypes.clear();
    resetStyleSheet();
    applyValueBackgrounds();
}

void CMultiParamsTable::scaleChanged()
{
    m_vecPrototypes.clear();
    CUiResource *pTheme = theme();
    setColumnWidth(
        Column_Name,
        pTheme->getSize(m_bFontScale ? QStringLiteral("siz_multi_params_table_first_column")
                                     : QStringLiteral("siz_multi_params_table_first_column_fix")));
    const int nHeight = themeRowHeight();
    // Every shown row takes the new default at once; the loop below only
    // touches rows of another height (text-button rows, hidden rows).
    verticalHeader()->setDefaultSectionSize(nHeight);
    const QFont font = *pTheme->getFont(normalFontKey());
    const int nCount = m_pModel->rowCount();
    const bool bBlocked = m_pModel->blockSignals(true);
    for (int nRow = 0; nRow < nCount; ++nRow) {
        for (int nColumn = Column_Name; nColumn <= Column_Value; ++nColumn) {
            if (QStandardItem *pItem = m_pModel->item(nRow, nColumn))
                pItem->setFont(font);
        }
    }
    m_pModel->blockSignals(bBlocked);
    for (int nRow = 0; nRow < nCount; ++nRow)
        setRowHeight(nRow, nHeight);
    if (nCount > 0)
        emit m_pModel->dataChanged(m_pModel->index(0, Column_Name),
                                   m_pModel->index(nCount - 1, Column_Value), { Qt::FontRole });
}

void CMultiParamsTable::setFixFont()
{
    scaleChanged();
}

void CMultiParamsTable::setItemBackgroundColor(QString qsKey)
{
    CUiResource *pTheme = theme();
    setValueBackgrounds(QBrush(*pTheme->getColor(qsKey)),
                        QBrush(*pTheme->getColor(QStringLiteral("clr_disable_color"))));
}

} // namespace Wg
