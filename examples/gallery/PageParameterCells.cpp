#include "PageParameterCells.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryPage.h"
#include "GalleryStyle.h"
#include "GalleryWidgets.h"
#include "ThemeStore/CUiResource.h"
#include "GalleryPages.h"
#include "PageParameterCellsRange.h"
#include "PageParameterCellsTime.h"

namespace ParameterCellsPage {

CPageNote::CPageNote(const QString &qsText, QWidget *pParent)
    : QLabel(qsText, pParent)
{
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // As narrow as the page needs; the text wraps instead.
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    themeChanged();
    setFixFont();
}

void CPageNote::themeChanged()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText,
                 GalleryStyle::color(QStringLiteral("clr_gallery_muted_text")));
    setPalette(pal);
}

void CPageNote::setFixFont()
{
    setFont(GalleryStyle::font(QStringLiteral("fnt_default_normal")));
}

void CPageNote::scaleChanged()
{
    setFixFont();
}

CPageNote *note(const QString &qsText, QWidget *pParent)
{
    return new CPageNote(qsText, pParent);
}

void keepScaledWidth(QWidget *pWidget, int nWidth, bool bThemeHeight)
{
    GalleryWidgets::followScale(pWidget, [pWidget, nWidth, bThemeHeight] {
        Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
        pWidget->setFixedWidth(qRound(nWidth * pRes->scale()));
        if (bThemeHeight)
            pWidget->setFixedHeight(pRes->getSize(QStringLiteral("siz_operation_cell_height")));
    });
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

CPageNote *addCellRow(QGridLayout *pGrid, std::initializer_list<QWidget *> listWidgets,
                      const QString &qsNote)
{
    QWidget *pBody = pGrid->parentWidget();
    const int nRow = pGrid->rowCount() == 1 && !pGrid->itemAtPosition(0, 0) ? 0 : pGrid->rowCount();
    auto *pRow = new QHBoxLayout;
    pRow->setSpacing(8);
    for (QWidget *pWidget : listWidgets)
        pRow->addWidget(pWidget, 0, Qt::AlignVCenter);
    pGrid->addLayout(pRow, nRow, 0);
    CPageNote *pNote = note(qsNote, pBody);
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
