/*
 * Shows a list of distinct texts with tick boxes, painted row by row without a widget per item.
 * m_vecItems and m_vecChecked run in parallel, and m_vecShown holds the indices of the items that
 * pass the filter; hover, current row and scroll bar count in shown rows, ticks in items. New
 * items or a new filter go through rebuildShown, which then adjusts the scroll bar, whose value is
 * the topmost shown row. Mouse and keyboard both tick through toggleShownRow, and sigCheckChanged
 * tells owners to read the ticks again.
 */
#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CStandScrollBar.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

const char *const kRowHeightKey = "siz_column_filter_row_height";
const char *const kUncheckedKey = "img_checkbox_unchecked";
const char *const kCheckedKey = "img_checkbox_checked";
const char *const kTextColorKey = "clr_text_default";
const char *const kHoverColorKey = "clr_combo_list_item_hover_bg";
const char *const kCurrentColorKey = "clr_accent";
const char *const kIndicatorKey = "siz_checkbox_indicator";
const char *const kSpacingKey = "siz_checkbox_spacing";
constexpr int kTextPadding = 6;
// Rows a pop-up shows before it scrolls.
constexpr int kPreferredRows = 9;
constexpr int kPreferredWidth = 180;

// Natural order: runs of digits compare by their value ("9" < "10"), the rest
// in the locale's order.
bool naturalLess(const QString &a, const QString &b)
{
    // Both texts are walked run by run. For "file9" and "file10" the runs "file" are equal, then
    // "9" is shorter than "10", so "file9" comes first.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int nEndA = i;
            int nEndB = j;
            while (nEndA < a.size() && a.at(nEndA).isDigit())
                ++nEndA;
            while (nEndB < b.size() && b.at(nEndB).isDigit())
                ++nEndB;
            // Compare the digit runs without leading zeros: longer is larger.
            const QStringRef runA = a.midRef(i, nEndA - i);
            const QStringRef runB = b.midRef(j, nEndB - j);
            int nZerosA = 0;
            int nZerosB = 0;
            // Stops before the last digit, so "000" still leaves "0" to compare, while "007"
            // becomes "7".
            while (nZerosA < runA.size() - 1 && runA.at(nZerosA) == QLatin1Char('0'))
                ++nZerosA;
            while (nZerosB < runB.size() - 1 && runB.at(nZerosB) == QLatin1Char('0'))
                ++nZerosB;
            const QStringRef digitsA = runA.mid(nZerosA);
            const QStringRef digitsB = runB.mid(nZerosB);
            // Comparing length and then digits avoids a conversion to an integer, so a run of any
            // length cannot overflow.
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size();
            const int nCmp = digitsA.compare(digitsB);
            if (nCmp != 0)
                return nCmp < 0;
            i = nEndA;
            j = nEndB;
            continue;
        }
        // One of the two may stand at a digit here and give an empty run. The other then has at
        // least one character, so the loop still moves on.
        int nEndA = i;
        int nEndB = j;
        while (nEndA < a.size() && !a.at(nEndA).isDigit())
            ++nEndA;
        while (nEndB < b.size() && !b.at(nEndB).isDigit())
            ++nEndB;
        const int nCmp = QString::localeAwareCompare(a.mid(i, nEndA - i), b.mid(j, nEndB - j));
        if (nCmp != 0)
            return nCmp < 0;
        i = nEndA;
        j = nEndB;
    }
    // Everything compared so far is equal, so the text with less left comes first: "a" before
    // "a1". "01" and "1" both end with nothing left and count as equal; the stable sort keeps them
    // in the order given.
    return a.size() - i < b.size() - j;
}

} // namespace

CBaseHpfColumnDrawListWidget::CBaseHpfColumnDrawListWidget(QWidget *pParent)
    : CBaseWidget(QStringLiteral("hpf_column_draw_list"), false, pParent)
    , m_pScrollBar(new CStandScrollBar(0, Qt::Vertical, this))
    , m_qsFontKey(uiResource()->registerCustomFontKey(QStringLiteral("fnt_default_normal"), false))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come just while a button is held, and the hover row
    // would not follow the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Rows are placed relative to the scroll value, so each change of it needs a repaint.
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this]() { update(); });
    // At least 1, because the height and pointer positions are divided by it.
    m_nRowHeight = std::max(1, uiResource()->getSize(QLatin1String(kRowHeightKey)));
    setFont(*uiResource()->getFont(m_qsFontKey));
    updateScrollBar();
}

