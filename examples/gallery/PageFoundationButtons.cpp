// Push buttons on the Foundation page: the three faces of CPushButton, its
// pop-up menu and the two ready-made text buttons.

#include <QAction>
#include <QGridLayout>

#include "CGalleryPage.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CMenu.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSmallNoNormalButton.h"
#include "GalleryWidgets.h"
#include "PageFoundation.h"

namespace FoundationPage {

namespace {

// Order buttons are filled with a colour per state, in white text.
Wg::CPushButton *orderButton(const QString &qsText, const QString &qsFace, int nId,
                             QWidget *pParent)
{
    // The disabled key is the same for each order button; the other three come from the prefix in
    // qsFace. "clr_gallery_buy" gives clr_gallery_buy_bg, clr_gallery_buy_hover_bg and
    // clr_gallery_buy_pressed_bg, so a new prefix needs all three keys.
    const QString qsDisabled = QStringLiteral("clr_gallery_order_disabled_bg");
    auto *pButton = new Wg::CPushButton(
        Wg::CButtonColor(qsFace + QStringLiteral("_bg"), qsFace + QStringLiteral("_hover_bg"),
                         qsFace + QStringLiteral("_pressed_bg"), qsDisabled),
        nId, pParent);
    pButton->setText(qsText);
    // Sizes are given for scale 1 and rounded at the current scale, so at 1.5 the button is 132 by
    // 45. The holder this call attaches to the button repeats the sum at each scale change.
    setScaledFixedSize(pButton, 88, 30);
    return pButton;
}

Wg::CPushButton *outlineButton(const QString &qsText, int nId, QWidget *pParent)
{
    return GalleryWidgets::outlineButton(qsText, nId, pParent, 14);
}

} // namespace

void addButtonSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Push buttons"),
        QStringLiteral("A press sends records 1 and 4, a click 5 (param2 = checked state); moving "
                       "while pressed sends 3, and a drag ends with 7."));
    // formGrid() installs the grid as the layout of pBody, and a widget has only one, so the rows
    // below all go through this pGrid. Each addFormRow() call appends, which makes the order of
    // calls the order on screen.
    QGridLayout *pGrid = formGrid(pBody);

    // Colour faces: the order ticket's buy, sell and cancel buttons.
    const QString qsWhite = QStringLiteral("clr_gallery_order_text");
    // The text colour is set here rather than in orderButton() because the cancel button, made by
    // the same helper, goes without it.
    Wg::CPushButton *pBuy
        = orderButton(QStringLiteral("买入"), QStringLiteral("clr_gallery_buy"), Id_Buy, pBody);
    pBuy->setTextColorKey(qsWhite);
    Wg::CPushButton *pSell
        = orderButton(QStringLiteral("卖出"), QStringLiteral("clr_gallery_sell"), Id_Sell, pBody);
    pSell->setTextColorKey(qsWhite);
    // With no setTextColorKey() call this button keeps the text colour that CPushButton gives it.
    Wg::CPushButton *pCancel = orderButton(QStringLiteral("撤单"),
                                           QStringLiteral("clr_gallery_cancel"), Id_Cancel, pBody);
    Wg::CPushButton *pBuyOff = orderButton(
        QStringLiteral("买入"), QStringLiteral("clr_gallery_buy"), Id_BuyDisabled, pBody);
    pBuyOff->setTextColorKey(qsWhite);
    // Same label and face as pBuy, but with an id of its own and switched off; the tool tip gives
    // the reason, that it is outside trading hours.
    pBuyOff->setEnabled(false);
    pBuyOff->setToolTip(QStringLiteral("非交易时段"));
    addFormRow(pGrid, QStringLiteral("Colour face"),
               { pBuy, pSell, pCancel, pBuyOff, caption(QStringLiteral("disabled"), pBody) });

    // Picture faces with state twins; the favourite is a toggle and shows
    // its checked picture.
    auto *pRefresh
        = new Wg::CPushButton(QStringLiteral("img_gallery_btn_refresh"), Id_Refresh, pBody);
    pRefresh->setToolTip(QStringLiteral("刷新行情"));
    auto *pFavorite
        = new Wg::CPushButton(QStringLiteral("img_gallery_btn_favorite"), Id_Favorite, pBody);
    // As a toggle the button holds its checked state between clicks, and the section text promises
    // that state as param2 of record 5. It starts checked, to match the caption beside it.
    pFavorite->setButtonDownStyle(Wg::CPushButton::DownStyle_Toggle);
    pFavorite->setChecked(true);
    pFavorite->setToolTip(QStringLiteral("加入自选"));
    addFormRow(
        pGrid, QStringLiteral("Picture"),
        { pRefresh, pFavorite, caption(QStringLiteral("a favourite toggle, checked"), pBody) });

    // Nine-grid faces keep their corners at any width.
    Wg::CPushButton *pCancelAll = outlineButton(QStringLiteral("全部撤单"), Id_CancelAll, pBody);
    Wg::CPushButton *pCloseAll = outlineButton(QStringLiteral("一键平仓"), Id_CloseAll, pBody);
    // Passes -1 as the height, so only the width is fixed by this call: 150 at scale 1, 225 at
    // scale 1.5.
    setScaledFixedWidth(pCloseAll, 150);
    Wg::CPushButton *pConditional = outlineButton(QStringLiteral("条件单"), Id_Conditional, pBody);
    pConditional->setEnabled(false);
    addFormRow(pGrid, QStringLiteral("Nine-grid"),
               { pCancelAll, pCloseAll, pConditional,
                 caption(QStringLiteral("one picture stretched to any width"), pBody) });

    // A button that opens a themed menu below itself after its click record.
    Wg::CPushButton *pBatch = outlineButton(QStringLiteral("批量下单"), Id_Batch, pBody);
    auto *pMenu = new Wg::CMenu(pBatch);
    const QStringList listSplits = { QStringLiteral("按数量拆单"), QStringLiteral("按金额拆单"),
                                     QStringLiteral("按时间拆单 (TWAP)") };
    for (const QString &qs : listSplits)
        pMenu->addAction(qs);
    pMenu->addSeparator();
    Wg::CMenu *pBasket = pMenu->addSubMenu(QStringLiteral("篮子委托"));
    pBasket->addAction(QStringLiteral("沪深300 成分股"));
    pBasket->addAction(QStringLiteral("中证500 成分股"));
    pBasket->addAction(QStringLiteral("我的自选篮子"));
    // Qt emits triggered() on a parent menu for actions picked in its sub-menus too, so this one
    // connection also serves the basket entries. With pBatch as the context object the connection
    // ends when the button is destroyed, and the captured pointer is not used after that.
    QObject::connect(pMenu, &QMenu::triggered, pBatch, [pBatch](QAction *pAction) {
        Wg::CMessageTip::showTip(pBatch, Wg::TipPlacement_BelowLeft,
                                 QStringLiteral("已选择：%1").arg(pAction->text()),
                                 Wg::TipStyle_Info, 2000);
    });
    pBatch->setPopupMenu(pMenu);
    addFormRow(pGrid, QStringLiteral("Pop-up menu"),
               { pBatch, caption(QStringLiteral("CMenu with a sub-menu"), pBody) });

    // The two ready-made text buttons: small secondary and medium primary.
    auto *pDefault = new Wg::CSmallNoNormalButton(Id_Default, true, pBody);
    pDefault->setText(QStringLiteral("默认"));
    auto *pUp = new Wg::CSmallNoNormalButton(Id_TickUp, true, pBody);
    pUp->setText(QStringLiteral("+0.01"));
    // The sign in this label is the typographic minus U+2212, not the ASCII hyphen, so code that
    // compares or parses the text must allow for it.
    auto *pDown = new Wg::CSmallNoNormalButton(Id_TickDown, true, pBody);
    pDown->setText(QStringLiteral("−0.01"));
    auto *pClear = new Wg::CSmallNoNormalButton(Id_Clear, true, pBody);
    pClear->setText(QStringLiteral("清空"));
    auto *pConfirm = new Wg::CMediumNormalButton(Id_Confirm, true, pBody);
    pConfirm->setText(QStringLiteral("确定"));
    auto *pSubmit = new Wg::CMediumNormalButton(Id_Submit, true, pBody);
    pSubmit->setText(QStringLiteral("提交"));
    pSubmit->setEnabled(false);
    addFormRow(pGrid, QStringLiteral("Text buttons"),
               { pDefault, pUp, pDown, pClear, caption(QStringLiteral("small"), pBody) });
    // The empty caption still adds a widget in column 0. The row therefore counts like the others,
    // landing in grid row 5 after rows 0 to 4, and its buttons line up in column 1 under the small
    // ones.
    addFormRow(pGrid, QString(),
               { pConfirm, pSubmit, caption(QStringLiteral("medium, and disabled"), pBody) });
}

} // namespace FoundationPage
