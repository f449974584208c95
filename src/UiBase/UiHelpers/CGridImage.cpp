/*
 * Paints a theme picture as a grid of cells fitted to a target rectangle, and reports the
 * picture's own and smallest sizes. The size queries and drawing first go through ensureLoaded(),
 * which keeps one rendered strip until the resolved path or the scale changes, so no separate load
 * call exists. Cuts come from the virtual columnCuts() and rowCuts() in source pixels,
 * scaledSegments() turns them into strip pixels, and segmentLengths() fits those to the target.
 * The cache is mutable and refreshed inside const methods, so const calls on one object still
 * share changing state.
 */
#include "UiHelpers/CGridImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CImage.h"

namespace Wg {

namespace {

// Integer shares of nTotal in proportion to the weights, summing to nTotal.
QVector<int> shares(const QVector<int> &vecWeights, int nTotal)
{
    QVector<int> vecOut(vecWeights.size(), 0);
    qint64 nWeightSum = 0;
    for (int n : vecWeights)
        nWeightSum += n;
    if (nWeightSum <= 0 || nTotal <= 0)
        return vecOut;
    qint64 nCum = 0;
    int nPrev = 0;
    for (int i = 0; i < vecWeights.size(); ++i) {
        nCum += vecWeights[i];
        // Rounds running positions instead of single shares, so rounding errors cannot pile up and
        // the last position is exactly nTotal. Weights 1, 1, 1 over 10 give positions 3, 7, 10 and
        // thus shares 3, 4, 3. The product is formed in 64 bits because weight times length may
        // exceed an int.
        const int nPos = static_cast<int>((nCum * nTotal + nWeightSum / 2) / nWeightSum);
        vecOut[i] = nPos - nPrev;
        nPrev = nPos;
    }
    return vecOut;
}

// Target lengths of the segments: even ones fixed, odd ones stretched.
QVector<int> segmentLengths(const QVector<int> &vecSource, int nTarget)
{
    int nFixed = 0;
    int nStretch = 0;
    for (int i = 0; i < vecSource.size(); ++i)
        (i % 2 ? nStretch : nFixed) += vecSource[i];
    if (nStretch == 0) // nothing to stretch: scale the whole picture
        return shares(vecSource, nTarget);
    QVector<int> vecOut(vecSource.size(), 0);
    // Too small even for the fixed cells: the stretched ones get weight 0 and vanish. Segments 10,
    // 20, 10 in a target of 15 become 8, 0, 7.
    if (nTarget < nFixed) {
        QVector<int> vecFixed = vecSource;
        for (int i = 1; i < vecFixed.size(); i += 2)
            vecFixed[i] = 0;
        return shares(vecFixed, nTarget);
    }
    QVector<int> vecStretch(vecSource.size(), 0);
    for (int i = 0; i < vecSource.size(); ++i) {
        if (i % 2)
            vecStretch[i] = vecSource[i];
        else
            vecOut[i] = vecSource[i];
    }
    // The remainder may be 0 here, in which case shares() returns zeros and only fixed cells stay.
    // Segments 4, 10, 4 in a target of 30 become 4, 22, 4.
    const QVector<int> vecRest = shares(vecStretch, nTarget - nFixed);
    for (int i = 1; i < vecOut.size(); i += 2)
        vecOut[i] = vecRest[i];
    return vecOut;
}

// Segment lengths of [0, nLength) cut at the given (source) positions, scaled.
QVector<int> scaledSegments(const QVector<int> &vecCuts, int nSourceLength, double dFactor,
                            int nScaledLength)
{
    QVector<int> vecOut;
    int nPrev = 0;
    for (int nCut : vecCuts) {
        nCut = std::clamp(nCut, 0, nSourceLength);
        int nPos = static_cast<int>(std::lround(nCut * dFactor));
        // The lower limit nPrev keeps lengths from going negative if an override returns cuts out
        // of order. Positions are rounded rather than lengths, so the segments add up to
        // nScaledLength: cuts 5 and 15 of 20 at factor 1.5 give positions 8 and 23, hence lengths
        // 8, 15, 7.
        nPos = std::clamp(nPos, nPrev, nScaledLength);
        vecOut << nPos - nPrev;
        nPrev = nPos;
    }
    vecOut << nScaledLength - nPrev;
    return vecOut;
}

} // namespace

CGridImage::CGridImage(bool bScale, const QString &qsKey, const QVector<int> &vecColumnCuts,
                       const QVector<int> &vecRowCuts, int nStateCount)
    : m_bScale(bScale)
    , m_qsKey(qsKey)
    , m_nStateCount(std::max(1, nStateCount))
    , m_vecColumnCuts(vecColumnCuts)
    , m_vecRowCuts(vecRowCuts)
{
    // scaledSegments() expects ascending cuts; an unsorted one would collapse to an empty segment.
    std::sort(m_vecColumnCuts.begin(), m_vecColumnCuts.end());
    std::sort(m_vecRowCuts.begin(), m_vecRowCuts.end());
}

// For subclasses that supply cuts by overriding columnCuts() and rowCuts(). Without an override
// there is a single cell, which is scaled as a whole.
CGridImage::CGridImage(bool bScale, const QString &qsKey, int nStateCount)
    : CGridImage(bScale, qsKey, {}, {}, nStateCount)
{
}

CGridImage::~CGridImage() = default;

QVector<int> CGridImage::columnCuts(const QSize &) const
{
    return m_vecColumnCuts;
}

QVector<int> CGridImage::rowCuts(const QSize &) const
{
    return m_vecRowCuts;
}

const CGridImage::Loaded &CGridImage::ensureLoaded() const
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const double dScale = m_bScale ? pRes->scale() : 1.0;
    const QString qsPath = m_qsKey.isEmpty() ? QString() : pRes->getImagePath(m_qsKey);
    if (m_bLoaded && qsPath == m_qsLoadedPath && qFuzzyCompare(dScale, m_dLoadedScale))
        return m_loaded;
    // Set before the picture is looked up, so a missing picture is remembered too and not tried
    // again until the path or scale changes.
    m_bLoaded = true;
    m_qsLoadedPath = qsPath;
    m_dLoadedScale = dScale;
    m_loaded = Loaded();
    if (qsPath.isEmpty())
        return m_loaded;
    QSize natural;
    m_loaded.strip = CImage::renderStrip(m_qsKey, dScale, m_nStateCount, &natural);
    if (m_loaded.strip.isNull())
        return m_loaded;
    // Divides as renderStrip() does, so the cuts refer to the same frame width that was scaled. A
    // width of 100 with 3 states gives frames of 33.
    m_loaded.sourceFrame = QSize(std::max(1, natural.width() / m_nStateCount), natural.height());
    m_loaded.frame = QSize(m_loaded.strip.width() / m_nStateCount, m_loaded.strip.height());
    m_loaded.dFactor = dScale;
    return m_loaded;
}

