/*
 * Paints its rectangle directly from the margins and colour key it holds. The setters compare with
 * the stored values first and ask for a repaint only on a real change, and the paint code derives
 * the rectangle again from the current size.
 */
#include "Windows/CFrameSplitterLine.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CFrameSplitterLine::CFrameSplitterLine(const QString &qsColorKey, QWidget *pParent)
    : CBaseWidget(QStringLiteral("frame_splitter_line"), false, pParent)
    , m_qsColorKey(qsColorKey)
{
}

CFrameSplitterLine::~CFrameSplitterLine() = default;

void CFrameSplitterLine::setMargin(int nLeft, int nTop, int nRight, int nBottom)
{
    if (nLeft == m_nLeftMargin && nTop == m_nTopMargin && nRight == m_nRightMargin
        && nBottom == m_nBottomMargin)
        return;
    m_nLeftMargin = nLeft;
    m_nTopMargin = nTop;
    m_nRightMargin = nRight;
    m_nBottomMargin = nBottom;
    update();
}

void CFrameSplitterLine::setColorKey(const QString &qsColorKey)
{
    if (qsColorKey == m_qsColorKey)
        return;
    m_qsColorKey = qsColorKey;
    update();
}

QRect CFrameSplitterLine::lineRect() const
{
    // A 100 by 20 widget with margins 10, 9, 10, 10 gives an 80 by 1 line at (10, 9).
    return QRect(m_nLeftMargin, m_nTopMargin, width() - m_nLeftMargin - m_nRightMargin,
                 height() - m_nTopMargin - m_nBottomMargin);
}

void CFrameSplitterLine::paintEvent(QPaintEvent *)
{
    const QRect r = lineRect();
    // Margins that use up the whole width or height leave an empty rectangle, so nothing is drawn.
    if (r.isEmpty() || m_qsColorKey.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(r, *CSingletonT<CUiResource>::instance()->getColor(m_qsColorKey));
}

} // namespace Wg
