// Text and pictures on the Foundation page: CSimpleTextWidget (clickable,
// elided, in the rise and fall colours) and CImageWidget.

#include <QGridLayout>

#include "CGalleryPage.h"
#include "CoreWidgets/CImageWidget.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "PageFoundation.h"

namespace FoundationPage {

// Fills one section with pairs that show the same widget class under different settings: text as a
// link, capped text, text in two colour keys, then one picture at its own size and stretched.
// Colours, fonts and pictures are named by theme key, not given as values. The stretch row at the
// end must follow the last form row.
void addDisplaySections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Text and pictures"),
        QStringLiteral("A clickable text sends record 10; a capped text is elided with an "
                       "ellipsis. Pictures come from the theme, in their own size or stretched."),
        true);
    QGridLayout *pGrid = formGrid(pBody);

    auto *pDetails
        = new Wg::CSimpleTextWidget(true, Id_Details, QStringLiteral("查看持仓明细  ›"), pBody);
    // The accent colour marks the text as something to click; the flag in the constructor is what
    // makes it clickable.
    pDetails->setColorKey(QStringLiteral("clr_accent"));
    addFormRow(pGrid, QStringLiteral("Clickable"), { pDetails });

    const QString qsProfile = QStringLiteral("600519 贵州茅台 · 上交所主板 · 白酒 · 所属板块："
                                             "消费、核心资产、MSCI 中国、沪股通");
    auto *pProfile = new Wg::CSimpleTextWidget(qsProfile, pBody);
    // Sets the same text again, now with a cap of 230, which is what causes the ellipsis. The tool
    // tip below keeps the full text within reach.
    pProfile->setText(qsProfile, 230);
    pProfile->setToolTip(qsProfile);
    addFormRow(pGrid, QStringLiteral("Elided"), { pProfile });

    auto *pRise = new Wg::CSimpleTextWidget(QStringLiteral("1,688.00  +1.25%"), pBody);
    // The colour is chosen by hand, not derived from the sign in the text, so text and key must be
    // changed together.
    pRise->setColorKey(QStringLiteral("clr_rise"));
    pRise->setFontKey(QStringLiteral("fnt_default_bold"));
    auto *pFall = new Wg::CSimpleTextWidget(QStringLiteral("156.32  −0.84%"), pBody);
    pFall->setColorKey(QStringLiteral("clr_fall"));
    pFall->setFontKey(QStringLiteral("fnt_default_bold"));
    addFormRow(pGrid, QStringLiteral("Colour keys"), { pRise, pFall });

    auto *pTrend = new Wg::CImageWidget(Id_Trend, QStringLiteral("img_gallery_trend"), pBody);
    // A fixed policy stops the grid from growing or shrinking the widget away from its size hint,
    // so the picture keeps its own size.
    pTrend->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    addFormRow(pGrid, QStringLiteral("CImageWidget"),
               { pTrend, caption(QStringLiteral("own size"), pBody) });
    auto *pWide
        = new Wg::CImageWidget(Id_TrendStretched, QStringLiteral("img_gallery_trend"), pBody);
    // Uses the same picture as pTrend. Here the widget's size is set first by the layout code, to
    // 200 by 30 scaled units, and the picture is stretched to fill it.
    pWide->setStretched(true);
    setScaledFixedSize(pWide, 200, 30);
    addFormRow(pGrid, QStringLiteral("Stretched"), { pWide });
    pGrid->setRowStretch(pGrid->rowCount(), 1);
}

} // namespace FoundationPage