bool CGridImage::isNull() const
{
    return ensureLoaded().strip.isNull();
}

QSize CGridImage::size() const
{
    const Loaded &loaded = ensureLoaded();
    return loaded.strip.isNull() ? QSize(0, 0) : loaded.frame;
}

// Adds up the even segments after scaling, with the same rounding that drawImage() uses. Without
// cuts the only segment is a fixed one, so the result equals size().
QSize CGridImage::minimumSize() const
{
    const Loaded &loaded = ensureLoaded();
    if (loaded.strip.isNull())
        return QSize(0, 0);
    auto fixedSum = [](const QVector<int> &vec) {
        int n = 0;
        for (int i = 0; i < vec.size(); i += 2)
            n += vec[i];
        return n;
    };
    const QVector<int> vecCols
        = scaledSegments(columnCuts(loaded.sourceFrame), loaded.sourceFrame.width(), loaded.dFactor,
                         loaded.frame.width());
    const QVector<int> vecRows
        = scaledSegments(rowCuts(loaded.sourceFrame), loaded.sourceFrame.height(), loaded.dFactor,
                         loaded.frame.height());
    return QSize(fixedSum(vecCols), fixedSum(vecRows));
}

void CGridImage::drawImage(QPainter *pPainter, const QRect &rect, int nState) const
{
    if (!pPainter || rect.isEmpty())
        return;
    const Loaded &loaded = ensureLoaded();
    if (loaded.strip.isNull())
        return;
    // An unknown state draws frame 0 undimmed, even for the disabled state, unlike CImage.
    const int nFrame = (nState >= 0 && nState < m_nStateCount) ? nState : 0;
    const int nFrameX = nFrame * loaded.frame.width();

    const QVector<int> vecSrcCols
        = scaledSegments(columnCuts(loaded.sourceFrame), loaded.sourceFrame.width(), loaded.dFactor,
                         loaded.frame.width());
    const QVector<int> vecSrcRows
        = scaledSegments(rowCuts(loaded.sourceFrame), loaded.sourceFrame.height(), loaded.dFactor,
                         loaded.frame.height());
    const QVector<int> vecDstCols = segmentLengths(vecSrcCols, rect.width());
    const QVector<int> vecDstRows = segmentLengths(vecSrcRows, rect.height());

    // Stretched cells are sampled without smoothing: it would blend in the
    // neighbouring cells' pixels at their borders.
    int nSrcY = 0;
    int nDstY = rect.top();
    for (int r = 0; r < vecSrcRows.size(); ++r) {
        int nSrcX = nFrameX;
        int nDstX = rect.left();
        for (int c = 0; c < vecSrcCols.size(); ++c) {
            // Empty cells must be skipped: Qt reads an empty source rectangle as the rest of the
            // pixmap, which would paint foreign cells.
            if (vecSrcCols[c] > 0 && vecSrcRows[r] > 0 && vecDstCols[c] > 0 && vecDstRows[r] > 0)
                pPainter->drawPixmap(QRect(nDstX, nDstY, vecDstCols[c], vecDstRows[r]),
                                     loaded.strip,
                                     QRect(nSrcX, nSrcY, vecSrcCols[c], vecSrcRows[r]));
            // Both offsets advance for skipped cells as well, or the following cells would be read
            // from the wrong place.
            nSrcX += vecSrcCols[c];
            nDstX += vecDstCols[c];
        }
        nSrcY += vecSrcRows[r];
        nDstY += vecDstRows[r];
    }
}

} // namespace Wg