CBaseHpfColumnDrawListWidget::~CBaseHpfColumnDrawListWidget() = default;

void CBaseHpfColumnDrawListWidget::setItems(const QList<QString> &listItems, bool bSort)
{
    m_vecItems.clear();
    m_vecItems.reserve(listItems.size());
    QSet<QString> setSeen;
    setSeen.reserve(listItems.size());
    for (const QString &qsItem : listItems) {
        // The first of equal texts is kept, since ticks are set and reported by text and two equal
        // rows could not be told apart.
        if (setSeen.contains(qsItem))
            continue;
        setSeen.insert(qsItem);
        m_vecItems.append(qsItem);
    }
    if (bSort)
        std::stable_sort(m_vecItems.begin(), m_vecItems.end(), naturalLess);
    // Filled after duplicates are dropped, so that it has exactly one entry per item; earlier
    // ticks are lost.
    m_vecChecked.fill(false, m_vecItems.size());
    m_qsFilterText.clear();
    m_nHoverRow = -1;
    m_nCurrentRow = -1;
    rebuildShown();
    m_pScrollBar->setValue(0);
    emit sigCheckChanged();
}

QList<QString> CBaseHpfColumnDrawListWidget::items() const
{
    return QList<QString>(m_vecItems.begin(), m_vecItems.end());
}

void CBaseHpfColumnDrawListWidget::setCheckList(const QSet<QString> &setChecked)
{
    // Replaces all ticks, also those of items the filter hides. Texts that are not in the list are
    // ignored.
    for (int i = 0; i < m_vecItems.size(); ++i)
        m_vecChecked[i] = setChecked.contains(m_vecItems.at(i));
    update();
    emit sigCheckChanged();
}

QSet<QString> CBaseHpfColumnDrawListWidget::getCheckList() const
{
    // Includes ticked items that the filter hides; getShownCheckList leaves them out.
    QSet<QString> setChecked;
    for (int i = 0; i < m_vecItems.size(); ++i) {
        if (m_vecChecked.at(i))
            setChecked.insert(m_vecItems.at(i));
    }
    return setChecked;
}

QSet<QString> CBaseHpfColumnDrawListWidget::getShownCheckList() const
{
    QSet<QString> setChecked;
    for (int nIndex : m_vecShown) {
        if (m_vecChecked.at(nIndex))
            setChecked.insert(m_vecItems.at(nIndex));
    }
    return setChecked;
}

bool CBaseHpfColumnDrawListWidget::isChecked(const QString &qsItem) const
{
    const int nIndex = m_vecItems.indexOf(qsItem);
    return nIndex >= 0 && m_vecChecked.at(nIndex);
}

void CBaseHpfColumnDrawListWidget::setChecked(const QString &qsItem, bool bChecked)
{
    const int nIndex = m_vecItems.indexOf(qsItem);
    // An unknown text or an unchanged tick sends no signal, so an owner that writes the same state
    // back does not start a loop.
    if (nIndex < 0 || m_vecChecked.at(nIndex) == bChecked)
        return;
    m_vecChecked[nIndex] = bChecked;
    update();
    emit sigCheckChanged();
}

void CBaseHpfColumnDrawListWidget::setFilterText(const QString &qsText)
{
    if (qsText == m_qsFilterText)
        return;
    m_qsFilterText = qsText;
    // Both are shown-row numbers and would point at other items after the rebuild. The ticks
    // belong to items and survive the filter.
    m_nHoverRow = -1;
    m_nCurrentRow = -1;
    rebuildShown();
    m_pScrollBar->setValue(0);
    // The shown part changed: owners that show "all ticked" must look again.
    emit sigCheckChanged();
}

QList<QString> CBaseHpfColumnDrawListWidget::shownItems() const
{
    QList<QString> list;
    list.reserve(m_vecShown.size());
    for (int nIndex : m_vecShown)
        list.append(m_vecItems.at(nIndex));
    return list;
}

