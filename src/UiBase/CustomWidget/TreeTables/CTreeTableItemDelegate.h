#pragma once

// The tree table's cell delegate: a plain one-line text cell (any font,
// colours, alignment, background) is painted as the standard delegate paints
// it, with its text elided and laid out once; any other cell (icon, check
// box, wrapped or multi-line text, right-to-left, no elision, the focused or
// edited cell) goes to the standard delegate. Backgrounds, selection and hover
// come from the style; a cell state the style paints nothing for (learnt once
// per size and state by painting it onto a clear image) skips the style.
// A text that fits its cell is laid out once, where eliding and drawing it
// laid it out twice.

#include <QHash>
#include <QMargins>
#include <QSize>
#include <QStyledItemDelegate>

namespace Wg {

class CTreeTableItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTreeTableItemDelegate(QObject *pParent = nullptr);

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Forgets the text margins learnt from the style; call it when the
    // view's style or style sheet changes.
    void clearLayoutCache();

private:
    struct MarginKey
    {
        const QStyle *pStyle;
        QSize size;
        int nState;
        bool operator==(const MarginKey &other) const
        {
            return pStyle == other.pStyle && size == other.size && nState == other.nState;
        }
    };
    friend uint qHash(const MarginKey &key, uint nSeed = 0)
    {
        return ::qHash(quintptr(key.pStyle), nSeed) ^ ::qHash(key.size.width(), nSeed)
            ^ (::qHash(key.size.height(), nSeed) << 1) ^ (::qHash(key.nState, nSeed) << 2);
    }
    // Cells of a few column widths and states need only a handful of entries;
    // beyond this many the cache starts again.
    static constexpr int kMaxCachedMargins = 256;

    struct PanelKey
    {
        const QStyle *pStyle;
        QSize size;
        int nState;
        int nFeatures;
        int nPosition;
        qint64 nPalette;
        bool operator==(const PanelKey &other) const
        {
            return pStyle == other.pStyle && size == other.size && nState == other.nState
                && nFeatures == other.nFeatures && nPosition == other.nPosition
                && nPalette == other.nPalette;
        }
    };
    friend uint qHash(const PanelKey &key, uint nSeed = 0)
    {
        return ::qHash(quintptr(key.pStyle), nSeed) ^ ::qHash(key.size.width(), nSeed)
            ^ (::qHash(key.size.height(), nSeed) << 1) ^ (::qHash(key.nState, nSeed) << 2)
            ^ (::qHash(key.nFeatures * 8 + key.nPosition, nSeed) << 3)
            ^ ::qHash(key.nPalette, nSeed);
    }

    // The distance of the text from the cell's edges, as the style lays it out.
    QMargins textMargins(const QStyleOptionViewItem &option, QStyle *pStyle) const;
    // True when the style's item panel paints nothing for the cell.
    bool panelIsEmpty(const QStyleOptionViewItem &option, QStyle *pStyle) const;
    // Draws a text that fits rcText as QPainter::drawText(rcText, flags)
    // would, from one layout; false (nothing drawn) when it does not fit or
    // needs what only drawText does (decorations, spaces at its ends ...).
    static bool drawFittingText(QPainter *pPainter, const QStyleOptionViewItem &option,
                                const QRect &rcText);
    // True when the cell needs only what paint draws itself.
    static bool isPlainTextCell(const QStyleOptionViewItem &option);

    mutable QHash<MarginKey, QMargins> m_hashMargins;
    // Whether the item panel is empty, by style, size, state and palette.
    mutable QHash<PanelKey, bool> m_hashEmptyPanels;
};

} // namespace Wg
