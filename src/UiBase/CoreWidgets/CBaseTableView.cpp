/*
 * Sets up a table view whose cells and headers are painted from one shared look, with the
 * library's own scroll bars. CTableCellPainter combines the look with the model's roles for each
 * cell; the look is borrowed, so it must outlive the view. The copy shortcut becomes a signal,
 * while Return and double clicks both pass through activate(), which delivers the row, column and
 * text of the cell.
 */
#include "CoreWidgets/CBaseTableView.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QPainter>

#include "CoreWidgets/CBaseTableHeaderView.h"
#include "CoreWidgets/CBaseTableLook.h"
#include "CoreWidgets/CStandScrollBar.h"

namespace Wg {

namespace {

constexpr int kCellPadding = 6;
// Characters of number texts besides digits.
const QString kNumberSigns = QStringLiteral(".,-+%:");
const int kVerticalBarId = 0;
const int kHorizontalBarId = 1;

// Paints a cell from the look: background by selection, focus and row
// parity, the text, and the grid lines on the right and bottom edges.
class CTableCellPainter : public QAbstractItemDelegate
{
public:
    // The view is the parent, and so the owner, of the painter; the cast is needed because QObject
    // takes a non-const parent.
    CTableCellPainter(const CBaseTableLook *pLook, const CBaseTableView *pView)
        : QAbstractItemDelegate(const_cast<CBaseTableView *>(pView))
        , m_pLook(pLook)
        , m_pView(pView)
    {
    }

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const CBaseTableLook &look = *m_pLook;
        const bool bSelected = option.state & QStyle::State_Selected;
        const bool bFocus = m_pView->hasFocus();
        QColor background = look.background;
        // Selection wins over row parity. index.row() counts shown rows, so the stripes still
        // alternate after sorting.
        if (bSelected)
            background = bFocus ? look.selected : look.selectedNoFocus;
        else if (m_pView->oddEvenRows() && (index.row() & 1))
            background = look.alternateBackground;
        const QRect &rect = option.rect;
        pPainter->fillRect(rect, background);
        QFont font = look.itemFont;
        QColor text = look.itemText;
        if (bSelected) {
            text = look.selectedText;
            font.setBold(look.bSelectedBold);
        } else {
            // An invalid foreground means that the model has no colour of its own for the cell,
            // and the look's text colour stays.
            const QVariant foreground = index.data(Qt::ForegroundRole);
            if (foreground.isValid())
                text = foreground.value<QColor>();
        }
        if (pPainter->font() != font)
            pPainter->setFont(font);
        pPainter->setPen(text);
        const QRect textRect = rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
        const QString qsText = index.data(Qt::DisplayRole).toString();
        const int nAlign = index.data(Qt::TextAlignmentRole).toInt();
        // Eliding only what does not fit: most cells fit, and a short number
        // fits without being measured.
        const int nWidth = textRect.width();
        // Selected cells are measured because bold text may be wider than nItemDigitWidth, which
        // was taken from the plain item font.
        if (!bSelected && fitsUnmeasured(qsText, nWidth)) {
            pPainter->drawText(textRect, nAlign, qsText);
        } else {
            const QFontMetrics metrics = pPainter->fontMetrics();
            if (metrics.horizontalAdvance(qsText) <= nWidth)
                pPainter->drawText(textRect, nAlign, qsText);
            else
                pPainter->drawText(textRect, nAlign,
                                   metrics.elidedText(qsText, Qt::ElideRight, nWidth));
        }
        if (look.nRowLineWidth > 0)
            pPainter->fillRect(QRect(rect.left(), rect.bottom() - look.nRowLineWidth + 1,
                                     rect.width(), look.nRowLineWidth),
                               look.line);
        if (look.nColumnLineWidth > 0)
            pPainter->fillRect(QRect(rect.right() - look.nColumnLineWidth + 1, rect.top(),
                                     look.nColumnLineWidth, rect.height()),
                               look.line);
    }

