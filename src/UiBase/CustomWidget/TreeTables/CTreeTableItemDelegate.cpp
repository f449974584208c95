/*
 * Paints table cells, drawing plain one-line text itself and passing other cells to
 * QStyledItemDelegate. paint works on a filled copy of the option: isPlainTextCell picks the
 * route, panelIsEmpty tells whether the style's panel can be left out, textMargins gives the room
 * for the text, and drawFittingText draws what fits that room. A text it refuses is elided and
 * drawn with drawText. Two mutable hashes, filled during const painting, keep what the style
 * answered until clearLayoutCache or their size limit empties them.
 */
#include "TreeTables/CTreeTableItemDelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace Wg {

namespace {
// Characters the standard delegate turns into line breaks or lays out as tabs.
bool hasLayoutCharacters(const QString &qsText)
{
    // An empty text has none of these, so an empty cell stays on the plain route and gets only its
    // panel.
    for (const QChar ch : qsText) {
        const ushort u = ch.unicode();
        if (u == '\n' || u == '\r' || u == '\t' || u == QChar::LineSeparator
            || u == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}
} // namespace

CTreeTableItemDelegate::CTreeTableItemDelegate(QObject *pParent)
    : QStyledItemDelegate(pParent)
{
}

bool CTreeTableItemDelegate::isPlainTextCell(const QStyleOptionViewItem &option)
{
    // These features add something to draw or change where the text goes. HasDisplay and Alternate
    // are left out on purpose: paint handles the text, and the style's panel receives the features
    // through the option.
    constexpr QStyleOptionViewItem::ViewItemFeatures kOwnFeatures
        = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::WrapText;
    // The features and the text are set by initStyleOption, so the option must have gone through
    // it first. Focus is excluded because paint draws no focus rectangle.
    return !(option.features & kOwnFeatures)
        && !(option.state & (QStyle::State_Editing | QStyle::State_HasFocus))
        && option.direction == Qt::LeftToRight && option.textElideMode != Qt::ElideNone
        && !hasLayoutCharacters(option.text);
}

void CTreeTableItemDelegate::clearLayoutCache()
{
    // The keys hold the style's address, not its settings, so a changed style sheet under the same
    // address would still find the old answers.
    m_hashMargins.clear();
    m_hashEmptyPanels.clear();
}

bool CTreeTableItemDelegate::panelIsEmpty(const QStyleOptionViewItem &option, QStyle *pStyle) const
{
    // A brush of the cell's own is always painted.
    if (option.backgroundBrush.style() != Qt::NoBrush || option.rect.isEmpty())
        return false;
    // The full state goes into the key, unlike in textMargins, since a style may paint its panel
    // differently for any bit of it. The row is not part of it: one answer serves all cells with
    // an equal key.
    const PanelKey key { pStyle,
                         option.rect.size(),
                         int(option.state),
                         int(option.features),
                         int(option.viewItemPosition),
                         option.palette.cacheKey() };
    const auto it = m_hashEmptyPanels.constFind(key);
    if (it != m_hashEmptyPanels.constEnd())
        return *it;
    QImage probe(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QStyleOptionViewItem opt = option;
        // The option's rectangle is in view coordinates. Left there, the panel of a cell further
        // down would fall outside the probe and be remembered as empty.
        opt.rect.moveTo(0, 0);
        QPainter painter(&probe);
        pStyle->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &painter, option.widget);
    }
    bool bEmpty = true;
    for (int y = 0; y < probe.height() && bEmpty; ++y) {
        const QRgb *pLine = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            // In a premultiplied format a fully transparent pixel is 0 in all channels, so one
            // non-zero value proves that something was painted.
            if (pLine[x] != 0) {
                bEmpty = false;
                break;
            }
        }
    }
    // The whole hash is dropped, not its oldest entry: with 256 entries held, the next new key
    // leaves a hash of one.
    if (m_hashEmptyPanels.size() >= kMaxCachedMargins)
        m_hashEmptyPanels.clear();
    m_hashEmptyPanels.insert(key, bEmpty);
    return bEmpty;
}

