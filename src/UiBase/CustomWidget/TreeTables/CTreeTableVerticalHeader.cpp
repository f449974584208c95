/*
 * Draws the tree column one section at a time and turns mouse input into folding, selection, a
 * signal or a menu. paintSection lays down background, lines, expander box, picture and name in
 * that order. The name is copied from a band picture, drawn from a kept layout, or drawn by
 * drawText when a title has its own font. resolveLook copies colours and font into m_look and
 * empties the three name caches, so it must run after every change of look. The table is reached
 * through m_pTable, which detachTable sets to null, so each use follows a test.
 */
#include "TreeTables/CTreeTableVerticalHeader.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CMenu.h"
#include "ThemeStore/CStyleSheetCenter.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTables/CTreeTable.h"
#include "TreeTables/CTreeTableItem.h"

namespace Wg {

namespace {

// Row geometry: each level indents by kIndent; the rest are offsets from it.
constexpr int kIndent = 18;
constexpr int kTitleTextOffset = 4;
// The guide runs through the middle of the box: kBoxOffset 9 plus half of kBoxSize is 13. Change
// the three together, with kBarHalf, or the lines leave the box's centre.
constexpr int kGuideOffset = 13;
constexpr int kBoxOffset = 9;
constexpr int kBoxSize = 8;
constexpr int kBarHalf = 4;
// The connector must end left of kTextOffset minus kBandMargin, which is 24. A line reaching
// further would be covered by the band pictures, which hold only background, borders and name.
constexpr int kConnectorEnd = 22;
constexpr int kPictureOffset = 27;
constexpr int kTextOffset = 26;
constexpr int kPictureGap = 4;
// Enough laid-out names for several screens of distinct names.
constexpr int kMaxCachedNames = 4096;
// A name's band starts this far left of its text, room for ink left of it.
constexpr int kBandMargin = 2;

// Formats a band picture may take: those of the images widgets paint on.
bool isBandFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Texts the plain line layout of a cached name would draw differently from
// drawText (line breaks, tab stops).
bool needsFormatting(const QString &qsText)
{
    for (const QChar ch : qsText) {
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QLatin1Char('\t')
            || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

bool isTitle(const CTreeTableItem *pItem)
{
    // An item without a style counts as an ordinary row.
    return pItem->style() && pItem->style()->itemStyle == TitleItem;
}

bool hasPicture(const CTreeTableItem *pItem)
{
    return pItem->style() && pItem->style()->pixmap && !pItem->style()->pixmap->isNull();
}

} // namespace

CTreeTableVerticalHeader::CTreeTableVerticalHeader(CTreeTable *pTable)
    : QHeaderView(Qt::Vertical, pTable)
    , m_pTable(pTable)
{
    setObjectName(QStringLiteral("tree_table_vertical_header"));
    setSectionsClickable(false);
    setHighlightSections(false);
    // The limit is in bytes, as are the costs given on insert. QCache's default limit of 100 would
    // turn away nearly every picture.
    m_cacheBands.setMaxCost(kMaxNameBandBytes);
    // Fills m_look before the first paint can read it.
    themeChanged();
}

CTreeTableVerticalHeader::~CTreeTableVerticalHeader() = default;

QRect CTreeTableVerticalHeader::expanderBox(const QRect &rect, int nLevel)
{
    // For a section at 40 with height 20 the middle is 50, so the box starts at 46. At level 1 its
    // left edge is 18 + 9 = 27.
    const int nMiddle = rect.top() + rect.height() / 2;
    return QRect(kIndent * nLevel + kBoxOffset, nMiddle - kBoxSize / 2, kBoxSize, kBoxSize);
}

int CTreeTableVerticalHeader::guideLineX(int nLevel)
{
    return kIndent * nLevel + kGuideOffset;
}

int CTreeTableVerticalHeader::textLeft(int nLevel, const CTreeTableItem *pItem)
{
    // A title without an icon has nothing drawn in the box's place, so its text moves left, to 40
    // instead of 62 at level 2.
    if (isTitle(pItem) && pItem->style()->iconKey.isEmpty())
        return kIndent * nLevel + kTitleTextOffset;
    return kIndent * nLevel + kTextOffset
        + (hasPicture(pItem) ? pItem->style()->pixmap->width() + kPictureGap : 0);
}

int CTreeTableVerticalHeader::getMaxItemLength() const
{
    return m_pTable ? m_pTable->measureTreeColumn() : 0;
}

QSize CTreeTableVerticalHeader::sizeHint() const
{
    // Equal limits mean the width has been fixed; otherwise the base class works out the hint.
    if (minimumWidth() == maximumWidth())
        return QSize(maximumWidth(), defaultSectionSize());
    return QHeaderView::sizeHint();
}

void CTreeTableVerticalHeader::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeTableVerticalHeader, nullptr));
    resolveLook();
    viewport()->update();
}

