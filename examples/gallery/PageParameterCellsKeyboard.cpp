// The constant keyboard on the Parameter cells page: quantities the user
// configured, offered under a quantity cell whose box is checked.

#include <QGridLayout>

#include "BaseUtils/EFormatNumberFlag.h"
#include "CGalleryPage.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CConstKeyboard.h"
#include "ParamCells/CParameterCell.h"
#include "PageParameterCells.h"

namespace ParameterCellsPage {

namespace {

// The host's keyboard switch, shared by every cell's check box. It lives as
// long as the keyboard that points at it.
int s_nKeyboardWanted = 1;

// Both cells get the same fixed width so that their edges line up in column 0.
const int kCellWidth = 260;

} // namespace

void addKeyboardSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Constant keyboard"),
        QStringLiteral("Click into a quantity whose box is checked: the configured quantities open "
                       "under the field (above it near the screen's bottom) and a click fills "
                       "the field. The box is one switch for all cells."));
    QGridLayout *pGrid = cellGrid(pBody);

    Wg::CConstKeyboard::m_pKbCheckStatus = &s_nKeyboardWanted;
    Wg::CConstKeyboard *pKeyboard = Wg::CConstKeyboard::instance(nullptr);
    pKeyboard->setConstsNums({ 100, 200, 500, 1000, 5000 });

    auto *pShares = new Wg::CParameterCell(Id_KeyboardQuantity, QStringLiteral("委托数量"),
                                           QStringLiteral("股"), pBody);
    keepScaledWidth(pShares, kCellWidth);
    pShares->setEditFontKey(QStringLiteral("fnt_default_normal"),
                            QStringLiteral("fnt_default_bold"));
    pShares->setFlag(Wg::CParameterCell::Flag_KeyboardCheckBox);
    pShares->getEditor()->setNumberFlag(Wg::FormatNumber_Group);
    pShares->setInt(500);
    pShares->setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
    addCellRow(
        pGrid, { pShares },
        QStringLiteral("100 · 200 · 500 · 1,000 · 5,000, grouped as the field shows numbers"));

    auto *pLots
        = new Wg::CParameterCell(Id_KeyboardLots, QStringLiteral("撤单数量"),
                                 QStringList { QStringLiteral("股"), QStringLiteral("%") }, pBody);
    keepScaledWidth(pLots, kCellWidth);
    pLots->setFlag(Wg::CParameterCell::Flag_KeyboardCheckBox);
    pLots->setLabelLock(false);
    pLots->setInt(1000);
    pLots->setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
    pLots->setIntValidator(QStringLiteral("%"), 1, 100, 1);
    addCellRow(pGrid, { pLots }, QStringLiteral("no keyboard while the unit is %"));

    // Shown once the keyboard's setting entry has been used.
    auto *pRequest = note(QString(), pBody);
    pRequest->hide();
    QObject::connect(pKeyboard, &Wg::CConstKeyboard::sig_showSettingPageWithSubPage, pRequest,
                     [pRequest](int nPage, int nSubPage) {
                         pRequest->setText(QStringLiteral("常用量设置 asked for settings page %1, "
                                                          "sub-page %2")
                                               .arg(nPage)
                                               .arg(nSubPage));
                         pRequest->show();
                     });
    pGrid->addWidget(pRequest, pGrid->rowCount(), 0, 1, 2);
}

} // namespace ParameterCellsPage
