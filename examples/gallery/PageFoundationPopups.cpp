// Passing and modal pop-ups on the Foundation page: message tips in every
// placement and style, a CFloatWidget order pop-up, and the dialog frames.
// Nothing here opens by itself, so screenshots never block on a dialog.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "CGalleryPage.h"
#include "CoreWidgets/CCustomDialog.h"
#include "CoreWidgets/CFloatWidget.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CSmallNoNormalButton.h"
#include "DialogKit/CCommonDialog.h"
#include "DialogKit/CMessageBox.h"
#include "PageFoundation.h"

namespace FoundationPage {

namespace {

// Returned as the CPushButton base because callers only need the clicked signal, the widget for a
// form row and, for some, an anchor to open a pop-up at.
Wg::CPushButton *textButton(const QString &qsText, int nId, QWidget *pParent)
{
    auto *pButton = new Wg::CSmallNoNormalButton(nId, true, pParent);
    pButton->setText(qsText);
    return pButton;
}

// Rows of "name  value" for the dialogs' contents.
QWidget *summary(const QList<QPair<QString, QString>> &listRows, QWidget *pParent,
                 const QString &qsHighlightRow = QString())
{
    // Both columns are created as children of pWidget, so deleting the summary also deletes its
    // captions and values.
    auto *pWidget = new QWidget(pParent);
    auto *pGrid = new QGridLayout(pWidget);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(24);
    pGrid->setVerticalSpacing(8);
    // The list index doubles as the grid row, so the order of the pairs is the order on screen.
    for (int i = 0; i < listRows.size(); ++i) {
        pGrid->addWidget(caption(listRows.at(i).first, pWidget), i, 0);
        auto *pValue = new Wg::CSimpleTextWidget(listRows.at(i).second, pWidget);
        // The highlighted row is found by comparing its name exactly with qsHighlightRow, not by
        // index. The common dialog passes "方向", so its value "买入" turns bold in clr_rise; a name
        // that is not in the list highlights nothing.
        if (listRows.at(i).first == qsHighlightRow) {
            pValue->setColorKey(QStringLiteral("clr_rise"));
            pValue->setFontKey(QStringLiteral("fnt_default_bold"));
        }
        pGrid->addWidget(pValue, i, 1);
    }
    // All spare width goes to the value column, so the captions stay as narrow as their text when
    // a dialog is wider than the rows need.
    pGrid->setColumnStretch(1, 1);
    return pWidget;
}

// The list is built on the first call and kept until the program ends, so the returned reference
// outlives each dialog that shows it. The amount is fixed text, not a calculation: 1,688.00 times
// 100 shares gives 168,800.00, so price, quantity and amount have to be changed together.
const QList<QPair<QString, QString>> &orderRows()
{
    static const QList<QPair<QString, QString>> listRows = {
        { QStringLiteral("证券"), QStringLiteral("600519 贵州茅台") },
        { QStringLiteral("方向"), QStringLiteral("买入") },
        { QStringLiteral("价格"), QStringLiteral("1,688.00 元 (限价)") },
        { QStringLiteral("数量"), QStringLiteral("100 股") },
        { QStringLiteral("金额"), QStringLiteral("168,800.00 元") },
    };
    return listRows;
}

// The quick-order pop-up: price, quantity and a buy button.
Wg::CFloatWidget *createQuickOrder(QWidget *pParent)
{
    auto *pFloat = new Wg::CFloatWidget(false, pParent);
    // The content starts as a child of the pop-up and the fields as children of the content, so
    // they share the pop-up's lifetime and its click handler can hold plain pointers to them.
    auto *pContent = new QWidget(pFloat);
    auto *pGrid = new QGridLayout(pContent);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(12);
    pGrid->setVerticalSpacing(8);
    auto *pTitle = new Wg::CSimpleTextWidget(QStringLiteral("600519 贵州茅台  快捷买入"), pContent);
    pTitle->setFontKey(QStringLiteral("fnt_default_bold"));
    // The title spans both columns, as the buy button in row 3 does; otherwise its long text would
    // widen the caption column.
    pGrid->addWidget(pTitle, 0, 0, 1, 2);
    auto *pPrice = new Wg::CLineEdit(Id_FloatPrice, pContent);
    pPrice->setLabels({ Wg::LabelData(false, QString(), QStringLiteral("元")) });
    pPrice->setSpin(true, 0.01);
    pPrice->setString(QStringLiteral("1688.00"));
    setScaledFixedWidth(pPrice, 160);
    auto *pQuantity = new Wg::CLineEdit(Id_FloatQuantity, pContent);
    pQuantity->setLabels({ Wg::LabelData(false, QString(), QStringLiteral("股")) });
    pQuantity->setSpin(true, 100);
    pQuantity->setIntOnly(100);
    setScaledFixedWidth(pQuantity, 160);
    pGrid->addWidget(caption(QStringLiteral("价格"), pContent), 1, 0);
    pGrid->addWidget(pPrice, 1, 1);
    pGrid->addWidget(caption(QStringLiteral("数量"), pContent), 2, 0);
    pGrid->addWidget(pQuantity, 2, 1);
    auto *pBuy
        = new Wg::CPushButton(Wg::CButtonColor(QStringLiteral("clr_gallery_buy_bg"),
                                               QStringLiteral("clr_gallery_buy_hover_bg"),
                                               QStringLiteral("clr_gallery_buy_pressed_bg"),
                                               QStringLiteral("clr_gallery_order_disabled_bg")),
                              Id_FloatBuy, pContent);
    pBuy->setText(QStringLiteral("买入"));
    pBuy->setTextColorKey(QStringLiteral("clr_gallery_order_text"));
    setScaledFixedHeight(pBuy, 30);
    pGrid->addWidget(pBuy, 3, 0, 1, 2);
    pFloat->setContentWidget(pContent);
    pFloat->setContentMargins(QMargins(14, 12, 14, 14));
    pFloat->setTitleBarVisible(false);
    // Nothing is sent here: the handler only reads the two fields and reports them. The pop-up is
    // hidden first and the tip is anchored to its parent, the button that opened it, which is
    // still visible afterwards. With 100 shares at 1688 the tip reads "委托已提交：买入 100 股 @ 1688.00
    // 元", the price always with two decimals.
    QObject::connect(pBuy, &QPushButton::clicked, pFloat, [pFloat, pPrice, pQuantity] {
        QWidget *pAnchor = pFloat->parentWidget();
        pFloat->hide();
        Wg::CMessageTip::showTip(pAnchor, Wg::TipPlacement_BelowLeft,
                                 QStringLiteral("委托已提交：买入 %1 股 @ %2 元")
                                     .arg(pQuantity->toInt())
                                     .arg(pPrice->toDouble(), 0, 'f', 2),
                                 Wg::TipStyle_Info, 3000);
    });
    return pFloat;
}

} // namespace

// Adds two sections to the page, each a form grid of buttons. Building them creates no pop-up:
// each tip, pop-up or dialog is made in the handler of its button's click. The dialogs and the
// message box report their outcome in one shared status caption, while the quick order answers
// with a tip.
void addPopupSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Message tips"),
        QStringLiteral("A passing bubble with an arrow at its anchor; one at a time, it fades "
                       "out after its time."),
        true);
    QGridLayout *pGrid = formGrid(pBody);
    struct TipDemo
    {
        // The texts are narrow strings so the table can stay a plain array; they hold UTF-8 and
        // must go through QString::fromUtf8 before they are shown.
        const char *szButton;
        int nId;
        int nPlacement;
        int nStyle;
        const char *szText;
    };
    // The order matters: the rows below pick the buttons by index, 0 below, 1 above, 2 right, 3
    // left. An entry inserted in the middle would put buttons in the wrong rows, and one added at
    // the end needs a row of its own.
    const TipDemo kTips[] = {
        { "下方 · 信息", Id_TipBelow, Wg::TipPlacement_BelowLeft, Wg::TipStyle_Info,
          "委托已提交，合同编号 20240315-00128" },
        { "上方 · 警告", Id_TipAbove, Wg::TipPlacement_AboveCenter, Wg::TipStyle_Warning,
          "委托价格 13.80 高于涨停价 13.59，已调整" },
        { "右侧 · 错误", Id_TipRight, Wg::TipPlacement_RightSide, Wg::TipStyle_Error,
          "可用资金不足：需 168,800.00 元" },
        { "左侧 · 信息", Id_TipLeft, Wg::TipPlacement_LeftSide, Wg::TipStyle_Info, "已撤单 2 笔" },
    };
    QList<QWidget *> listButtons;
    for (const TipDemo &tip : kTips) {
        Wg::CPushButton *pButton = textButton(QString::fromUtf8(tip.szButton), tip.nId, pBody);
        // The handler runs long after this function has returned and kTips is gone, so it captures
        // copies of the text, placement and style. Capturing tip by reference would leave it
        // dangling.
        const QString qsText = QString::fromUtf8(tip.szText);
        const int nPlacement = tip.nPlacement;
        const int nStyle = tip.nStyle;
        QObject::connect(pButton, &QPushButton::clicked, pButton,
                         [pButton, qsText, nPlacement, nStyle] {
                             Wg::CMessageTip::showTip(pButton, nPlacement, qsText, nStyle, 3000);
                         });
        listButtons << pButton;
    }
    addFormRow(pGrid, QStringLiteral("Below, above"), { listButtons.at(0), listButtons.at(1) });
    // The side tips get rows of their own, on the side they point away from,
    // so a bubble covers no other button.
    addFormRow(pGrid, QStringLiteral("Beside"), { listButtons.at(2) });
    // The row count is the index of the next free row. This row is added by hand because the
    // button must sit at the right edge of column 1, which leaves the space to its left for the
    // bubble.
    const int nLeftRow = pGrid->rowCount();
    pGrid->addWidget(listButtons.at(3), nLeftRow, 1, Qt::AlignRight | Qt::AlignVCenter);
    addFormRow(pGrid, QString(),
               { caption(QStringLiteral("info, warning and error colours"), pBody) });
    // An empty row after the last one takes the spare height, which keeps the real rows together
    // at the top. It has to come last, since it also raises the row count and later rows would
    // land below the gap.
    pGrid->setRowStretch(pGrid->rowCount(), 1);

    // From here pBody and pGrid refer to the second section. The tip handlers above are
    // unaffected, as they captured only their button and copied values.
    pBody = pPage->addSection(
        QStringLiteral("Pop-ups and dialogs"),
        QStringLiteral("A frameless pop-up that closes on a click outside, and the dialog "
                       "frames: custom content, the common dialog and the message box."),
        true);
    pGrid = formGrid(pBody);
    // Created before the buttons because the dialog handlers capture it, but added to the grid
    // last, so it appears under all of them.
    auto *pStatus = caption(QStringLiteral("No dialog answered yet."), pBody);

    Wg::CPushButton *pQuick = textButton(QStringLiteral("快捷下单"), Id_FloatOpen, pBody);
    // The handler gets its own copy of this pointer, and mutable lets it store the pop-up there;
    // this local one stays null. The first click creates the pop-up and later clicks show the same
    // one again. Should it be destroyed in between, QPointer reads null and the next click builds
    // a new one.
    QPointer<Wg::CFloatWidget> pFloat;
    QObject::connect(pQuick, &QPushButton::clicked, pQuick, [pQuick, pFloat]() mutable {
        if (!pFloat)
            pFloat = createQuickOrder(pQuick);
        pFloat->showBelow(pQuick);
    });
    addFormRow(pGrid, QStringLiteral("CFloatWidget"), { pQuick });

    Wg::CPushButton *pCustom = textButton(QStringLiteral("条件单设置"), Id_CustomDialog, pBody);
    QObject::connect(pCustom, &QPushButton::clicked, pCustom, [pCustom, pStatus] {
        // Each click makes a new dialog on the heap. open() returns at once, so a dialog on the
        // stack would be destroyed while still opening; WA_DeleteOnClose frees it after it closes
        // instead.
        auto *pDialog = new Wg::CCustomDialog(pCustom);
        pDialog->setAttribute(Qt::WA_DeleteOnClose);
        pDialog->setTitle(QStringLiteral("条件单设置"));
        auto *pContent = new QWidget(pDialog);
        auto *pLayout = new QVBoxLayout(pContent);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(12);
        pLayout->addWidget(
            summary({ { QStringLiteral("触发条件"), QStringLiteral("最新价 ≤ 11.80 元") },
                      { QStringLiteral("委托"), QStringLiteral("卖出 2,000 股，对手价") },
                      { QStringLiteral("有效期"), QStringLiteral("当日有效") } },
                    pContent));
        // Made without a parent; addLayout below hands it to pLayout, which then owns it. The
        // leading stretch pushes both buttons to the right.
        auto *pButtons = new QHBoxLayout;
        pButtons->addStretch(1);
        auto *pCancel = new Wg::CSmallNoNormalButton(Id_DialogCancel, true, pContent);
        pCancel->setText(QStringLiteral("取消"));
        auto *pOk = new Wg::CMediumNormalButton(Id_DialogOk, true, pContent);
        pOk->setText(QStringLiteral("保存"));
        pButtons->addWidget(pCancel);
        pButtons->addWidget(pOk);
        pLayout->addLayout(pButtons);
        pDialog->setContentWidget(pContent);
        pDialog->setContentMargins(QMargins(16, 14, 16, 14));
        // These two connections give the buttons their meaning: they close the dialog with
        // Accepted or Rejected, which the finished handler below turns into the status text.
        QObject::connect(pOk, &QPushButton::clicked, pDialog, &QDialog::accept);
        QObject::connect(pCancel, &QPushButton::clicked, pDialog, &QDialog::reject);
        // Connected before open(), with the caption as context, so the connection ends if the
        // caption is destroyed first. A result other than Accepted counts as cancelled.
        QObject::connect(pDialog, &QDialog::finished, pStatus, [pStatus](int nResult) {
            pStatus->setText(nResult == QDialog::Accepted ? QStringLiteral("条件单设置：已保存")
                                                          : QStringLiteral("条件单设置：已取消"));
        });
        pDialog->open();
    });
    addFormRow(pGrid, QStringLiteral("CCustomDialog"), { pCustom });

    Wg::CPushButton *pCommon = textButton(QStringLiteral("委托确认"), Id_CommonDialog, pBody);
    QObject::connect(pCommon, &QPushButton::clicked, pCommon, [pCommon, pStatus] {
        auto *pDialog = new Wg::CCommonDialog(QStringLiteral("委托确认"), pCommon);
        pDialog->setAttribute(Qt::WA_DeleteOnClose);
        // The sample order is shown with its direction row highlighted. The name has to match the
        // caption in orderRows() exactly.
        QWidget *pInner = summary(orderRows(), pDialog, QStringLiteral("方向"));
        pInner->setMinimumWidth(240);
        pDialog->setInnerWidget(pInner);
        // The frame puts no space around the inner widget of its own.
        pDialog->setContentMargins(QMargins(16, 14, 16, 14));
        // Unlike in the custom dialog, no button is connected by hand here; the outcome is read
        // from the finished signal alone.
        pDialog->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        pDialog->setDefaultButton(QDialogButtonBox::Ok);
        QObject::connect(pDialog, &QDialog::finished, pStatus, [pStatus](int nResult) {
            pStatus->setText(nResult == QDialog::Accepted ? QStringLiteral("委托确认：已下单")
                                                          : QStringLiteral("委托确认：已取消"));
        });
        pDialog->open();
    });
    addFormRow(pGrid, QStringLiteral("CCommonDialog"), { pCommon });

    Wg::CPushButton *pInfo = textButton(QStringLiteral("撤单结果"), Id_MessageBox, pBody);
    QObject::connect(pInfo, &QPushButton::clicked, pInfo, [pInfo, pStatus] {
        // The status line is written as soon as this call returns, and its text "closed" relies on
        // the box having been answered by then. The return value is not used.
        Wg::CMessageBox::information(pInfo, QStringLiteral("提示"),
                                     QStringLiteral("撤单请求已发送，合同编号 20240315-00128。"));
        pStatus->setText(QStringLiteral("CMessageBox::information: closed"));
    });
    addFormRow(pGrid, QStringLiteral("CMessageBox"), { pInfo });
    addFormRow(pGrid, QString(), { pStatus });
    pGrid->setRowStretch(pGrid->rowCount(), 1);
}

} // namespace FoundationPage
