/*
 * Measures text and paints it in the font and colour that the theme store returns for the given
 * keys. size() and draw() look the font up again on each call, so the object holds text and keys
 * but no font. Both getSize() forms end in textWidth(), which remembers short widths in one static
 * table; that table has no lock, so measuring must stay on one thread. draw() lays out its lines
 * itself, with the same height rule as getSize().
 */
#include "UiHelpers/CSimpleText.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPair>
#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CSimpleText::CSimpleText(const QString &qsText, const QString &qsColorKey, const QString &qsFontKey)
    : m_qsText(qsText)
    , m_qsColorKey(qsColorKey)
    , m_qsFontKey(qsFontKey)
{
}

QSize CSimpleText::getSize(const QString &qsText, const QFont &font, int nLineHeight)
{
    const QFontMetrics fm(font);
    int nWidth = 0;
    int nLines = 1;
    if (!qsText.contains(QLatin1Char('\n'))) {
        nWidth = textWidth(qsText, font);
    } else {
        // An empty line adds height but no width, and a trailing '\n' counts as one more line.
        const QStringList lines = qsText.split(QLatin1Char('\n'));
        for (const QString &qsLine : lines)
            nWidth = std::max(nWidth, textWidth(qsLine, font));
        nLines = static_cast<int>(lines.size());
    }
    // Without a set line height the last line adds the font height, not the spacing: 3 lines at
    // spacing 20 and height 17 give 2 * 20 + 17 = 57. With a line height of 24 they give 72.
    const int nHeight
        = nLineHeight > 0 ? nLines * nLineHeight : (nLines - 1) * fm.lineSpacing() + fm.height();
    return QSize(nWidth, nHeight);
}

int CSimpleText::textWidth(const QString &qsLine, const QFont &font)
{
    constexpr int kLongestKept = 64;
    constexpr int kMostKept = 1024;
    if (qsLine.isEmpty())
        return 0;
    if (qsLine.size() > kLongestKept)
        return QFontMetrics(font).horizontalAdvance(qsLine);
    using Key = QPair<QFont, QString>;
    static QHash<Key, int> s_hashWidths;
    const Key key(font, qsLine);
    const auto it = s_hashWidths.constFind(key);
    if (it != s_hashWidths.constEnd())
        return it.value();
    // Fonts come and go with scales and themes: start afresh now and then.
    if (s_hashWidths.size() >= kMostKept)
        s_hashWidths.clear();
    const int nWidth = QFontMetrics(font).horizontalAdvance(qsLine);
    s_hashWidths.insert(key, nWidth);
    return nWidth;
}

QSize CSimpleText::getSize(const QString &qsText, const QString &qsFontKey)
{
    return getSize(qsText, *uiResource()->getFont(qsFontKey));
}

QString CSimpleText::elidedText(const QString &qsText, const QString &qsFontKey, int nWidth,
                                Qt::TextElideMode mode)
{
    const QFontMetrics fm(*uiResource()->getFont(qsFontKey));
    return fm.elidedText(qsText, mode, std::max(0, nWidth));
}

QSize CSimpleText::size() const
{
    return getSize(m_qsText, *uiResource()->getFont(m_qsFontKey), m_nLineHeight);
}

void CSimpleText::draw(QPainter *pPainter, const QRect &rect, int nFlags) const
{
    if (!pPainter || rect.isEmpty() || m_qsText.isEmpty())
        return;
    const QFont &font = *uiResource()->getFont(m_qsFontKey);
    const QFontMetrics fm(font);
    pPainter->save();
    pPainter->setFont(font);
    pPainter->setPen(*uiResource()->getColor(m_qsColorKey));

    // Wrapped text is left to Qt, so the set line height and elide mode have no effect here.
    if (nFlags & Qt::TextWordWrap) {
        pPainter->drawText(rect, nFlags, m_qsText);
        pPainter->restore();
        return;
    }

    // Each line sits in a box of the line height; the block of lines is
    // aligned vertically as the flags ask, each line elided to the width.
    QStringList lines = (nFlags & Qt::TextSingleLine)
        ? QStringList(QString(m_qsText).replace(QLatin1Char('\n'), QLatin1Char(' ')))
        : m_qsText.split(QLatin1Char('\n'));
    const int nLineBox = m_nLineHeight > 0 ? m_nLineHeight : fm.lineSpacing();
    const int nBlock = m_nLineHeight > 0
        ? nLineBox * static_cast<int>(lines.size())
        : nLineBox * (static_cast<int>(lines.size()) - 1) + fm.height();
    // For a rect at top 10 with height 100 and a block of 57, centring gives 10 + 43 / 2 = 31 and
    // bottom alignment 109 + 1 - 57 = 53, since QRect::bottom() is the last row inside. A taller
    // block can start above the rect.
    int nTop = rect.top();
    if (nFlags & Qt::AlignVCenter)
        nTop = rect.top() + (rect.height() - nBlock) / 2;
    else if (nFlags & Qt::AlignBottom)
        nTop = rect.bottom() + 1 - nBlock;
    // The block is already placed, so the caller's vertical flag is replaced: a line is centred in
    // its own box.
    const int nLineFlags = (nFlags & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter
        | Qt::TextSingleLine | (nFlags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic));
    for (int i = 0; i < lines.size(); ++i) {
        const int nHeight = m_nLineHeight > 0 ? nLineBox : fm.height();
        const QRect lineRect(rect.left(), nTop + i * nLineBox, rect.width(), nHeight);
        const QString qsLine = fm.horizontalAdvance(lines[i]) > rect.width()
            ? fm.elidedText(lines[i], m_elideMode, rect.width())
            : lines[i];
        pPainter->drawText(lineRect, nLineFlags, qsLine);
    }
    pPainter->restore();
}

} // namespace Wg
