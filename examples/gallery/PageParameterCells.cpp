/*
 * Builds the page by creating a CGalleryPage and passing it to one function per group, so the call
 * order decides the order of the sections. The helpers give the groups a common row layout:
 * cellGrid puts a two-column grid on a section body, and addCellRow then fills it from the top,
 * one row per call.
 */
#include "PageParameterCells.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "CGalleryPage.h"
#include "GalleryPages.h"
#include "PageParameterCellsRange.h"
#include "PageParameterCellsTime.h"

namespace ParameterCellsPage {

Wg::CSimpleTextWidget *note(const QString &qsText, QWidget *pParent)
{
    auto *pNote = new Wg::CSimpleTextWidget(qsText, pParent);
    pNote->setColorKey(QStringLiteral("clr_gallery_muted_text"));
    return pNote;
}

QGridLayout *cellGrid(QWidget *pBody)
{
    auto *pGrid = new QGridLayout(pBody);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(20);
    pGrid->setVerticalSpacing(10);
    pGrid->setColumnStretch(1, 1);
    return pGrid;
}

Wg::CSimpleTextWidget *addCellRow(QGridLayout *pGrid, std::initializer_list<QWidget *> listWidgets,
                                  const QString &qsNote)
{
    // The grid must already be installed on a widget, as cellGrid does, because the note takes
    // that widget as its parent.
    QWidget *pBody = pGrid->parentWidget();
    // An empty QGridLayout already reports one row, so the count alone cannot tell an empty grid
    // from one with a single row. An empty cell (0, 0) means row 0 is still free; once it is
    // filled, a count of 1 gives row 1.
    const int nRow = pGrid->rowCount() == 1 && !pGrid->itemAtPosition(0, 0) ? 0 : pGrid->rowCount();
    auto *pRow = new QHBoxLayout;
    pRow->setSpacing(8);
    for (QWidget *pWidget : listWidgets)
        pRow->addWidget(pWidget, 0, Qt::AlignVCenter);
    pGrid->addLayout(pRow, nRow, 0);
    Wg::CSimpleTextWidget *pNote = note(qsNote, pBody);
    pGrid->addWidget(pNote, nRow, 1);
    return pNote;
}

} // namespace ParameterCellsPage

QWidget *createParameterCellsPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Parameter cells"),
        QStringLiteral("Input cells for order and strategy parameters: a number with a name label "
                       "and a selectable unit, validated by range, step and precision per unit. "
                       "Return, Enter, Tab, Up and Down finish an entry (records 120, 112, 235); "
                       "a unit switch sends 117, typing 116."),
        pParent);
    ParameterCellsPage::addOrderSections(pPage);
    ParameterCellsPage::addKeyboardSections(pPage);
    ParameterCellsPage::addRangeAndCheckSections(pPage);
    ParameterCellsPage::addTimeAndChoiceSections(pPage);
    return pPage;
}
