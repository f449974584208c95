/*
 * Turns the theme keys held in the look into the colours and fonts that painting reads, by asking
 * the shared UI resource for each key. A changed key has no effect on painting until resolve()
 * runs again; before its first run the colours are invalid and the digit width is 0.
 */
#include "CoreWidgets/CBaseTableLook.h"

#include <QFontMetrics>

#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

QColor colorOf(const QString &qsKey)
{
    // An empty key gives an invalid colour without a lookup; qsHeaderLine, empty by default,
    // relies on this.
    if (qsKey.isEmpty())
        return QColor();
    return *uiResource()->getColor(qsKey);
}

QFont fontOf(const QString &qsKey)
{
    return *uiResource()->getFont(qsKey);
}

} // namespace

CBaseTableLook::CBaseTableLook() = default;
CBaseTableLook::~CBaseTableLook() = default;

void CBaseTableLook::resolve()
{
    background = colorOf(qsBackground);
    numberBackground = colorOf(qsNumberBackground);
    alternateBackground = colorOf(qsAlternateBackground);
    line = colorOf(qsLine);
    sortLine = colorOf(qsSortLine);
    sortNoActiveLine = colorOf(qsSortNoActiveLine);
    headerLine = colorOf(qsHeaderLine);
    headerText = colorOf(qsHeaderText);
    itemText = colorOf(qsItemText);
    numberText = colorOf(qsNumberText);
    selected = colorOf(qsSelected);
    selectedNoFocus = colorOf(qsSelectedNoFocus);
    numberSelected = colorOf(qsNumberSelected);
    numberSelectedNoFocus = colorOf(qsNumberSelectedNoFocus);
    selectedText = colorOf(qsSelectedText);
    statBorder = colorOf(qsStatBorder);
    statBackground = colorOf(qsStatBackground);
    statTitleBackground = colorOf(qsStatTitleBackground);
    statText = colorOf(qsStatText);
    for (int i = 0; i < 4; ++i)
        headerFace[i] = colorOf(headerColor.key(i));
    headerFont = fontOf(qsHeaderFont);
    itemFont = fontOf(qsItemFont);
    numberFont = fontOf(qsNumberFont);
    statFont = fontOf(qsStatFont);
    // Measured after itemFont is set, since the width must belong to that font. If the widest sign
    // takes 8 pixels, a five-character number needs at most 40.
    const QFontMetrics metrics(itemFont);
    nItemDigitWidth = 0;
    for (const QChar ch : QStringLiteral("0123456789.,-+%:"))
        nItemDigitWidth = qMax(nItemDigitWidth, metrics.horizontalAdvance(ch));
}

} // namespace Wg
