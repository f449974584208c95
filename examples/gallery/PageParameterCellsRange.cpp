#include "PageParameterCellsRange.h"

#include <QGridLayout>

#include "CGalleryPage.h"
#include "ParamCells/CCheckParamUnitCell.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamCells/CRangeParameterCell.h"
#include "PageParameterCells.h"

namespace ParameterCellsPage {

namespace {

// Kept out of the shared EId, so the compiler will not notice a clash: the values have to stay
// within the 3xx and 4xx blocks that the header reserves for these groups.
enum ERangeCheckId {
    Id_PriceBand = 301,
    Id_QuantityBand = 302,
    Id_TriggerPrice = 401,
    Id_StopDistance = 402,
};

// The same stock as on the order ticket: previous close 10.00, limits ±10 %.
const double kLimitDown = 9.00;
// The order ticket has constants of the same name in its own unnamed namespace. New limits must
// therefore be entered in both files, and in the row notes that quote them as text.
const double kLimitUp = 11.00;
const double kTick = 0.01;
const int kCellWidth = 330;
const int kSpacing = 4;

// Always writes two decimals, matching the 0.01 tick: 9.8 becomes "9.80".
QString priceText(double dValue)
{
    return QString::number(dValue, 'f', 2);
}

void addRangeSection(QWidget *pBody)
{
    QGridLayout *pGrid = cellGrid(pBody);

    auto *pBand = new Wg::CRangeParameterCell(
        Id_PriceBand, QStringLiteral("价格区间"), QStringLiteral("元"),
        Wg::CRangeParameterCell::RangeType_Double, pBody, QStringLiteral("-"));
    keepScaledWidth(pBand, kCellWidth);
    pBand->setSpacing(kSpacing);
    pBand->setPrecision(2);
    pBand->setDoubleValidator(true, kLimitDown, kLimitUp, kTick);
    pBand->setDoubleValidator(false, kLimitDown, kLimitUp, kTick);
    // The lower end also raises the upper end's lower limit; the texts then
    // show the prices with the tick's two decimals.
    pBand->setDouble(true, 9.80);
    pBand->setString(true, priceText(9.80));
    pBand->setString(false, priceText(10.20));
    addCellRow(pGrid, { pBand },
               QStringLiteral("within the limits 9.00 – 11.00 on the 0.01 tick; the upper end "
                              "never falls below the lower end"));

    auto *pQuantity = new Wg::CRangeParameterCell(
        Id_QuantityBand, QStringLiteral("数量区间"), QStringLiteral("股"),
        Wg::CRangeParameterCell::RangeType_Int, pBody, QStringLiteral("-"));
    keepScaledWidth(pQuantity, kCellWidth);
    pQuantity->setSpacing(kSpacing);
    pQuantity->setIntValidator(true, 100, 1000000, 100);
    pQuantity->setIntValidator(false, 100, 1000000, 100);
    pQuantity->setInt(true, 100);
    pQuantity->setInt(false, 10000);
    addCellRow(pGrid, { pQuantity }, QStringLiteral("whole lots of 100 股, 100 to 1,000,000"));

    // What a table would store for the band, as the user finishes each end.
    CPageNote *pReadout = note(QString(), pBody);
    keepScaledWidth(pReadout, kCellWidth);
    const auto update = [pBand, pReadout] {
        pReadout->setText(
            QStringLiteral("委托价区间: %1 - %2 元")
                .arg(priceText(pBand->toDouble(true)), priceText(pBand->toDouble(false))));
    };
    update();
    QObject::connect(pBand, &Wg::CRangeParameterCell::sigEditingFinished, pReadout, update);
    addCellRow(pGrid, { pReadout }, QStringLiteral("record 112 on each finished end"));
}

void addCheckSection(QWidget *pBody)
{
    QGridLayout *pGrid = cellGrid(pBody);

    auto *pTrigger = new Wg::CCheckParameterCell(Id_TriggerPrice, QStringLiteral("触发"),
                                                 QStringLiteral("最新价"), true,
                                                 QStringLiteral("元"), 6, pBody, true);
    keepScaledWidth(pTrigger, kCellWidth);
    pTrigger->setSpacing(kSpacing);
    pTrigger->setDoubleValidator(kLimitDown, kLimitUp, kTick);
    pTrigger->setString(priceText(10.05));
    CPageNote *pCondition = note(QString(), pBody);
    keepScaledWidth(pCondition, kCellWidth);
    const auto describe = [pTrigger, pCondition] {
        pCondition->setText(pTrigger->checked() ? QStringLiteral("条件: ") + pTrigger->extraString()
                                    + priceText(pTrigger->toDouble()) + QStringLiteral(" 元")
                                                : QStringLiteral("条件: 不启用"));
    };
    describe();
    QObject::connect(pTrigger, &Wg::CCheckParameterCell::sigEditingFinished, pCondition, describe);
    addCellRow(pGrid, { pTrigger },
               QStringLiteral("click the sign to flip ≤ / ≥; unticking disables value and sign"));

    auto *pStop = new Wg::CCheckParamUnitCell(
        Id_StopDistance, QStringLiteral("止损"), QStringLiteral("启用"), true,
        QStringList { QStringLiteral("元"), QStringLiteral("%") }, -1.0, pBody);
    keepScaledWidth(pStop, kCellWidth);
    pStop->setSpacing(kSpacing);
    pStop->setPrecision(2);
    pStop->setDoubleValidator(QStringLiteral("%"), 0.1, 10.0, 0.1);
    pStop->setDoubleValidator(QStringLiteral("元"), kTick, 1.00, kTick);
    pStop->setString(priceText(0.50));
    addCellRow(pGrid, { pStop },
               QStringLiteral("a stop distance in 元 (0.01 – 1.00) or % (0.1 – 10); the unit "
                              "button switches"));
    addCellRow(pGrid, { pCondition }, QStringLiteral("the condition as a table row would read it"));
}

} // namespace

// Returns the body of the range section, not that of the check section; createParameterCellsPage
// ignores the result.
QWidget *addRangeAndCheckSections(CGalleryPage *pPage)
{
    QWidget *pRangeBody = pPage->addSection(
        QStringLiteral("Range cells"),
        QStringLiteral("Two ends, each with its own validator. Finishing the lower end moves the "
                       "upper end's lower limit up to it, so a band cannot be entered backwards."));
    addRangeSection(pRangeBody);

    QWidget *pCheckBody = pPage->addSection(
        QStringLiteral("Check cells"),
        QStringLiteral("Optional parameters: the value counts only while its box is ticked. "
                       "A trigger condition with a comparison sign, and a stop distance with "
                       "units."));
    addCheckSection(pCheckBody);
    return pRangeBody;
}

} // namespace ParameterCellsPage