void CBaseHpfColumnDrawListWidget::setAllShownChecked(bool bChecked)
{
    // Hidden items keep their ticks, so a "select all" acts on the filtered part alone.
    for (int nIndex : m_vecShown)
        m_vecChecked[nIndex] = bChecked;
    update();
    emit sigCheckChanged();
}

bool CBaseHpfColumnDrawListWidget::isAllShownChecked() const
{
    // An empty view counts as not all ticked, although 0 of 0 would match.
    return !m_vecShown.isEmpty() && shownCheckedCount() == m_vecShown.size();
}

int CBaseHpfColumnDrawListWidget::shownCheckedCount() const
{
    return static_cast<int>(std::count_if(m_vecShown.begin(), m_vecShown.end(),
                                          [this](int nIndex) { return m_vecChecked.at(nIndex); }));
}

void CBaseHpfColumnDrawListWidget::rebuildShown()
{
    m_vecShown.clear();
    // Fragments are alternatives: "ab 12" shows items that contain "ab" or "12". Empty text or
    // mere spaces give no fragment and show everything.
    const QStringList fragments = m_qsFilterText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    m_vecShown.reserve(m_vecItems.size());
    for (int i = 0; i < m_vecItems.size(); ++i) {
        const QString &qsItem = m_vecItems.at(i);
        const bool bShown = fragments.isEmpty()
            || std::any_of(fragments.begin(), fragments.end(), [&qsItem](const QString &f) {
                                return qsItem.contains(f, Qt::CaseInsensitive);
                            });
        if (bShown)
            m_vecShown.append(i);
    }
    updateScrollBar();
    update();
}

int CBaseHpfColumnDrawListWidget::visibleRowCount() const
{
    // Counts whole rows, and at least one, so paging still moves in a very low widget.
    return std::max(1, height() / m_nRowHeight);
}

int CBaseHpfColumnDrawListWidget::listWidth() const
{
    return m_pScrollBar->isVisible() ? width() - m_pScrollBar->width() : width();
}

void CBaseHpfColumnDrawListWidget::updateScrollBar()
{
    const int nThickness = std::max(1, m_pScrollBar->thickness());
    m_pScrollBar->setGeometry(width() - nThickness, 0, nThickness, height());
    // The largest top row: with 20 shown rows and 9 that fit it is 11, which shows rows 11 to 19.
    // At 0 everything fits and the bar is hidden. setRange also pulls a value beyond the new end
    // back into range.
    const int nMax = std::max(0, m_vecShown.size() - visibleRowCount());
    m_pScrollBar->setRange(0, nMax);
    m_pScrollBar->setPageStep(visibleRowCount());
    m_pScrollBar->setSingleStep(1);
    m_pScrollBar->setVisible(nMax > 0);
}

int CBaseHpfColumnDrawListWidget::rowAt(const QPoint &pt) const
{
    if (pt.x() < 0 || pt.x() >= listWidth() || pt.y() < 0 || pt.y() >= height())
        return -1;
    // With 20 pixel rows and row 5 on top, y = 47 gives 5 + 2 = 7. Space below the last row gives
    // -1.
    const int nRow = m_pScrollBar->value() + pt.y() / m_nRowHeight;
    return nRow < m_vecShown.size() ? nRow : -1;
}

QRect CBaseHpfColumnDrawListWidget::rowRect(int nShownRow) const
{
    // The inverse of rowAt; a row scrolled out of view gets a rectangle above or below the widget.
    return QRect(0, (nShownRow - m_pScrollBar->value()) * m_nRowHeight, listWidth(), m_nRowHeight);
}

void CBaseHpfColumnDrawListWidget::scrollToRow(int nShownRow)
{
    if (nShownRow < 0 || nShownRow >= m_vecShown.size())
        return;
    // Scrolls no further than needed. With top row 5 and 9 rows, rows 5 to 13 are in view; row 14
    // moves the top to 14 - 9 + 1 = 6.
    const int nTop = m_pScrollBar->value();
    const int nRows = visibleRowCount();
    if (nShownRow < nTop)
        m_pScrollBar->setValue(nShownRow);
    else if (nShownRow >= nTop + nRows)
        m_pScrollBar->setValue(nShownRow - nRows + 1);
}