void CTreeTableVerticalHeader::scaleChanged()
{
    resolveLook();
    viewport()->update();
}

void CTreeTableVerticalHeader::setFixFont()
{
    resolveLook();
    viewport()->update();
}

void CTreeTableVerticalHeader::resolveLook()
{
    // Painting reads these for every row: looked up once per change.
    CUiResource *pRes = uiResource();
    m_look.background = *pRes->getColor(QStringLiteral("clr_bg_widget"));
    m_look.selected = *pRes->getColor(QStringLiteral("clr_table_background_selected"));
    m_look.grid = *pRes->getColor(QStringLiteral("clr_param_table_gridline"));
    m_look.expander = *pRes->getColor(QStringLiteral("clr_basket_task_expand_line"));
    m_look.text = *pRes->getColor(QStringLiteral("clr_table_text_default"));
    m_look.font = *pRes->getFont(QStringLiteral("fnt_default_normal_fix"));
    // Kept layouts and pictures contain the old font, text colour and grid colour, none of which
    // is part of their keys, so they would be found again and drawn unchanged.
    m_hashNames.clear();
    m_cacheBands.clear();
    m_setBandsSeen.clear();
}

void CTreeTableVerticalHeader::drawBorders(QPainter *pPainter, const QRect &rect) const
{
    // Both lines use the pen the caller has set, which has to be the grid colour.
    pPainter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    pPainter->drawLine(rect.left(), rect.bottom(), rect.right() + 1, rect.bottom());
}

