// Line edits on the Foundation page: unit labels, spin steps, the grouping
// number flag, and the int and double validators with their correction tips.

#include <QGridLayout>

#include <cmath>
#include <memory>

#include "BaseUtils/EFormatNumberFlag.h"
#include "CGalleryPage.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "PageFoundation.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace FoundationPage {

namespace {

// The stock on the order ticket: previous close 12.35, limits at ±10 %.
const double kLimitDown = 11.12;
// From the previous close, 12.35 × 0.9 = 11.115 and 12.35 × 1.1 = 13.585, rounded to cents as
// 11.12 and 13.59. Both limits feed the validator and the caption of the limit price row.
const double kLimitUp = 13.59;
// Edit widths before display scaling; edit() scales them.
const int kEditWidth = 200;
const int kShortEditWidth = 150;

// Turns plain unit names into label data, in the order given. The names also serve as keys:
// setSpin and unitFactor compare against the same text, so a unit must be spelled alike in all of
// them.
QList<Wg::LabelData> units(const QStringList &listUnits)
{
    QList<Wg::LabelData> listLabels;
    for (const QString &qsUnit : listUnits)
        listLabels << Wg::LabelData(false, QString(), qsUnit);
    return listLabels;
}

// Creates an edit with a scaled fixed width. The validator section passes the shorter width, the
// others take the default.
Wg::CLineEdit *edit(int nId, QWidget *pParent, int nWidth = kEditWidth)
{
    auto *pEdit = new Wg::CLineEdit(nId, pParent);
    setScaledFixedWidth(pEdit, nWidth);
    return pEdit;
}

// How many of the smallest unit one unit of the list holds.
double unitFactor(const QString &qsUnit)
{
    // Shares and money use the same table: 手 counts in 股, while 万元 and 亿元 count in 元.
    if (qsUnit == QStringLiteral("手"))
        return 100.0;
    if (qsUnit == QStringLiteral("万元"))
        return 1e4;
    if (qsUnit == QStringLiteral("亿元"))
        return 1e8;
    // 股 and 元 are the smallest units and end up here, as does any name not listed above. A new
    // larger unit therefore needs its own line, or it converts as if it were 1.
    return 1.0;
}

// Keeps the amount when the user picks another unit: 1,000 股 becomes 10 手.
void convertOnUnitChange(Wg::CLineEdit *pEdit, const QString &qsFirstUnit, bool bWhole)
{
    // The previous unit has to outlive this function and change between signals. The lambda holds
    // it through a shared pointer, so the string lives as long as the connection and can be
    // written from a lambda that is not mutable.
    auto pLast = std::make_shared<QString>(qsFirstUnit);
    QObject::connect(pEdit, &Wg::CLineEdit::sigLabelChanged, pEdit,
                     [pEdit, pLast, bWhole](const QString &qsUnit) {
                         bool bOk = false;
                         const double dValue = pEdit->toDouble(&bOk);
                         // Goes through the smallest unit: 1,000 股 to 手 is 1,000 × 1 / 100 = 10,
                         // and 2,500,000 元 to 万元 is 2,500,000 × 1 / 10,000 = 250.
                         const double dNew = dValue * unitFactor(*pLast) / unitFactor(qsUnit);
                         *pLast = qsUnit;
                         // The new unit is stored before this return on purpose. If the text is no
                         // number, the label has still changed, and the next conversion must start
                         // from the unit now shown.
                         if (!bOk)
                             return;
                         // Whole amounts are rounded to the nearest integer, so a quotient just
                         // below a whole number is not cut down by one. Other amounts keep four
                         // decimals, enough for single 元 in 万元: 12,345 元 becomes 1.2345 万元.
                         if (bWhole)
                             pEdit->setIntOnly(int(std::lround(dNew)));
                         else
                             pEdit->setDouble(std::round(dNew * 1e4) / 1e4);
                     });
}

// Common form of the validators' messages, so they all appear at the same place and in the same
// warning style.
void tipBelow(QWidget *pAnchor, const QString &qsText)
{
    Wg::CMessageTip::showTip(pAnchor, Wg::TipPlacement_BelowLeft, qsText, Wg::TipStyle_Warning,
                             3000);
}

} // namespace

