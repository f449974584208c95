/*
 * Draws the header of a table view by hand: column titles with sort and filter marks when
 * horizontal, row numbers when vertical. Colours, fonts and line widths are read from a shared
 * CBaseTableLook at each paint, titles come from the Qt model, and the sort and filter state comes
 * from the table model. Nothing is sorted or filtered here: a press on the funnel emits
 * sigFilterClicked, and other presses go on to QHeaderView. The funnel's drawing and its hit test
 * share filterMarkRect, so both move together.
 */
#include "CoreWidgets/CBaseTableHeaderView.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "CoreWidgets/CBaseTableLook.h"
#include "CoreWidgets/CBaseTableModel.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

constexpr int kTextPadding = 6;
constexpr int kSortMarkSize = 4; // half width of the sort triangle
constexpr int kSortLineWidth = 2;
constexpr int kFaceNormal = 0;
constexpr int kFaceHover = 1;

} // namespace

// Keeps the look by pointer, so it must not be null and must outlive the header. Changed values
// show at the next paint without being handed over again.
CBaseTableHeaderView::CBaseTableHeaderView(Qt::Orientation orientation, const CBaseTableLook *pLook,
                                           QWidget *pParent)
    : QHeaderView(orientation, pParent)
    , m_pLook(pLook)
{
    Q_ASSERT(m_pLook);
    // Hover follows the cursor with no button held, which needs mouse tracking.
    setMouseTracking(true);
    setHighlightSections(false);
    // A QHeaderView built directly is not clickable by default, and without this it would emit no
    // sectionClicked.
    setSectionsClickable(true);
}

CBaseTableHeaderView::~CBaseTableHeaderView() = default;

// This model supplies only the sort and filter state; titles still come from model(). While it is
// null, sections paint as unsorted and unfiltered.
void CBaseTableHeaderView::setTableModel(CBaseTableModel *pModel)
{
    m_pModel = pModel;
}

void CBaseTableHeaderView::setFilterMarks(bool bOn)
{
    if (m_bFilterMarks == bOn)
        return;
    m_bFilterMarks = bOn;
    // A repaint is enough, as sectionSizeFromContents reserves the mark's width even while the
    // marks are off.
    viewport()->update();
}

// The result is in viewport coordinates and covers the full header height at the section's right
// edge. It is empty when marks are off, the header is vertical or the section is hidden, and an
// empty rectangle contains no point, so the press test needs no checks of its own.
QRect CBaseTableHeaderView::filterMarkRect(int nLogical) const
{
    if (!m_bFilterMarks || orientation() != Qt::Horizontal || isSectionHidden(nLogical))
        return QRect();
    const int nLeft = sectionViewportPosition(nLogical);
    const int nWidth = sectionSize(nLogical);
    return QRect(nLeft + nWidth - kFilterMarkWidth, 0, kFilterMarkWidth, height());
}

QSize CBaseTableHeaderView::sectionSizeFromContents(int nLogical) const
{
    QSize size = QHeaderView::sectionSizeFromContents(nLogical);
    if (orientation() == Qt::Horizontal) {
        const QString qsText
            = model() ? model()->headerData(nLogical, Qt::Horizontal).toString() : QString();
        // Measured with the look's font because that is the one painted with. With a 50 pixel
        // title the width is 50 + 12 + 8 plus kFilterMarkWidth, whatever marks are showing.
        size.setWidth(QFontMetrics(m_pLook->headerFont).horizontalAdvance(qsText) + 2 * kTextPadding
                      + kFilterMarkWidth + 2 * kSortMarkSize);
    }
    return size;
}

void CBaseTableHeaderView::paintSection(QPainter *pPainter, const QRect &rect, int nLogical) const
{
    if (!rect.isValid())
        return;
    if (orientation() == Qt::Horizontal)
        paintColumnSection(pPainter, rect, nLogical);
    else
        paintRowNumber(pPainter, rect, nLogical);
}