bool CTreeTableVerticalHeader::drawNameBand(QPainter *pPainter, const QRect &rect, int nTextLeft,
                                            const QColor &background, const QString &qsName) const
{
    // A copied picture has the very pixels drawing would give only on an
    // image painted plainly at a whole scale, over an opaque background.
    QPaintEngine *pEngine = pPainter->paintEngine();
    // The painter's device can be a widget whose drawing is redirected. The engine's device is the
    // one that receives the pixels, and its type must be tested before the cast to QImage below.
    QPaintDevice *pTarget = pEngine ? pEngine->paintDevice() : nullptr;
    if (!pTarget || pTarget->devType() != QInternal::Image || background.alpha() != 255
        || !pPainter->transform().isIdentity() || pPainter->opacity() < 1.0
        || pPainter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QImage::Format format = static_cast<const QImage *>(pTarget)->format();
    const qreal dScale = pPainter->device()->devicePixelRatioF();
    // A scale of 2.0 passes, while 1.5 rounds to 2, differs from it and is refused.
    const int nScale = qRound(dScale);
    if (!isBandFormat(format) || nScale < 1 || !qFuzzyCompare(dScale, qreal(nScale)))
        return false;
    const int nBandLeft = nTextLeft - kBandMargin;
    const int nBandRight = rect.right() + 1; // the band ends at the section's edge at most
    const int nHeight = rect.height();
    // There must be room for more than the margin left of the text, or no part of the name would
    // be in the band.
    if (nBandRight - nBandLeft <= kBandMargin || nHeight <= 0)
        return false;
    // The row's position is left out, so equal names in different rows share a picture. The level
    // counts through the room: with a section 100 wide and text at 46, the band starts at 44 and
    // has 56 left. The section width is needed too, as it sets the width of the text rectangle.
    const BandKey key { qsName, background.rgba(), nBandRight - nBandLeft, rect.width(), nHeight,
                        nScale, int(format) };
    const Band *pBand = m_cacheBands.object(key);
    if (!pBand) {
        // The first paint only notes the key and lets the caller draw, the second makes the
        // picture, later ones copy it. A picture dropped by the cache has to go through both steps
        // again.
        if (!m_setBandsSeen.contains(key)) {
            if (m_setBandsSeen.size() >= kMaxCachedNames)
                m_setBandsSeen.clear();
            m_setBandsSeen.insert(key);
            return false;
        }
        m_setBandsSeen.remove(key);
        auto *pNew = new Band;
        // The section and its text in band coordinates.
        const QRect section = rect.translated(-nBandLeft, -rect.top());
        // As wide as the section although it starts at the text, just like the rectangle
        // paintSection uses, so drawName clips in the same way.
        const QRect textRect(kBandMargin, 0, rect.width(), nHeight);
        // Where the ink falls: the name alone on a clear image three
        // sections high, the section in the middle.
        QImage probe(QSize(section.right() + 1, 3 * nHeight) * nScale,
                     QImage::Format_ARGB32_Premultiplied);
        probe.setDevicePixelRatio(nScale);
        probe.fill(Qt::transparent);
        {
            QPainter painter(&probe);
            painter.setRenderHints(pPainter->renderHints());
            painter.setFont(m_look.font);
            painter.setPen(m_look.text);
            // Moved down one section height, which leaves a free section above and below to catch
            // ink that leaves the row.
            drawName(&painter, textRect.translated(0, nHeight), qsName);
        }
        // The bounds start inverted, so nInkRight stays -1 when no pixel has ink.
        int nInkLeft = probe.width(), nInkRight = -1, nInkTop = probe.height(), nInkBottom = -1;
        for (int y = 0; y < probe.height(); ++y) {
            const QRgb *pLine = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
            for (int x = 0; x < probe.width(); ++x) {
                if (qAlpha(pLine[x]) == 0)
                    continue;
                nInkLeft = qMin(nInkLeft, x);
                nInkRight = qMax(nInkRight, x);
                nInkTop = qMin(nInkTop, y);
                nInkBottom = qMax(nInkBottom, y);
            }
        }
        // Ink left of the band or outside the section is drawn directly.
        pNew->bDirect = nInkRight >= 0
            && (nInkLeft == 0 || nInkTop < nHeight * nScale || nInkBottom >= 2 * nHeight * nScale);
        // With height 20 at scale 2 the middle section covers probe rows 40 to 79, so ink in row
        // 39 or 80 makes the name direct. Ink in column 0 counts as well, since it may go on
        // further left.
        if (nInkRight >= 0 && !pNew->bDirect) {
            // The band, as the section is drawn there: background, the
            // border lines crossing it, the name.
            const int nWidth = qMin((nInkRight + nScale) / nScale, section.right() + 1);
            // The width is the ink's right end rounded up to whole pixels: at scale 2, ink up to
            // device column 80 or 81 gives 41 pixels, or 82 columns.
            pNew->image = QImage(QSize(nWidth, nHeight) * nScale, format);
            pNew->image.setDevicePixelRatio(nScale);
            pNew->image.fill(background);
            QPainter painter(&pNew->image);
            painter.setRenderHints(pPainter->renderHints());
            painter.setPen(m_look.grid);
            // Borders go in before the name, in the order paintSection uses, so ink crossing a
            // line lies on top of it.
            drawBorders(&painter, section);
            painter.setFont(m_look.font);
            painter.setPen(m_look.text);
            drawName(&painter, textRect, qsName);
        }
        // Direct and inkless names have no image bytes. The minimum of 1 makes them count towards
        // the limit as well.
        const int nCost = qMax(1, int(pNew->image.sizeInBytes()));
        // The cache takes ownership and deletes a picture costing more than its whole limit, so
        // pNew must not be used after a failed insert.
        if (!m_cacheBands.insert(key, pNew, nCost))
            return false; // (deleted by the cache)
        pBand = pNew;
    }
    // The mark stays in the cache, so the probe is not repeated on each paint of such a name.
    if (pBand->bDirect)
        return false;
    // A null picture here means a name without ink: nothing is copied, yet it counts as drawn.
    if (!pBand->image.isNull())
        pPainter->drawImage(QPoint(nBandLeft, rect.top()), pBand->image);
    return true;
}

void CTreeTableVerticalHeader::drawName(QPainter *pPainter, const QRect &textRect,
                                        const QString &qsName) const
{
    if (needsFormatting(qsName)) {
        pPainter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, qsName);
        return;
    }
    auto it = m_hashNames.find(qsName);
    if (it == m_hashNames.end()) {
        if (m_hashNames.size() >= kMaxCachedNames)
            m_hashNames.clear();
        QStaticText text(qsName);
        text.setTextFormat(Qt::PlainText);
        // Prepared for m_look.font, so callers must have set that font on the painter, along with
        // the text colour as pen.
        text.prepare(pPainter->transform(), m_look.font);
        it = m_hashNames.insert(qsName, text);
    }
    // As drawText: the line centred in the rectangle, clipped to it when it
    // does not fit.
    const QSizeF size = it->size();
    // A text 15 high in a row of 20 starts 2.5 below the row's top.
    const QPointF topLeft(textRect.left(),
                          textRect.top() + (textRect.height() - size.height()) / 2);
    // The clip stays on the painter after the return. Callers draw the name last and then restore
    // or end the painter.
    if (!QRectF(textRect).contains(QRectF(topLeft, size)))
        pPainter->setClipRect(textRect, Qt::IntersectClip);
    pPainter->drawStaticText(topLeft, *it);
}

