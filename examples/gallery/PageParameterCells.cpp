#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createParameterCellsPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Parameter cells"),
        QStringLiteral("Input cells for order and strategy parameters: a number with a name label "
                       "and a selectable unit, validated by range, step and precision per unit."),
        pParent);
    pPage->addPlaceholder(
        QStringLiteral("Parameter cells: order price with tick 0.01, quantity in shares and lots "
                       "(1 lot = 100 shares), a stop price bound to the order price, a price band "
                       "as a range cell, check cells that read \"不启用\" when off, a start time "
                       "\"09:30:00\" and a period \"30 秒\", the constant keyboard, a completing "
                       "security code edit and a multiple-choice combo box of markets."));
    return pPage;
}
