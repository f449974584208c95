#pragma once

// The Foundation page's parts, one file per group of sections, and the small
// helpers they share: muted captions, form grids and the ids the widgets send
// as param1, so every record in the event log tells its sender.

#include <QString>

#include <initializer_list>

#include "CoreWidgets/CSimpleTextWidget.h"

class CGalleryPage;
class QGridLayout;
class QWidget;

namespace FoundationPage {

// Sender ids, by section: 1xx buttons, 2xx choices, 3xx edits, 4xx text,
// pictures, lists and scroll bars, 5xx tips and pop-ups.
enum EId {
    Id_Buy = 101,
    Id_Sell = 102,
    Id_Cancel = 103,
    Id_BuyDisabled = 104,
    Id_Refresh = 111,
    Id_Favorite = 112,
    Id_CancelAll = 121,
    Id_CloseAll = 122,
    Id_Conditional = 123,
    Id_Batch = 131,
    Id_Default = 141,
    Id_TickUp = 142,
    Id_TickDown = 143,
    Id_Clear = 144,
    Id_Confirm = 151,
    Id_Submit = 152,

    Id_ConfirmOrder = 201,
    Id_FillAlert = 202,
    Id_AutoCancel = 203,
    Id_PriceLimit = 211,
    Id_PriceOpponent = 212,
    Id_PriceLast = 213,
    Id_PriceQueue = 214,
    Id_OrderType = 221,
    Id_Account = 222,
    Id_Market = 223,

    Id_Price = 301,
    Id_Quantity = 302,
    Id_Amount = 303,
    Id_Funds = 304,
    Id_Slices = 311,
    Id_LimitPrice = 312,
    Id_LotQuantity = 313,

    Id_Details = 401,
    Id_Trend = 411,
    Id_TrendStretched = 412,
    Id_PlainBar = 421,
    Id_StandBar = 422,
    Id_BarRefresh = 431,

    Id_TipBelow = 501,
    Id_TipAbove = 502,
    Id_TipRight = 503,
    Id_TipLeft = 504,
    Id_FloatOpen = 511,
    Id_FloatBuy = 512,
    Id_CustomDialog = 521,
    Id_CommonDialog = 522,
    Id_MessageBox = 523,
    Id_DialogOk = 531,
    Id_DialogCancel = 532,
    Id_FloatPrice = 541,
    Id_FloatQuantity = 542,
};

// A caption in the muted colour, left-aligned and vertically centred.
Wg::CSimpleTextWidget *caption(const QString &qsText, QWidget *pParent);
// A grid on a section body: captions in column 0, widgets from column 1 on.
QGridLayout *formGrid(QWidget *pBody);
// Appends a row to a form grid: the caption, then the widgets left to right
// (with a stretch after them), so rows of different lengths still line up.
void addFormRow(QGridLayout *pGrid, const QString &qsCaption,
                std::initializer_list<QWidget *> listWidgets);

// Fixed sizes in pixels at display scale 1, applied again at every change of
// the scale; -1 leaves that dimension free.
void setScaledFixedSize(QWidget *pWidget, int nWidth, int nHeight);
inline void setScaledFixedWidth(QWidget *pWidget, int nWidth)
{
    setScaledFixedSize(pWidget, nWidth, -1);
}
inline void setScaledFixedHeight(QWidget *pWidget, int nHeight)
{
    setScaledFixedSize(pWidget, -1, nHeight);
}

void addButtonSections(CGalleryPage *pPage);
void addChoiceSections(CGalleryPage *pPage);
void addEditSections(CGalleryPage *pPage);
void addDisplaySections(CGalleryPage *pPage);
void addListSections(CGalleryPage *pPage);
void addPopupSections(CGalleryPage *pPage);

} // namespace FoundationPage
