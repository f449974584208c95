#include "TreeTables/CTreeTableItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace Wg {

namespace {
// Characters the standard delegate turns into line breaks or lays out as tabs.
bool hasLayoutCharacters(const QString &qsText)
{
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
    constexpr QStyleOptionViewItem::ViewItemFeatures kOwnFeatures
        = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
        | QStyleOptionViewItem::WrapText;
    return !(option.features & kOwnFeatures)
        && !(option.state & (QStyle::State_Editing | QStyle::State_HasFocus))
        && option.direction == Qt::LeftToRight && option.textElideMode != Qt::ElideNone
        && !hasLayoutCharacters(option.text);
}

void CTreeTableItemDelegate::clearLayoutCache()
{
    m_hashMargins.clear();
}

QMargins CTreeTableItemDelegate::textMargins(const QStyleOptionViewItem &option,
                                             QStyle *pStyle) const
{
    // The style's text rectangle of a cell without icon or check box depends
    // on the cell's size and state, not its text, but finding it lays the
    // text out; it is found once per size and state.
    constexpr QStyle::State kStatesThatMatter = QStyle::State_Selected | QStyle::State_MouseOver
        | QStyle::State_Active | QStyle::State_Enabled;
    const MarginKey key { pStyle, option.rect.size(), int(option.state & kStatesThatMatter) };
    const auto it = m_hashMargins.constFind(key);
    if (it != m_hashMargins.constEnd())
        return *it;
    const QRect rcText
        = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    // The style keeps this margin either side of the text.
    const int nMargin
        = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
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
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    const QWidget *pWidget = opt.widget;
    QStyle *pStyle = pWidget ? pWidget->style() : QApplication::style();

    pPainter->save();
    pPainter->setClipRect(opt.rect);
    pStyle->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, pPainter, pWidget);

    if (!opt.text.isEmpty()) {
        QPalette::ColorGroup group
            = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        pPainter->setPen(opt.palette.color(
            group,
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        pPainter->setFont(opt.font);
        // The style's text rectangle, less the margin it keeps either side.
        const QMargins margins = textMargins(opt, pStyle);
        const QRect rcInner = opt.rect.marginsRemoved(margins);
        const QFontMetrics metrics(opt.font);
        const QString qsShown = metrics.elidedText(opt.text, opt.textElideMode, rcInner.width());
        pPainter->drawText(rcInner,
                           int(QStyle::visualAlignment(opt.direction, opt.displayAlignment))
                               | Qt::TextSingleLine,
                           qsShown);
    }

    pPainter->restore();
}

} // namespace Wg