    bool fitsUnmeasured(const QString &qsText, int nWidth) const
    {
        // An upper bound from the widest sign: at 8 pixels each, six characters need at most 48
        // and fit in 50, while seven fail the test. A false result just means that the text gets
        // measured.
        if (qsText.size() * m_pLook->nItemDigitWidth > nWidth)
            return false;
        for (const QChar ch : qsText) {
            if (!ch.isDigit() && !kNumberSigns.contains(ch))
                return false;
        }
        return true;
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const QString qsText = index.data(Qt::DisplayRole).toString();
        // Adds back the padding that paint() takes off on both sides, so a column of this width
        // shows unselected text whole.
        return QSize(QFontMetrics(m_pLook->itemFont).horizontalAdvance(qsText) + 2 * kCellPadding,
                     m_pLook->nItemHeight);
    }

private:
    const CBaseTableLook *m_pLook;
    const CBaseTableView *m_pView;
};

} // namespace

CBaseTableView::CBaseTableView(const CBaseTableLook *pLook, QWidget *pParent)
    : CEventTableView(pParent)
    , m_pColumnHeader(new CBaseTableHeaderView(Qt::Horizontal, pLook, this))
    , m_pRowHeader(new CBaseTableHeaderView(Qt::Vertical, pLook, this))
    , m_pVerticalBar(new CStandScrollBar(kVerticalBarId, Qt::Vertical, this))
    , m_pHorizontalBar(new CStandScrollBar(kHorizontalBarId, Qt::Horizontal, this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalHeader(m_pColumnHeader);
    setVerticalHeader(m_pRowHeader);
    setVerticalScrollBar(m_pVerticalBar);
    setHorizontalScrollBar(m_pHorizontalBar);
    // setItemDelegate() does not take ownership; the painter is freed as a child of the view.
    setItemDelegate(new CTableCellPainter(pLook, this));
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pRowHeader->setSectionResizeMode(QHeaderView::Fixed);
    // Copied once: a later change of nItemHeight does not alter the section size by itself.
    m_pRowHeader->setDefaultSectionSize(pLook->nItemHeight);
    m_pRowHeader->setMinimumSectionSize(1);
    // Even while hidden, the row header determines the row heights.
    m_pRowHeader->hide();
}

CBaseTableView::~CBaseTableView() = default;

void CBaseTableView::setOddEvenRows(bool bOn)
{
    if (m_bOddEven == bOn)
        return;
    m_bOddEven = bOn;
    viewport()->update();
}

QPair<int, int> CBaseTableView::rowsInView() const
{
    const int nFirst = rowAt(0);
    if (nFirst < 0)
        return { -1, -1 };
    int nLast = rowAt(viewport()->height() - 1);
    // The rows end above the lower edge, so the last row is taken. Three rows of 24 pixels in a
    // viewport 200 high give 0 and 2.
    if (nLast < 0)
        nLast = model()->rowCount() - 1;
    return { nFirst, nLast };
}

void CBaseTableView::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->matches(QKeySequence::Copy)) {
        emit sigCopyRequested();
        pEvent->accept();
        return;
    }
    if ((pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
        && currentIndex().isValid()) {
        activate(currentIndex());
        pEvent->accept();
        return;
    }
    CEventTableView::keyPressEvent(pEvent);
}

void CBaseTableView::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    CEventTableView::mouseDoubleClickEvent(pEvent);
    const QModelIndex index = indexAt(pEvent->pos());
    // A double click beside the cells has no valid index and delivers nothing.
    if (index.isValid())
        activate(index);
}

void CBaseTableView::activate(const QModelIndex &index)
{
    // The row is the one shown; with a CBaseTableModel, dataRow() turns it into the stored row.
    deliverEvent(Event_RowActivated, index.row(), index.column(),
                 index.data(Qt::DisplayRole).toString(), nullptr);
}

} // namespace Wg
