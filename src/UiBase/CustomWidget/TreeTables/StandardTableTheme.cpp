#include "TreeTables/StandardTableTheme.h"

#include "CoreWidgets/CBaseTableEngine.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {
namespace StandardTableTheme {

namespace {

// The header picture's nine-grid insets and the numbers' alignment
// (horizontally and vertically centred).
constexpr int kHeaderImageLeft = 1;
constexpr int kHeaderImageTop = 2;
constexpr int kHeaderImageRight = 2;
constexpr int kHeaderImageBottom = 16;
constexpr int kNumberAlignment = 0x84;
constexpr int kSplitLineWidth = 1;
constexpr int kStatSplitLineWidth = 0;

} // namespace

void apply(CBaseTableEngine *pTable, EHeaderFace eFace)
{
    CUiResource *pRes = uiResource();
    pTable->setBackgroundColorKey(QStringLiteral("clr_table_background"),
                                  QStringLiteral("clr_table_number_background"));
    pTable->setSplitLine(QStringLiteral("clr_table_split_line"), kSplitLineWidth, kSplitLineWidth,
                         QStringLiteral("clr_table_sort_split_line"),
                         QStringLiteral("clr_table_sort_noactive_split_line"),
                         pRes->isConciseStyle() ? QStringLiteral("clr_table_split_line_header")
                                                : QString());
    if (eFace == HeaderFace_Image)
        pTable->setHeaderImage(QStringLiteral("img_table_column_header_bg"), kHeaderImageLeft,
                               kHeaderImageTop, kHeaderImageRight, kHeaderImageBottom);
    pTable->setHeaderHeight(pRes->getSize(QStringLiteral("siz_standard_table_header_height")));
    pTable->setItemHeight(pRes->getSize(QStringLiteral("siz_standard_table_item_height")));
    pTable->setHeaderTextInfo(QStringLiteral("clr_table_header_text"),
                              QStringLiteral("fnt_table_text_default"));
    pTable->setNumberTextInfo(QStringLiteral("clr_table_text_default"),
                              QStringLiteral("fnt_table_number_default"), kNumberAlignment);
    pTable->setItemSelectedBackgroundColorKey(
        QStringLiteral("clr_table_background_selected"),
        QStringLiteral("clr_table_background_selected_no_focus"));
    pTable->setNumberColumnSelectedBackgroundColorKey(
        QStringLiteral("clr_table_number_background_selected"),
        QStringLiteral("clr_table_number_background_selected_nofocus"));
    pTable->setItemSelectedTextColorKey(QStringLiteral("clr_table_text_selected"), false);
    pTable->setStatSplitLine(QStringLiteral("clr_table_stat_border"), kStatSplitLineWidth);
    pTable->setStatItemHeight(pRes->getSize(QStringLiteral("siz_standard_table_item_height")));
    pTable->setStatBackgroundColorKey(QStringLiteral("clr_table_stat_background"),
                                      QStringLiteral("clr_table_stat_title_background"));
    pTable->setStatStatTextInfo(QStringLiteral("clr_table_text_default"),
                                QStringLiteral("fnt_table_stat_text_default"));
    pTable->setStatStatTextMargin(
        pRes->getSize(QStringLiteral("siz_standard_table_stat_text_margin")));
    if (eFace == HeaderFace_Colors)
        pTable->setHeaderColor(CButtonColor(QStringLiteral("clr_table_column_header_nomal"),
                                            QStringLiteral("clr_table_column_header_hover"),
                                            QStringLiteral("clr_table_column_header_press"),
                                            QStringLiteral("clr_table_column_header_disable")));
}

} // namespace StandardTableTheme
} // namespace Wg
