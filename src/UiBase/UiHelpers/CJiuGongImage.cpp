/*
 * Turns four insets into the cut positions that split a source frame into three columns and three
 * rows. columnCuts() and rowCuts() override hooks of CGridImage. Each resolves the insets afresh
 * through insets() and passes one axis to edgeCuts().
 */
#include "UiHelpers/CJiuGongImage.h"

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Cuts of a frame edge of nLength with insets from both ends; insets that
// overlap are shrunk in proportion so that the two fixed parts just meet.
QVector<int> edgeCuts(int nLength, int nStart, int nEnd)
{
    // Length 10 with insets 8 and 12 gives 8 * 10 / 20 = 4, so both cuts fall at 4 and the middle
    // part is empty. The second condition keeps the divisor above zero.
    if (nStart + nEnd > nLength && nStart + nEnd > 0) {
        const int nStartFit = static_cast<int>(qint64(nStart) * nLength / (nStart + nEnd));
        return { nStartFit, nStartFit };
    }
    // Length 30 with insets 5 and 7 gives cuts at 5 and 23, leaving 18 pixels to stretch.
    return { nStart, nLength - nEnd };
}

} // namespace

CJiuGongImage::CJiuGongImage(bool bScale, const QString &qsKey, int nLeft, int nTop, int nRight,
                             int nBottom, int nStateCount)
    : CGridImage(bScale, qsKey, nStateCount)
    , m_insets(nLeft, nTop, nRight, nBottom)
{
}

// -1 marks a side as not given, so insets() takes all four from the theme.
CJiuGongImage::CJiuGongImage(const QString &qsKey, int nStateCount)
    : CJiuGongImage(true, qsKey, -1, -1, -1, -1, nStateCount)
{
}

CJiuGongImage::~CJiuGongImage() = default;

QMargins CJiuGongImage::insets() const
{
    QMargins insets = m_insets;
    if (insets.left() >= 0 && insets.top() >= 0 && insets.right() >= 0 && insets.bottom() >= 0)
        return insets;
    // With an empty key there is no lookup, and negative sides become 0.
    const QMargins theme = key().isEmpty()
        ? QMargins()
        : CSingletonT<CUiResource>::instance()->getImageMargins(key());
    if (insets.left() < 0)
        insets.setLeft(theme.left());
    if (insets.top() < 0)
        insets.setTop(theme.top());
    if (insets.right() < 0)
        insets.setRight(theme.right());
    if (insets.bottom() < 0)
        insets.setBottom(theme.bottom());
    return insets;
}

QVector<int> CJiuGongImage::columnCuts(const QSize &sourceFrame) const
{
    const QMargins m = insets();
    return edgeCuts(sourceFrame.width(), m.left(), m.right());
}

QVector<int> CJiuGongImage::rowCuts(const QSize &sourceFrame) const
{
    const QMargins m = insets();
    return edgeCuts(sourceFrame.height(), m.top(), m.bottom());
}

} // namespace Wg