bool CTreeTableItemDelegate::drawFittingText(QPainter *pPainter, const QStyleOptionViewItem &option,
                                             const QRect &rcText)
{
    const QString &qsText = option.text;
    const QFont &font = pPainter->font(); // as drawText takes it, resolved for the device
    // The empty test has to stay first, because front() and back() need at least one character.
    if (qsText.isEmpty() || font.underline() || font.overline() || font.strikeOut()
        || pPainter->layoutDirection() != Qt::LeftToRight || qsText.front().isSpace()
        || qsText.back().isSpace() || (option.displayAlignment & Qt::AlignJustify)
        || qsText.contains(QChar(ushort(0x9c)))) // (texts with length variants)
        return false;
    // The single line drawText lays out: left-aligned in the layout, no
    // width limit, placed at whole pixels from the rectangle's corner.
    QTextLayout layout(qsText, font, pPainter->device());
    QTextOption textOption;
    textOption.setTextDirection(Qt::LeftToRight);
    textOption.setAlignment(Qt::AlignLeft);
    layout.setTextOption(textOption);
    layout.setCacheEnabled(true); // drawing reuses the shaped glyphs
    constexpr qreal kUnlimitedWidth = 0x01000000;
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(kUnlimitedWidth);
    line.setPosition(QPointF(0, 0));
    // A valid second line means text was left over from the first. The width must be set before
    // this call, as it decides how much text the first line takes.
    const bool bOneLine = !layout.createLine().isValid();
    layout.endLayout();
    // A text wider than its room is elided: the standard way draws it.
    const qreal dWidth = line.naturalTextWidth();
    // An exact fit is accepted: a width of 80 in a room of 80 is drawn here, 80.5 is refused.
    if (!bOneLine || dWidth > rcText.width())
        return false;
    const qreal dHeight = line.ascent() + qMax(line.descent(), qreal(0));
    const QRectF rect(rcText);
    const int nFlags = int(QStyle::visualAlignment(option.direction, option.displayAlignment));
    qreal dTop = 0;
    if (nFlags & Qt::AlignBottom)
        dTop = rect.height() - dHeight;
    else if (nFlags & Qt::AlignVCenter)
        dTop = (rect.height() - dHeight) / 2;
    auto leftFor = [&](qreal dTextWidth) {
        if (nFlags & Qt::AlignRight)
            return rect.width() - dTextWidth;
        if (nFlags & Qt::AlignHCenter)
            return (rect.width() - dTextWidth) / 2;
        return qreal(0);
    };
    // Clipped to the rectangle when the line's box leaves it, as drawText.
    const bool bClip
        = !rect.contains(QRectF(rect.x() + leftFor(dWidth), rect.y() + dTop, dWidth, dHeight));
    if (bClip) {
        pPainter->save();
        pPainter->setClipRect(rect, Qt::IntersectClip);
    }
    // The start is placed by the line's advance, while the fit and clip tests use its natural
    // width.
    line.draw(pPainter, QPointF(rect.x() + leftFor(line.horizontalAdvance()), rect.y() + dTop));
    if (bClip)
        pPainter->restore();
    return true;
}

QMargins CTreeTableItemDelegate::textMargins(const QStyleOptionViewItem &option,
                                             QStyle *pStyle) const
{
    // The style's text rectangle of a cell without icon or check box depends
    // on the cell's size and state, not its text, but finding it lays the
    // text out; it is found once per size and state.
    constexpr QStyle::State kStatesThatMatter = QStyle::State_Selected | QStyle::State_MouseOver
        | QStyle::State_Active | QStyle::State_Enabled;
    // The key has no field for icon or check box, so only options accepted by isPlainTextCell may
    // come here.
    const MarginKey key { pStyle, option.rect.size(), int(option.state & kStatesThatMatter) };
    const auto it = m_hashMargins.constFind(key);
    if (it != m_hashMargins.constEnd())
        return *it;
    const QRect rcText
        = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    // The style keeps this margin either side of the text.
    const int nMargin
        = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    // Kept as distances, not positions, so one entry serves cells anywhere in the view. A cell
    // starting at 100 whose style text also starts at 100, with a focus margin of 2, gets a left
    // margin of 3.
    const QMargins margins(
        rcText.left() - option.rect.left() + nMargin, rcText.top() - option.rect.top(),
        option.rect.right() - rcText.right() + nMargin, option.rect.bottom() - rcText.bottom());
    if (m_hashMargins.size() >= kMaxCachedMargins)
        m_hashMargins.clear();
    m_hashMargins.insert(key, margins);
    return margins;
}

void CTreeTableItemDelegate::paint(QPainter *pPainter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!isPlainTextCell(opt)) {
        // The untouched option is passed on, because the standard paint fills in its own copy from
        // the index.
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    const QWidget *pWidget = opt.widget;
    QStyle *pStyle = pWidget ? pWidget->style() : QApplication::style();

    pPainter->save();
    pPainter->setClipRect(opt.rect);
    if (!panelIsEmpty(opt, pStyle))
        pStyle->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, pPainter, pWidget);

    if (!opt.text.isEmpty()) {
        QPalette::ColorGroup group
            = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        // Disabled wins over inactive: only an enabled cell is checked for an inactive window.
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        pPainter->setPen(opt.palette.color(
            group,
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        // drawFittingText lays the text out in the painter's font, so this must come before it.
        pPainter->setFont(opt.font);
        // The style's text rectangle, less the margin it keeps either side.
        const QMargins margins = textMargins(opt, pStyle);
        const QRect rcInner = opt.rect.marginsRemoved(margins);
        // A refusal has drawn nothing, so the fallback below never paints over a first attempt.
        if (!drawFittingText(pPainter, opt, rcInner)) {
            const QFontMetrics metrics(opt.font);
            const QString qsShown
                = metrics.elidedText(opt.text, opt.textElideMode, rcInner.width());
            pPainter->drawText(rcInner,
                               int(QStyle::visualAlignment(opt.direction, opt.displayAlignment))
                                   | Qt::TextSingleLine,
                               qsShown);
        }
    }

    pPainter->restore();
}

} // namespace Wg