// Builds the unit label section and then the validator section, reusing pBody and pGrid. An edit
// is created first, then given its labels, spin steps and start value, and only then connected to
// the unit conversion, so setting the start value cannot set that off. Validators are children of
// the edit they check.
void addEditSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Line edits with unit labels"),
        QStringLiteral("Click a unit to switch it (record 113); Up, Down and the wheel step the "
                       "value while the edit has the focus. Typing sends 98, Enter or leaving the "
                       "edit 99, then 102."));
    QGridLayout *pGrid = formGrid(pBody);

    Wg::CLineEdit *pPrice = edit(Id_Price, pBody);
    // The range applies to any positive price with two decimals. This validator is not connected
    // to a tip, unlike those in the second section.
    pPrice->setValidator(new Wg::CDoubleValidator(0.01, 99999.99, 2, pPrice));
    pPrice->setLabels(units({ QStringLiteral("元") }));
    pPrice->setSpin(true, 0.01);
    pPrice->setString(QStringLiteral("12.35"));
    addFormRow(pGrid, QStringLiteral("委托价格"),
               { pPrice, caption(QStringLiteral("one unit; spin step 0.01"), pBody) });

    Wg::CLineEdit *pQuantity = edit(Id_Quantity, pBody);
    pQuantity->setLabels(units({ QStringLiteral("股"), QStringLiteral("手") }));
    // Spin steps are stored per unit. 100 股 and 1 手 are the same amount, so a step changes the
    // order equally whichever unit is shown.
    pQuantity->setSpin(QStringLiteral("股"), qMakePair(true, 100.0));
    pQuantity->setSpin(QStringLiteral("手"), qMakePair(true, 1.0));
    pQuantity->setIntOnly(1000);
    // The unit passed here must be the one the start value is given in, because the first
    // conversion divides from it: 1,000 is meant as 股. The last argument asks for whole numbers.
    convertOnUnitChange(pQuantity, QStringLiteral("股"), true);
    addFormRow(
        pGrid, QStringLiteral("委托数量"),
        { pQuantity, caption(QStringLiteral("股 or 手 by a click; spin 100 股 or 1 手"), pBody) });

    Wg::CLineEdit *pAmount = edit(Id_Amount, pBody);
    pAmount->setLabels(
        units({ QStringLiteral("元"), QStringLiteral("万元"), QStringLiteral("亿元") }));
    pAmount->setNumberFlag(Wg::FormatNumber_Group);
    pAmount->setDouble(2500000);
    // Not whole: larger units need decimals, as 2,550,000 元 is 2.55 百万 and 255 万元 but only 0.0255
    // 亿元.
    convertOnUnitChange(pAmount, QStringLiteral("元"), false);
    addFormRow(
        pGrid, QStringLiteral("委托金额"),
        { pAmount, caption(QStringLiteral("元, 万元 or 亿元 from a menu; grouped"), pBody) });

    Wg::CLineEdit *pFunds = edit(Id_Funds, pBody);
    pFunds->setLabels(units({ QStringLiteral("元") }));
    pFunds->setNumberFlag(Wg::FormatNumber_Group);
    // The string holds plain digits; the separators come from the group flag set above, not from
    // the text.
    pFunds->setString(QStringLiteral("1286540.37"));
    pFunds->setReadOnly(true);
    addFormRow(pGrid, QStringLiteral("可用资金"),
               { pFunds, caption(QStringLiteral("read-only, grouped"), pBody) });

    // Validators: out-of-range or off-step values are corrected when editing
    // finishes, and the edit says why in a warning tip.
    pBody = pPage->addSection(
        QStringLiteral("Validators"),
        QStringLiteral("Typing stays free while a value is unfinished; Enter corrects a value "
                       "out of range or off step and a tip says why."),
        true);
    // From here rows go to the validator section.
    pGrid = formGrid(pBody);

    Wg::CLineEdit *pSlices = edit(Id_Slices, pBody, kShortEditWidth);
    // Kept in a variable because its signal is connected below; the edit is its parent and owns
    // it.
    auto *pSliceValidator = new Wg::CIntValidator(1, 100, pSlices);
    pSliceValidator->setMinStep(1);
    pSlices->setValidator(pSliceValidator);
    pSlices->setLabels(units({ QStringLiteral("笔") }));
    pSlices->setSpin(true, 1);
    pSlices->setIntOnly(10);
    // The signal brings the bounds along, so the message follows the validator's range without
    // repeating the numbers. With the range above it reads 拆单笔数须在 1 - 100 之间.
    QObject::connect(
        pSliceValidator, &Wg::CIntValidator::sigInvalidate, pSlices,
        [pSlices](int nBottom, int nTop) {
            tipBelow(pSlices, QStringLiteral("拆单笔数须在 %1 - %2 之间").arg(nBottom).arg(nTop));
        });
    addFormRow(pGrid, QStringLiteral("拆单笔数"),
               { pSlices, caption(QStringLiteral("1 - 100, step 1"), pBody) });

    Wg::CLineEdit *pLimit = edit(Id_LimitPrice, pBody, kShortEditWidth);
    auto *pPriceValidator = new Wg::CDoubleValidator(kLimitDown, kLimitUp, 2, pLimit);
    // The minimum step is a rule of its own beside the limit of two decimals, and it has its own
    // signal and tip.
    pPriceValidator->setMinStep(0.01);
    pLimit->setValidator(pPriceValidator);
    pLimit->setLabels(units({ QStringLiteral("元") }));
    pLimit->setSpin(true, 0.01);
    pLimit->setString(QStringLiteral("12.35"));
    // Reports a price outside the daily limits, such as 13.60 with an upper limit of 13.59. The
    // fixed format with two decimals prints the bounds as 11.12 and 13.59.
    QObject::connect(pPriceValidator, &Wg::CDoubleValidator::sigInvalidate, pLimit,
                     [pLimit](double dBottom, double dTop) {
                         tipBelow(pLimit,
                                  QStringLiteral("委托价格须在跌停价 %1 与涨停价 %2 之间")
                                      .arg(dBottom, 0, 'f', 2)
                                      .arg(dTop, 0, 'f', 2));
                     });
    QObject::connect(
        pPriceValidator, &Wg::CDoubleValidator::sigInvalidMinStep, pLimit, [pLimit](double dStep) {
            tipBelow(
                pLimit,
                QStringLiteral("委托价格须为最小变动价位 %1 元的整数倍").arg(dStep, 0, 'f', 2));
        });
    // The caption is built from the same constants as the validator, so the two cannot drift
    // apart.
    addFormRow(pGrid, QStringLiteral("限价"),
               { pLimit,
                 caption(QStringLiteral("%1 - %2, tick 0.01")
                             .arg(kLimitDown, 0, 'f', 2)
                             .arg(kLimitUp, 0, 'f', 2),
                         pBody) });

    Wg::CLineEdit *pLots = edit(Id_LotQuantity, pBody, kShortEditWidth);
    auto *pLotValidator = new Wg::CIntValidator(100, 1000000, pLots);
    // Minimum, step and spin are all 100, so spinning from the valid start value 500 moves by
    // whole lots. A value such as 550 is within the range but not a multiple of 100, which is the
    // case the step tip describes.
    pLotValidator->setMinStep(100);
    pLots->setValidator(pLotValidator);
    pLots->setLabels(units({ QStringLiteral("股") }));
    pLots->setSpin(true, 100);
    pLots->setIntOnly(500);
    QObject::connect(pLotValidator, &Wg::CIntValidator::sigInvalidMinStep, pLots,
                     [pLots](int nStep) {
                         tipBelow(pLots, QStringLiteral("买入数量须为 %1 股的整数倍").arg(nStep));
                     });
    // Range and step have separate messages, so the user learns which of the two rules the
    // quantity broke.
    QObject::connect(
        pLotValidator, &Wg::CIntValidator::sigInvalidate, pLots, [pLots](int nBottom, int nTop) {
            tipBelow(pLots, QStringLiteral("买入数量须在 %1 - %2 股之间").arg(nBottom).arg(nTop));
        });
    addFormRow(pGrid, QStringLiteral("买入数量"),
               { pLots, caption(QStringLiteral("whole lots of 100"), pBody) });
}

} // namespace FoundationPage
