#pragma once

// The look of a table engine: the theme keys its styling setters were given
// and the colours and fonts they resolve to, shared by its cells, headers and
// statistics row. resolve() re-reads every key (after a theme, scale or font
// change); painting then uses the resolved values only.
// Defaults are the standard tables' keys, so a bare engine looks right too.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CJiuGongImage;

struct CBaseTableLook
{
    CBaseTableLook();
    ~CBaseTableLook();
    CBaseTableLook(const CBaseTableLook &) = delete;
    CBaseTableLook &operator=(const CBaseTableLook &) = delete;

    void resolve();

    // Keys.
    QString qsBackground = QStringLiteral("clr_table_background");
    QString qsNumberBackground = QStringLiteral("clr_table_number_background");
    QString qsAlternateBackground = QStringLiteral("clr_table_alternate_bg");
    QString qsLine = QStringLiteral("clr_table_split_line");
    QString qsSortLine = QStringLiteral("clr_table_sort_split_line");
    QString qsSortNoActiveLine = QStringLiteral("clr_table_sort_noactive_split_line");
    QString qsHeaderLine; // empty: no line between header sections
    QString qsHeaderText = QStringLiteral("clr_table_header_text");
    QString qsHeaderFont = QStringLiteral("fnt_table_text_default");
    QString qsItemText = QStringLiteral("clr_table_text_default");
    QString qsItemFont = QStringLiteral("fnt_table_text_default");
    QString qsNumberText = QStringLiteral("clr_table_text_default");
    QString qsNumberFont = QStringLiteral("fnt_table_number_default");
    QString qsSelected = QStringLiteral("clr_table_background_selected");
    QString qsSelectedNoFocus = QStringLiteral("clr_table_background_selected_no_focus");
    QString qsNumberSelected = QStringLiteral("clr_table_number_background_selected");
    QString qsNumberSelectedNoFocus
        = QStringLiteral("clr_table_number_background_selected_nofocus");
    QString qsSelectedText = QStringLiteral("clr_table_text_selected");
    CButtonColor headerColor { QStringLiteral("clr_table_column_header_nomal"),
                               QStringLiteral("clr_table_column_header_hover"),
                               QStringLiteral("clr_table_column_header_press"),
                               QStringLiteral("clr_table_column_header_disable") };
    QString qsStatBorder = QStringLiteral("clr_table_stat_border");
    QString qsStatBackground = QStringLiteral("clr_table_stat_background");
    QString qsStatTitleBackground = QStringLiteral("clr_table_stat_title_background");
    QString qsStatText = QStringLiteral("clr_table_text_default");
    QString qsStatFont = QStringLiteral("fnt_table_stat_text_default");

    // Plain values.
    int nRowLineWidth = 1;
    int nColumnLineWidth = 1;
    int nHeaderHeight = 26;
    int nItemHeight = 24;
    int nNumberAlignment = int(Qt::AlignCenter);
    bool bSelectedBold = false;
    int nStatBorderWidth = 1;
    int nStatItemHeight = 24;
    int nStatTextMargin = 6;
    // Nine-grid header picture; null = header colours.
    std::unique_ptr<CJiuGongImage> pHeaderImage;

    // Resolved.
    QColor background, numberBackground, alternateBackground, line, sortLine, sortNoActiveLine,
        headerLine, headerText, itemText, numberText, selected, selectedNoFocus, numberSelected,
        numberSelectedNoFocus, selectedText, statBorder, statBackground, statTitleBackground,
        statText;
    QColor headerFace[4]; // normal, hover, pressed, disabled
    QFont headerFont, itemFont, numberFont, statFont;
    // Widest digit or number sign of the item font: a number of n characters
    // is at most n times this wide, so most cells need no measuring.
    int nItemDigitWidth = 0;
};

} // namespace Wg
