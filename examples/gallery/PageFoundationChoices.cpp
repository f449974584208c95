// Choices on the Foundation page: check boxes, a radio group and combo boxes
// with the order ticket's settings.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CGalleryPage.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CComboBox.h"
#include "CoreWidgets/CRadioButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "PageFoundation.h"

namespace FoundationPage {

// Builds two sections one after the other. pBody and pGrid are reassigned for the second, so
// widgets created after that point belong to the combo box section, and moving a block across the
// reassignment would put it in the wrong section. Each section ends with a stretch row, which has
// to stay behind its last addFormRow call.
void addChoiceSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Check boxes and radio buttons"),
        QStringLiteral("A check box sends 67, 68 and 77 when the user toggles it, 70 when it "
                       "loses the focus; each radio change sends 92 and 93."),
        true);
    QGridLayout *pGrid = formGrid(pBody);

    // The three boxes show three states: checked, unchecked, and checked but disabled.
    auto *pConfirm = new Wg::CCheckBox(Id_ConfirmOrder, QStringLiteral("下单前确认"), pBody);
    pConfirm->setChecked(true);
    auto *pAlert = new Wg::CCheckBox(Id_FillAlert, QStringLiteral("成交提醒"), pBody);
    auto *pAutoCancel = new Wg::CCheckBox(Id_AutoCancel, QStringLiteral("收盘自动撤单"), pBody);
    pAutoCancel->setChecked(true);
    // The box stays visibly checked, but the user can no longer change it.
    pAutoCancel->setEnabled(false);
    addFormRow(pGrid, QStringLiteral("CCheckBox"), { pConfirm, pAlert, pAutoCancel });

    // Radio buttons are exclusive among their siblings: one group per parent.
    auto *pGroup = new QWidget(pBody);
    auto *pGroupLayout = new QHBoxLayout(pGroup);
    // Without its own margins the group lines up with widgets that are placed directly in a form
    // row.
    pGroupLayout->setContentsMargins(0, 0, 0, 0);
    pGroupLayout->setSpacing(14);
    const QStringList listPrices = { QStringLiteral("限价"), QStringLiteral("对手价"),
                                     QStringLiteral("最新价"), QStringLiteral("排队价") };
    for (int i = 0; i < listPrices.size(); ++i) {
        // The ids are computed, so Id_PriceLimit and the three values after it must stay
        // consecutive and in the order of listPrices. For example 最新价 has i = 2 and gets
        // Id_PriceLimit + 2.
        auto *pRadio = new Wg::CRadioButton(listPrices.at(i), Id_PriceLimit + i, pGroup);
        // Only the first price type starts checked, so the group begins with exactly one choice.
        pRadio->setChecked(i == 0);
        pGroupLayout->addWidget(pRadio);
    }
    // The group goes in as one widget; adding the radio buttons singly would take them out of
    // their common parent.
    addFormRow(pGrid, QStringLiteral("CRadioButton"), { pGroup });
    // rowCount() is one past the last row: with rows 0 and 1 it is 2. Giving that empty row the
    // stretch lets it take the spare height and keeps the real rows together at the top.
    pGrid->setRowStretch(pGrid->rowCount(), 1);

    pBody = pPage->addSection(QStringLiteral("Combo boxes"),
                              QStringLiteral("The order types of a Shanghai and Shenzhen A-share "
                                             "ticket, and the account to trade from."),
                              true);
    pGrid = formGrid(pBody);

    auto *pOrderType = new Wg::CComboBox(Id_OrderType, pBody);
    // The limit order must stay at index 0, because the handler below tells it from the market
    // orders by that index alone.
    pOrderType->addItems({ QStringLiteral("限价委托"), QStringLiteral("最优五档即时成交剩余撤销"),
                           QStringLiteral("最优五档即时成交剩余转限价"),
                           QStringLiteral("对手方最优价格"), QStringLiteral("本方最优价格"),
                           QStringLiteral("即时成交剩余撤销"), QStringLiteral("全额成交或撤销") });
    setScaledFixedWidth(pOrderType, 220);
    // The first item became current in addItems, before the signal is connected, so the note has
    // to start with the text for index 0. Keep it equal to the one in the handler.
    auto *pTypeNote = caption(QStringLiteral("限价：按指定价格成交"), pBody);
    // QOverload picks the int version of the signal, which Qt 5 also offers with a QString. The
    // note is the context object, so the connection ends with the label it writes to.
    QObject::connect(pOrderType, QOverload<int>::of(&QComboBox::currentIndexChanged), pTypeNote,
                     [pTypeNote](int nIndex) {
                         pTypeNote->setText(nIndex == 0 ? QStringLiteral("限价：按指定价格成交")
                                                        : QStringLiteral("市价：无需输入价格"));
                     });
    addFormRow(pGrid, QStringLiteral("委托类型"), { pOrderType });
    addFormRow(pGrid, QString(), { pTypeNote });

    auto *pAccount = new Wg::CComboBox(Id_Account, pBody);
    pAccount->addItems({ QStringLiteral("普通账户  A2836****01"),
                         QStringLiteral("信用账户  E0172****35"),
                         QStringLiteral("期权账户  8800****66") });
    // The three combo boxes share the width 220, so their edges line up although their texts
    // differ in length.
    setScaledFixedWidth(pAccount, 220);
    addFormRow(pGrid, QStringLiteral("资金账户"), { pAccount });

    auto *pMarket = new Wg::CComboBox(Id_Market, pBody);
    pMarket->addItems({ QStringLiteral("上海A股"), QStringLiteral("深圳A股") });
    setScaledFixedWidth(pMarket, 220);
    // The market cannot be chosen here; the tool tip explains that the security code decides it.
    pMarket->setEnabled(false);
    pMarket->setToolTip(QStringLiteral("由证券代码决定"));
    addFormRow(pGrid, QStringLiteral("交易市场"), { pMarket });
    pGrid->setRowStretch(pGrid->rowCount(), 1);
}

} // namespace FoundationPage
