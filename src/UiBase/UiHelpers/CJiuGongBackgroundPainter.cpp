/*
 * Holds one owned nine-grid image and hands paint requests on to it. The constructor with
 * arguments goes through setBackgroundImage(), so construction and later replacement treat an
 * empty key alike.
 */
#include "UiHelpers/CJiuGongBackgroundPainter.h"

#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

CJiuGongBackgroundPainter::CJiuGongBackgroundPainter(bool bScale, const QString &qsKey, int nLeft,
                                                     int nTop, int nRight, int nBottom)
{
    setBackgroundImage(bScale, qsKey, nLeft, nTop, nRight, nBottom);
}

CJiuGongBackgroundPainter::CJiuGongBackgroundPainter() = default;

// Defined here rather than in the header, because unique_ptr needs the complete CJiuGongImage to
// delete it and the header only forward-declares that class.
CJiuGongBackgroundPainter::~CJiuGongBackgroundPainter() = default;

void CJiuGongBackgroundPainter::setBackgroundImage(bool bScale, const QString &qsKey, int nLeft,
                                                   int nTop, int nRight, int nBottom)
{
    if (qsKey.isEmpty())
        m_pBackground.reset();
    else
        m_pBackground
            = std::make_unique<CJiuGongImage>(bScale, qsKey, nLeft, nTop, nRight, nBottom);
}

bool CJiuGongBackgroundPainter::hasBackground() const
{
    // The pointer alone is not enough: an image object made from a key can itself be null.
    return m_pBackground && !m_pBackground->isNull();
}

void CJiuGongBackgroundPainter::drawBackground(QPainter *pPainter, const QRect &rect,
                                               int nState) const
{
    if (m_pBackground)
        m_pBackground->drawImage(pPainter, rect, nState);
}

} // namespace Wg