void CBaseHpfColumnDrawListWidget::toggleShownRow(int nShownRow)
{
    // Also catches the -1 that stands for no row.
    if (nShownRow < 0 || nShownRow >= m_vecShown.size())
        return;
    const int nIndex = m_vecShown.at(nShownRow);
    m_vecChecked[nIndex] = !m_vecChecked.at(nIndex);
    update(rowRect(nShownRow));
    emit sigCheckChanged();
}

void CBaseHpfColumnDrawListWidget::setCurrentRow(int nShownRow)
{
    if (m_vecShown.isEmpty())
        return;
    // Callers may pass a row beyond either end; clamping lets the arrow and page keys stop at the
    // first or last row.
    m_nCurrentRow = std::clamp(nShownRow, 0, m_vecShown.size() - 1);
    scrollToRow(m_nCurrentRow);
    update();
}

QSize CBaseHpfColumnDrawListWidget::sizeHint() const
{
    return QSize(kPreferredWidth, m_nRowHeight * kPreferredRows);
}

QSize CBaseHpfColumnDrawListWidget::minimumSizeHint() const
{
    return QSize(m_pScrollBar->thickness() + m_nRowHeight * 2, m_nRowHeight * 3);
}

void CBaseHpfColumnDrawListWidget::themeChanged()
{
    CBaseWidget::themeChanged();
    update();
}

void CBaseHpfColumnDrawListWidget::scaleChanged()
{
    CBaseWidget::scaleChanged();
    // The row height comes first, as the size hint and the scroll range below are computed from
    // it.
    m_nRowHeight = std::max(1, uiResource()->getSize(QLatin1String(kRowHeightKey)));
    setFont(*uiResource()->getFont(m_qsFontKey));
    updateGeometry();
    updateScrollBar();
    update();
}

void CBaseHpfColumnDrawListWidget::setFixFont()
{
    CBaseWidget::setFixFont();
    const QString qsKey = uiResource()->registerCustomFontKey(m_qsFontKey, false);
    // The new key is taken over if the store knows it; otherwise the present font stays in use.
    if (uiResource()->hasKey(qsKey))
        m_qsFontKey = qsKey;
    setFont(*uiResource()->getFont(m_qsFontKey));
    update();
}

void CBaseHpfColumnDrawListWidget::paintEvent(QPaintEvent *pEvent)
{
    CBaseWidget::paintEvent(pEvent);
    QPainter painter(this);
    painter.setFont(font());
    // Pixmaps, sizes and colours are looked up once per paint, not once per row.
    const int nIndicator = uiResource()->getSize(QLatin1String(kIndicatorKey));
    const QSize indicatorSize(nIndicator, nIndicator);
    const QPixmap unchecked = uiResource()->getPixmap(QLatin1String(kUncheckedKey), indicatorSize);
    const QPixmap checked = uiResource()->getPixmap(QLatin1String(kCheckedKey), indicatorSize);
    const int nSpacing = uiResource()->getSize(QLatin1String(kSpacingKey));
    const QColor textColor = *uiResource()->getColor(QLatin1String(kTextColorKey));
    const QColor hoverColor = *uiResource()->getColor(QLatin1String(kHoverColorKey));
    const QColor currentColor = *uiResource()->getColor(QLatin1String(kCurrentColorKey));
    const QFontMetrics fm(font());

    // Only the rows in view are visited.
    const int nFirst = m_pScrollBar->value();
    // One row more than fits whole, for the partly visible one at the bottom: 100 pixels at 24 a
    // row give 4 whole rows and a fifth cut off. An empty list gives -1 and skips the loop.
    const int nLast = std::min(m_vecShown.size() - 1, nFirst + height() / m_nRowHeight);
    for (int nRow = nFirst; nRow <= nLast; ++nRow) {
        const QRect rect = rowRect(nRow);
        // After a single toggle just that row's rectangle is dirty, so the others are skipped.
        if (!rect.intersects(pEvent->rect()))
            continue;
        if (nRow == m_nHoverRow)
            painter.fillRect(rect, hoverColor);
        if (nRow == m_nCurrentRow && hasFocus()) {
            painter.setPen(currentColor);
            // drawRect with a one pixel pen reaches one pixel past the rectangle's width and
            // height, hence the shrinking.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        const int nIndex = m_vecShown.at(nRow);
        const QPixmap &box = m_vecChecked.at(nIndex) ? checked : unchecked;
        const int nBoxX = rect.left() + kTextPadding;
        const QRect boxRect(nBoxX, rect.top() + (rect.height() - nIndicator) / 2, nIndicator,
                            nIndicator);
        if (!box.isNull())
            painter.drawPixmap(boxRect, box);
        // In a 180 pixel row with a box of 16 and a spacing of 6, the box ends at 21, the text
        // starts at 28 and is 179 - 21 - 6 - 6 = 146 wide, which leaves the padding of 6 free at
        // the right.
        const QRect textRect(boxRect.right() + 1 + nSpacing, rect.top(),
                             rect.right() - boxRect.right() - nSpacing - kTextPadding,
                             rect.height());
        painter.setPen(textColor);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         fm.elidedText(m_vecItems.at(nIndex), Qt::ElideRight, textRect.width()));
    }
}

