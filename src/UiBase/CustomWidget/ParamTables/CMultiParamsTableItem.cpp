/*
 * Gives table delegates their plain fallback conversions: values become cell text in the simplest
 * form, while the parse hooks ignore the text and answer with neutral values. A kind that
 * overrides only a format hook therefore reads back 0 or empty until it overrides the matching
 * parse hook too.
 */
#include "ParamTables/CMultiParamsTableItem.h"

#include <QStyleOptionViewItem>
#include <QWidget>

#include <cmath>

#include "ParamTables/ParamTableText.h"

namespace Wg {

quint32 CMultiParamsTableItem::s_nParseEpoch = 0;

CMultiParamsTableItem::CMultiParamsTableItem(QObject *pParent, int nId)
    : QItemDelegate(pParent)
    , m_nId(nId)
{
}

CMultiParamsTableItem::~CMultiParamsTableItem() = default;

QString CMultiParamsTableItem::formatString(QString qsValue)
{
    return qsValue;
}

QString CMultiParamsTableItem::formatInt(int nValue)
{
    return QString::number(nValue);
}

QString CMultiParamsTableItem::formatDouble(double dValue)
{
    // "nan" and "inf" are no values a cell should show.
    if (!std::isfinite(dValue))
        return ParamTableText::invalidNumberText();
    // Six significant digits, so the text can lose detail: 1234567.0 becomes "1.23457e+06".
    return QString::number(dValue, 'g', 6);
}

QString CMultiParamsTableItem::formatRangeInt(int nLower, int nUpper)
{
    // A minus sign stays with its number: (-5, 3) gives "-5 - 3".
    return QString::number(nLower) + QStringLiteral(" - ") + QString::number(nUpper);
}

QString CMultiParamsTableItem::toString(QString)
{
    return QString();
}

int CMultiParamsTableItem::toInt(QString)
{
    return 0;
}

QPair<int, int> CMultiParamsTableItem::toRangeInt(QString) const
{
    return qMakePair(0, 0);
}

QPair<double, double> CMultiParamsTableItem::toRangeDouble(QString) const
{
    return qMakePair(0.0, 0.0);
}

double CMultiParamsTableItem::toDouble(QString)
{
    return 0.0;
}

void CMultiParamsTableItem::updateEditorGeometry(QWidget *pEditor,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    // QItemDelegate itself would fit the editor to the text area beside a check mark or icon.
    if (pEditor)
        pEditor->setGeometry(option.rect);
}

} // namespace Wg