void CTreeTableVerticalHeader::paintSection(QPainter *pPainter, const QRect &rect,
                                            int nLogicalIndex) const
{
    pPainter->save();
    pPainter->fillRect(rect, m_look.background);
    const QFont *pFont = &m_look.font;
    const CTreeTableItem *pItem = m_pTable ? m_pTable->itemAt(nLogicalIndex) : nullptr;
    // A row without an item, or a header already detached from its table, shows plain background
    // only.
    if (!pItem) {
        pPainter->restore();
        return;
    }
    const bool bCurrent
        = m_pTable->currentIndex().isValid() && m_pTable->currentIndex().row() == nLogicalIndex;
    if (bCurrent)
        pPainter->fillRect(rect, m_look.selected);
    const int nLevel = pItem->level();
    const QRect box = expanderBox(rect, nLevel);
    const int nMiddle = rect.top() + rect.height() / 2;
    const int nGuide = guideLineX(nLevel);
    const QColor &grid = m_look.grid;
    pPainter->setPen(grid);
    // Titles get an optional icon in the place of the box and no guide lines.
    if (isTitle(pItem)) {
        const CTreeTableItemStyle *pStyle = pItem->style();
        if (!pStyle->fontKey.isEmpty())
            pFont = uiResource()->getFont(pStyle->fontKey);
        if (!pStyle->iconKey.isEmpty()) {
            if (const QIcon *pIcon = uiResource()->getIcon(pStyle->iconKey))
                pPainter->drawPixmap(box.topLeft(),
                                     pIcon->pixmap(box.size(), QIcon::Normal, QIcon::Off));
            else
                pPainter->fillRect(box, grid);
        }
        drawBorders(pPainter, rect);
    } else {
        const CTreeTableItem *pParent = pItem->parent();
        const bool bLast = pParent && pParent->lastChild() == pItem;
        // The guide stops at the middle for a last child, where its branch ends, and for an open
        // item with children, whose own children continue one level deeper. Other rows carry it
        // through their full height to meet the next row.
        if (bLast || (pItem->expanded() && !pItem->isEmpty()))
            pPainter->drawLine(nGuide, nMiddle, nGuide, rect.top());
        else
            pPainter->drawLine(nGuide, rect.top(), nGuide, rect.top() + rect.height());
        pPainter->drawLine(nGuide, nMiddle, kIndent * nLevel + kConnectorEnd, nMiddle);
        drawBorders(pPainter, rect);
        if (!pItem->isEmpty()) {
            // Clears the guide and connector lines inside the box, so it has to follow them.
            pPainter->fillRect(box, m_look.background);
            pPainter->setPen(QPen(m_look.expander, 1, Qt::SolidLine));
            pPainter->drawRect(box);
            pPainter->drawLine(nGuide - kBarHalf, nMiddle, nGuide + kBarHalf, nMiddle);
            // The upright bar turns the minus of an open branch into the plus of a folded one.
            if (!pItem->expanded())
                pPainter->drawLine(nGuide, nMiddle - kBarHalf, nGuide, nMiddle + kBarHalf);
        }
    }
    const int nTextLeft = textLeft(nLevel, pItem);
    // Whether the name's band holds nothing but background and borders.
    bool bPlainBand = true;
    if (hasPicture(pItem)) {
        const QPixmap &pixmap = *pItem->style()->pixmap;
        const int nPictureLeft = kIndent * nLevel + kPictureOffset;
        pPainter->drawPixmap(nPictureLeft, rect.top() + (rect.height() - pixmap.height()) / 2,
                             pixmap);
        // Normally true: a picture 16 wide spans offsets 27 to 43 and the band starts at 44. A
        // title without an icon key keeps its text at offset 4 whatever its picture, so the test
        // fails and the name is drawn over the picture.
        bPlainBand = nTextLeft - kBandMargin >= nPictureLeft + pixmap.width();
    }
    if (!pItem->name().isEmpty()) {
        const QColor &background = bCurrent ? m_look.selected : m_look.background;
        // The font is compared by address: only names in m_look.font may use the caches, which do
        // not record a font. drawNameBand comes last because it paints when it succeeds.
        if (pFont != &m_look.font || !bPlainBand
            || !drawNameBand(pPainter, rect, nTextLeft, background, pItem->name())) {
            pPainter->setFont(*pFont);
            pPainter->setPen(m_look.text);
            const QRect textRect(nTextLeft, rect.top(), rect.width(), rect.height());
            if (pFont == &m_look.font)
                drawName(pPainter, textRect, pItem->name());
            else
                pPainter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, pItem->name());
        }
    }
    pPainter->restore();
}

