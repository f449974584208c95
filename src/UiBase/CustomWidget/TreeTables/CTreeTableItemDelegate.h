#pragma once

// The tree table's cell delegate: a plain one-line text cell (any font,
// colours, alignment, background) is painted as the standard delegate paints
// it, with its text elided and laid out once; any other cell (icon, check
// box, wrapped or multi-line text, right-to-left, no elision, the focused or
// edited cell) goes to the standard delegate. Backgrounds, selection and hover
// come from the style.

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

    // The distance of the text from the cell's edges, as the style lays it out.
    QMargins textMargins(const QStyleOptionViewItem &option, QStyle *pStyle) const;
    // True when the cell needs only what paint draws itself.
    static bool isPlainTextCell(const QStyleOptionViewItem &option);

    mutable QHash<MarginKey, QMargins> m_hashMargins;
};

} // namespace Wg