void CBaseHpfColumnDrawListWidget::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    updateScrollBar();
}

void CBaseHpfColumnDrawListWidget::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        CBaseWidget::mousePressEvent(pEvent);
        return;
    }
    const int nRow = rowAt(pEvent->pos());
    if (nRow < 0)
        return;
    m_nCurrentRow = nRow;
    toggleShownRow(nRow);
}

void CBaseHpfColumnDrawListWidget::mouseMoveEvent(QMouseEvent *pEvent)
{
    const int nRow = rowAt(pEvent->pos());
    // Repaints when the pointer reaches another row, not on each move event.
    if (nRow != m_nHoverRow) {
        m_nHoverRow = nRow;
        update();
    }
    CBaseWidget::mouseMoveEvent(pEvent);
}

void CBaseHpfColumnDrawListWidget::leaveEvent(QEvent *pEvent)
{
    if (m_nHoverRow >= 0) {
        m_nHoverRow = -1;
        update();
    }
    CBaseWidget::leaveEvent(pEvent);
}

void CBaseHpfColumnDrawListWidget::wheelEvent(QWheelEvent *pEvent)
{
    // One notch of 120 scrolls 3 rows; turning up is positive and lowers the top row.
    const int nSteps = pEvent->angleDelta().y() / 120 * 3;
    if (nSteps == 0 || !m_pScrollBar->isVisible()) {
        // Ignored when there is nothing to scroll, so the parent widget can use the wheel event.
        pEvent->ignore();
        return;
    }
    m_pScrollBar->setValue(m_pScrollBar->value() - nSteps);
    // The rows moved under a resting pointer, so the hover row is worked out again.
    m_nHoverRow = rowAt(pEvent->position().toPoint());
    pEvent->accept();
}

void CBaseHpfColumnDrawListWidget::keyPressEvent(QKeyEvent *pEvent)
{
    const int nPage = visibleRowCount();
    switch (pEvent->key()) {
    case Qt::Key_Up:
        // With no current row, Up starts at the first row; Down gets there by itself, as -1 + 1 is
        // 0.
        setCurrentRow(m_nCurrentRow < 0 ? 0 : m_nCurrentRow - 1);
        break;
    case Qt::Key_Down:
        setCurrentRow(m_nCurrentRow + 1);
        break;
    case Qt::Key_PageUp:
        setCurrentRow(m_nCurrentRow - nPage);
        break;
    case Qt::Key_PageDown:
        // With no current row the first page down goes to the last row of the first page: row 8
        // when 9 rows fit.
        setCurrentRow(m_nCurrentRow < 0 ? nPage - 1 : m_nCurrentRow + nPage);
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        setCurrentRow(m_vecShown.size() - 1);
        break;
    case Qt::Key_Space:
        // In an empty list the current row stays -1, and toggleShownRow then does nothing.
        if (m_nCurrentRow < 0)
            setCurrentRow(0);
        toggleShownRow(m_nCurrentRow);
        break;
    default:
        CBaseWidget::keyPressEvent(pEvent);
        return;
    }
    // Handled keys end here, so they do not also act on the pop-up or dialog around the list.
    pEvent->accept();
}

bool CBaseHpfColumnDrawListWidget::handleEvent(int nEventID, int nParam1, int nParam2,
                                               const QString &qsText, void *pData)
{
    // The scroll bar's value records are the list's own business.
    if (pData == m_pScrollBar)
        return true;
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