bool CTreeTableVerticalHeader::onExpander(int nRow, const QPoint &pt) const
{
    const CTreeTableItem *pItem = m_pTable ? m_pTable->itemAt(nRow) : nullptr;
    if (!pItem || pItem->isEmpty())
        return false;
    const int nLevel = pItem->level();
    // Repeats the geometry of expanderBox in viewport coordinates, so the two must change
    // together. For a row at 40 with height 20 at level 1, the hits are x 27 to 35 and y 46 to 54.
    const int nMiddle = sectionViewportPosition(nRow) + sectionSize(nRow) / 2;
    const int nLeft = kIndent * nLevel + kBoxOffset;
    // Both ends inclusive: the box's outline is part of it.
    return pt.x() >= nLeft && pt.x() <= nLeft + kBoxSize && pt.y() >= nMiddle - kBarHalf
        && pt.y() <= nMiddle + kBarHalf;
}

void CTreeTableVerticalHeader::mousePressEvent(QMouseEvent *pEvent)
{
    const int nRow = logicalIndexAt(pEvent->pos());
    if (nRow == -1 || !m_pTable)
        return;
    // A hit implies an existing item with children, so pItem needs no null test. The return keeps
    // a fold or unfold from also selecting the row.
    if (onExpander(nRow, pEvent->pos())) {
        CTreeTableItem *pItem = m_pTable->itemAt(nRow);
        if (pItem->expanded())
            m_pTable->foldItem(pItem);
        else
            m_pTable->expandItem(pItem);
        viewport()->update();
        return;
    }
    m_pTable->selectRow(nRow);
}

void CTreeTableVerticalHeader::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    const int nRow = logicalIndexAt(pEvent->pos());
    // Qt sends this event in place of the second press, so a quick double click on the box toggles
    // the branch once.
    if (nRow != -1 && onExpander(nRow, pEvent->pos()))
        return;
    emit sigDoubleClicked(nRow);
}

void CTreeTableVerticalHeader::contextMenuEvent(QContextMenuEvent *pEvent)
{
    if (!m_pTable || !m_pTable->getSettingMenu())
        return;
    CMenu *pMenu = m_pTable->getSettingMenu();
    // Fetched at each opening, so the menu follows a theme change without being told of it.
    pMenu->setStyleSheet(CStyleSheetCenter::getStyle(SS_ContextMenu, nullptr));
    pMenu->popup(pEvent->globalPos());
    pEvent->accept();
}

} // namespace Wg
