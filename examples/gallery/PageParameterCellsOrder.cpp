// The order ticket on the Parameter cells page: an order price with a tick of
// 0.01 inside the day's price limits, a quantity in shares or lots, a stop
// price bound to the order price, and the bold-digits switch.

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

#include <cfloat>

#include "CGalleryPage.h"
#include "CoreWidgets/CCheckBox.h"
#include "ParamCells/CMasterParameterCell.h"
#include "ParamCells/CParameterCell.h"
#include "ParamCells/CSlaveParameterCell.h"
#include "PageParameterCells.h"

namespace ParameterCellsPage {

namespace {

// The stock on the ticket: previous close 10.00, price limits at ±10 %.
const double kPrevClose = 10.00;
const double kLimitDown = 9.00;
const double kLimitUp = 11.00;
const double kTick = 0.01;
const int kCellWidth = 260;
const int kSharesPerLot = 100;
const double kYuanPerTenThousand = 10000.0;
// 1 元 written in 万元.
const double kTenThousandsTick = 0.0001;
const QString kNormalFont = QStringLiteral("fnt_default_normal");
const QString kBoldFont = QStringLiteral("fnt_default_bold");

void styleCell(Wg::CParameterCell *pCell)
{
    keepScaledWidth(pCell, kCellWidth);
    pCell->setEditFontKey(kNormalFont, kBoldFont);
}

// Keeps the quantity when the user switches unit: 1,500 股 becomes 15 手.
void convertQuantityOnUnitChange(Wg::CParameterCell *pCell)
{
    QObject::connect(pCell, &Wg::CParameterCell::sigUnitClicked, pCell,
                     [pCell](const QString &qsUnit) {
                         const int nValue = pCell->toInt();
                         if (qsUnit == QStringLiteral("手"))
                             pCell->setInt(nValue / kSharesPerLot);
                         else
                             pCell->setInt(nValue * kSharesPerLot);
                     });
}

// Keeps the amount when the user switches unit: 50,000.00 元 is 5.0000 万元.
void convertAmountOnUnitChange(Wg::CParameterCell *pCell)
{
    // The value is read before the switch, so the unit's own validator
    // reset cannot round it first.
    auto *pLast = new double(pCell->toDouble());
    QObject::connect(pCell, &Wg::CParameterCell::sigEditingFinished, pCell,
                     [pCell, pLast](const QString &) { *pLast = pCell->toDouble(); });
    QObject::connect(pCell->getEditor(), &QLineEdit::textEdited, pCell,
                     [pCell, pLast](const QString &) { *pLast = pCell->toDouble(); });
    QObject::connect(pCell, &QObject::destroyed, [pLast]() { delete pLast; });
    QObject::connect(
        pCell, &Wg::CParameterCell::sigUnitClicked, pCell, [pCell, pLast](const QString &qsUnit) {
            const bool bToTenThousands = qsUnit == QStringLiteral("万元");
            *pLast = bToTenThousands ? *pLast / kYuanPerTenThousand : *pLast * kYuanPerTenThousand;
            pCell->setDouble(*pLast);
        });
}

} // namespace

void addOrderSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Order ticket"),
        QStringLiteral("Previous close 10.00: the price stays within the limits 9.00 – 11.00 on "
                       "the 0.01 tick; a value out of range or off the tick is corrected with a "
                       "tip when the entry is finished."));
    QGridLayout *pGrid = cellGrid(pBody);

    auto *pPrice = new Wg::CMasterParameterCell(Id_OrderPrice, QStringLiteral("委托价"),
                                                QStringLiteral("元"), pBody);
    styleCell(pPrice);
    pPrice->setPrecision(2);
    // The value first, so the validator finds nothing to correct, and again
    // after it, since its check writes the shortest form back.
    pPrice->setString(QStringLiteral("10.00"));
    pPrice->setDoubleValidator(QStringLiteral("元"), kLimitDown, kLimitUp, kTick);
    pPrice->setString(QStringLiteral("10.00"));
    addCellRow(pGrid, { pPrice }, QStringLiteral("跌停 9.00 · 涨停 11.00 · tick 0.01"));

    auto *pQuantity
        = new Wg::CParameterCell(Id_Quantity, QStringLiteral("数量"),
                                 QStringList { QStringLiteral("股"), QStringLiteral("手") }, pBody);
    styleCell(pQuantity);
    pQuantity->setInt(1000);
    pQuantity->setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
    pQuantity->setIntValidator(QStringLiteral("手"), 1, 10000, 1);
    pQuantity->setFlag(Wg::CParameterCell::Flag_LockButton);
    convertQuantityOnUnitChange(pQuantity);
    addCellRow(pGrid, { pQuantity },
               QStringLiteral("股 in steps of 100, 手 in steps of 1; unlock to switch the unit"));

    const Wg::ParameterCellSlaveFlags flags
        = Wg::ParameterCellSlave_Double | Wg::ParameterCellSlave_NotBelow;
    auto *pStop = new Wg::CSlaveParameterCell(Id_StopPrice, QStringLiteral("止损价"),
                                              QStringLiteral("元"), pBody);
    styleCell(pStop);
    pStop->setPrecision(2);
    pStop->setMasterInfo(QStringLiteral("委托价"), flags);
    pStop->setString(QStringLiteral("10.50"));
    pStop->setDoubleValidator(QStringLiteral("元"), kPrevClose, kLimitUp, kTick);
    pStop->setString(QStringLiteral("10.50"));
    pPrice->setSlaveParameterCell(pStop, flags);
    // The stop's range follows the order price; the master then keeps the
    // stop inside it.
    QObject::connect(pPrice, &Wg::CParameterCell::sigEditingFinished, pStop, [pPrice, pStop] {
        pStop->setDoubleValidator(QStringLiteral("元"), pPrice->toDouble(), kLimitUp, kTick);
    });
    addCellRow(pGrid, { pStop },
               QStringLiteral("not below the order price: \"止损价不能小于委托价\""));

    // An amount in 元 or in 万元: a switch converts the value, so nothing is
    // lost going back and forth (50,000.00 元 is 5.0000 万元).
    auto *pAmount = new Wg::CParameterCell(
        Id_Amount, QStringLiteral("金额"),
        QStringList { QStringLiteral("元"), QStringLiteral("万元") }, pBody);
    styleCell(pAmount);
    pAmount->setPrecision(4);
    pAmount->setDoubleValidator(QStringLiteral("元"), 0.0, DBL_MAX, kTick);
    pAmount->setDoubleValidator(QStringLiteral("万元"), 0.0, DBL_MAX, kTenThousandsTick);
    pAmount->setDouble(50000.0);
    pAmount->setLabelLock(false);
    convertAmountOnUnitChange(pAmount);
    addCellRow(pGrid, { pAmount },
               QStringLiteral("元 on the 0.01 tick or 万元 on 0.0001; the value is converted "
                              "when the unit switches; no upper limit"));

    auto *pBold = new Wg::CCheckBox(0, QStringLiteral("粗体数字"), pBody);
    QObject::connect(pBold, &QCheckBox::toggled, pBold,
                     [](bool bBold) { Wg::CParameterCell::setBoldOnDigitCell(bBold); });
    addCellRow(pGrid, { pBold },
               QStringLiteral("bold digits in every cell that has a bold font key"));
}

} // namespace ParameterCellsPage