void CBaseTableHeaderView::paintColumnSection(QPainter *pPainter, const QRect &rect,
                                              int nLogical) const
{
    const CBaseTableLook &look = *m_pLook;
    if (look.pHeaderImage && !look.pHeaderImage->isNull())
        look.pHeaderImage->drawImage(pPainter, rect);
    else
        pPainter->fillRect(rect, look.headerFace[nLogical == m_nHover ? kFaceHover : kFaceNormal]);

    const bool bSorted = m_pModel && m_pModel->sortColumn() == nLogical;
    QRect textRect = rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
    if (m_bFilterMarks)
        textRect.setRight(textRect.right() - kFilterMarkWidth);
    // Takes 10 pixels off the title: a gap of 2 and the triangle's full width of 8. It comes after
    // the funnel's cut, so the triangle sits left of the funnel.
    if (bSorted)
        textRect.setRight(textRect.right() - 2 * kSortMarkSize - 2);
    pPainter->setFont(look.headerFont);
    pPainter->setPen(look.headerText);
    const QString qsText
        = model() ? model()->headerData(nLogical, Qt::Horizontal).toString() : QString();
    pPainter->drawText(
        textRect, Qt::AlignCenter,
        pPainter->fontMetrics().elidedText(qsText, Qt::ElideRight, textRect.width()));
    const int nMiddle = rect.center().y();
    if (bSorted) {
        // Triangle pointing up for ascending, down for descending.
        const int nX = textRect.right() + 2 + kSortMarkSize;
        // Y grows downwards, so ascending uses -1: the base lies 2 pixels below the middle and the
        // tip 4 above it.
        const int nDir = m_pModel->sortOrder() == Qt::AscendingOrder ? -1 : 1;
        QPolygon triangle;
        triangle << QPoint(nX - kSortMarkSize, nMiddle - nDir * kSortMarkSize / 2)
                 << QPoint(nX + kSortMarkSize, nMiddle - nDir * kSortMarkSize / 2)
                 << QPoint(nX, nMiddle + nDir * kSortMarkSize);
        pPainter->setPen(Qt::NoPen);
        pPainter->setBrush(look.sortLine);
        pPainter->drawPolygon(triangle);
    }
    if (m_bFilterMarks) {
        // A small funnel.
        const bool bFiltered = m_pModel && m_pModel->columnFilters().contains(nLogical);
        // Moves the mark from its viewport position to the rectangle being painted, so it stays
        // inside the section even if that is drawn at another origin.
        const QRect mark = filterMarkRect(nLogical).translated(
            rect.left() - sectionViewportPosition(nLogical), rect.top());
        const int nX = mark.center().x();
        QPolygon funnel;
        funnel << QPoint(nX - 4, nMiddle - 3) << QPoint(nX + 4, nMiddle - 3)
               << QPoint(nX + 1, nMiddle + 1) << QPoint(nX + 1, nMiddle + 4)
               << QPoint(nX - 1, nMiddle + 4) << QPoint(nX - 1, nMiddle + 1);
        QColor color = bFiltered ? look.sortLine : look.headerText;
        if (!bFiltered)
            color.setAlphaF(0.45);
        pPainter->setPen(Qt::NoPen);
        pPainter->setBrush(color);
        pPainter->drawPolygon(funnel);
    }
    if (look.headerLine.isValid())
        pPainter->fillRect(
            QRect(rect.right(), rect.top() + rect.height() / 4, 1, rect.height() / 2),
            look.headerLine);
    const int nLine = bSorted ? kSortLineWidth : 1;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a sorted column's line
    // of 2 covers bottom - 1 and bottom.
    pPainter->fillRect(QRect(rect.left(), rect.bottom() - nLine + 1, rect.width(), nLine),
                       bSorted ? look.sortLine : look.sortNoActiveLine);
}

void CBaseTableHeaderView::paintRowNumber(QPainter *pPainter, const QRect &rect, int nLogical) const
{
    const CBaseTableLook &look = *m_pLook;
    const auto *pView = qobject_cast<const QAbstractItemView *>(parentWidget());
    // Selection is looked up through the parent, which must be the item view; under another parent
    // the number is painted as unselected.
    const bool bSelected = pView && pView->selectionModel()
        && pView->selectionModel()->isRowSelected(nLogical, QModelIndex());
    const bool bFocus = pView && pView->hasFocus();
    QColor background = look.numberBackground;
    if (bSelected)
        background = bFocus ? look.numberSelected : look.numberSelectedNoFocus;
    pPainter->fillRect(rect, background);
    pPainter->setFont(look.numberFont);
    pPainter->setPen(look.numberText);
    pPainter->drawText(rect.adjusted(2, 0, -2, 0), look.nNumberAlignment,
                       QString::number(nLogical + 1));
    pPainter->fillRect(QRect(rect.left(), rect.bottom() - look.nRowLineWidth + 1, rect.width(),
                             look.nRowLineWidth),
                       look.line);
    pPainter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), look.line);
}

void CBaseTableHeaderView::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton && orientation() == Qt::Horizontal) {
        const int nLogical = logicalIndexAt(pEvent->pos());
        if (nLogical >= 0 && filterMarkRect(nLogical).contains(pEvent->pos())) {
            const QPoint ptBelow(sectionViewportPosition(nLogical), height());
            // The point passed on is the section's lower left corner in screen coordinates.
            // Returning before the base class sees the press keeps a funnel click from also
            // counting as a header click.
            emit sigFilterClicked(nLogical, mapToGlobal(ptBelow));
            pEvent->accept();
            return;
        }
    }
    QHeaderView::mousePressEvent(pEvent);
}

void CBaseTableHeaderView::mouseMoveEvent(QMouseEvent *pEvent)
{
    // Stays -1 for row numbers and beyond the last column, which matches no section. Repainting
    // only on a change avoids a redraw for each mouse move.
    const int nHover = orientation() == Qt::Horizontal ? logicalIndexAt(pEvent->pos()) : -1;
    if (nHover != m_nHover) {
        m_nHover = nHover;
        viewport()->update();
    }
    QHeaderView::mouseMoveEvent(pEvent);
}

void CBaseTableHeaderView::leaveEvent(QEvent *pEvent)
{
    // No move event arrives once the cursor is outside, so the last section would otherwise keep
    // its hover face.
    if (m_nHover != -1) {
        m_nHover = -1;
        viewport()->update();
    }
    QHeaderView::leaveEvent(pEvent);
}

} // namespace Wg
