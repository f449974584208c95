/*
 * Turns a theme key into a pixmap strip rendered at the display scale and draws one frame of it.
 * Measuring and drawing both go through ensureLoaded(), which renders on first use and again once
 * the resolved path or the scale differs from the cached one. Both draw() overloads only work out
 * a target rectangle; drawStretched() does the painting. File sizes sit in a separate cache shared
 * by every picture object.
 */
#include "UiHelpers/CImage.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Gives the unscaled size without rendering an SVG; a file that can't be read yields an empty
// size.
QSize readNaturalSize(const QString &qsPath)
{
    if (qsPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(qsPath);
        return renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    return QImageReader(qsPath).size();
}

// Each file is read once, not once per picture object: a tree makes an
// expand button per row, and parsing an SVG costs far more than drawing it.
// Forgotten when the theme changes (a theme file loaded again may name
// changed files) and when the store is replaced.
QSize naturalSizeOf(const QString &qsPath)
{
    static QHash<QString, QSize> s_hashSizes;
    static QPointer<CUiResource> s_pWatched;
    CUiResource *pRes = uiResource();
    // The QPointer turns null when the store is destroyed, so a new store at the same address is
    // still noticed. The connection belongs to the store and ends with it.
    if (s_pWatched != pRes) {
        s_hashSizes.clear();
        s_pWatched = pRes;
        QObject::connect(pRes, &CUiResource::sigThemeChanged, pRes, []() { s_hashSizes.clear(); });
    }
    auto it = s_hashSizes.constFind(qsPath);
    // An unreadable file is remembered too, so it isn't opened again on each call.
    if (it == s_hashSizes.constEnd())
        it = s_hashSizes.insert(qsPath, readNaturalSize(qsPath));
    return it.value();
}

const double kDisabledOpacity = 0.4;

} // namespace

CImage::CImage(const QString &qsKey)
    : CImage(qsKey, 1)
{
}

// At least one frame, because ensureLoaded() divides the strip width by this count.
CImage::CImage(const QString &qsKey, int nStateCount)
    : m_qsKey(qsKey)
    , m_nStateCount(std::max(1, nStateCount))
{
}

CImage::~CImage() = default;

QPixmap CImage::renderStrip(const QString &qsKey, double dFactor, int nFrames, QSize *pNaturalSize)
{
    if (pNaturalSize)
        *pNaturalSize = QSize();
    if (qsKey.isEmpty())
        return QPixmap();
    const QString qsPath = uiResource()->getImagePath(qsKey);
    if (qsPath.isEmpty())
        return QPixmap();
    const QSize natural = naturalSizeOf(qsPath);
    if (natural.isEmpty())
        return QPixmap();
    if (pNaturalSize)
        *pNaturalSize = natural;
    nFrames = std::max(1, nFrames);
    const int nFrameWidth = std::max(1, natural.width() / nFrames);
    // Rounds one frame, not the whole strip, so frame borders fall on whole pixels: three 15 px
    // frames at 1.5 become 23 px each, 69 in all, while rounding the strip would give 68, which
    // doesn't divide by 3.
    const int nTargetFrame = std::max(1, static_cast<int>(std::lround(nFrameWidth * dFactor)));
    const int nTargetHeight
        = std::max(1, static_cast<int>(std::lround(natural.height() * dFactor)));
    return uiResource()->getPixmap(qsKey, QSize(nTargetFrame * nFrames, nTargetHeight));
}

void CImage::setImage(const QString &qsKey)
{
    if (qsKey == m_qsKey)
        return;
    m_qsKey = qsKey;
    // Only marks the strip stale; the next use renders it.
    m_bLoaded = false;
}

void CImage::ensureLoaded() const
{
    const int nStates = m_nStateCount;
    const double dScale = uiResource()->scale();
    const QString qsPath = m_qsKey.isEmpty() ? QString() : uiResource()->getImagePath(m_qsKey);
    if (m_bLoaded && qsPath == m_qsLoadedPath && qFuzzyCompare(dScale, m_dLoadedScale))
        return;
    // Set even when there is no picture, so a missing one isn't looked for again until the path or
    // scale changes.
    m_bLoaded = true;
    m_qsLoadedPath = qsPath;
    m_dLoadedScale = dScale;
    m_strip = qsPath.isEmpty() ? QPixmap() : renderStrip(m_qsKey, dScale, nStates);
    m_frameSize = m_strip.isNull() ? QSize() : QSize(m_strip.width() / nStates, m_strip.height());
}

bool CImage::isNull() const
{
    ensureLoaded();
    return m_strip.isNull();
}

QSize CImage::size() const
{
    ensureLoaded();
    return m_frameSize.isValid() ? m_frameSize : QSize(0, 0);
}

// With three frames, state 3 gives frame 0 dimmed, while state 5 or -1 gives frame 0 at full
// strength.
int CImage::frameIndex(int nState, bool *pbDim) const
{
    *pbDim = false;
    if (nState >= 0 && nState < m_nStateCount)
        return nState;
    // A strip without a disabled frame still has to look disabled.
    *pbDim = nState == ImageState_Disabled;
    return 0;
}

QPixmap CImage::pixmap(int nState) const
{
    ensureLoaded();
    if (m_strip.isNull())
        return QPixmap();
    bool bDim = false;
    const int nFrame = frameIndex(nState, &bDim);
    QPixmap frame = m_strip.copy(QRect(QPoint(nFrame * m_frameSize.width(), 0), m_frameSize));
    if (!bDim)
        return frame;
    QPixmap dimmed(frame.size());
    // A new pixmap has undefined content, so it must be cleared before the translucent frame is
    // painted on it.
    dimmed.fill(Qt::transparent);
    QPainter painter(&dimmed);
    painter.setOpacity(kDisabledOpacity);
    painter.drawPixmap(0, 0, frame);
    return dimmed;
}

void CImage::draw(QPainter *pPainter, const QPoint &topLeft, int nState) const
{
    if (!pPainter)
        return;
    ensureLoaded();
    if (m_strip.isNull())
        return;
    draw(pPainter, QRect(topLeft, m_frameSize), nState, Qt::AlignLeft | Qt::AlignTop);
}

void CImage::draw(QPainter *pPainter, const QRect &rect, int nState, Qt::Alignment align) const
{
    if (!pPainter || rect.isEmpty())
        return;
    ensureLoaded();
    if (m_strip.isNull())
        return;
    QSize target = m_frameSize;
    // Integer scaling can lose a thin side: 100x1 fitted into 10x10 gives 10x0, raised here to
    // 10x1.
    if (target.width() > rect.width() || target.height() > rect.height())
        target = target.scaled(rect.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // QRect::right() is the last pixel inside, hence the + 1: with left 10 and width 20, an 8 px
    // image starts at 22. Without an alignment flag the image stays left and top.
    int nX = rect.left();
    if (align & Qt::AlignHCenter)
        nX = rect.left() + (rect.width() - target.width()) / 2;
    else if (align & Qt::AlignRight)
        nX = rect.right() + 1 - target.width();
    int nY = rect.top();
    if (align & Qt::AlignVCenter)
        nY = rect.top() + (rect.height() - target.height()) / 2;
    else if (align & Qt::AlignBottom)
        nY = rect.bottom() + 1 - target.height();
    drawStretched(pPainter, QRect(QPoint(nX, nY), target), nState);
}

void CImage::drawStretched(QPainter *pPainter, const QRect &rect, int nState) const
{
    if (!pPainter || rect.isEmpty())
        return;
    ensureLoaded();
    if (m_strip.isNull())
        return;
    bool bDim = false;
    const int nFrame = frameIndex(nState, &bDim);
    const QRect source(QPoint(nFrame * m_frameSize.width(), 0), m_frameSize);
    pPainter->save();
    // Multiplies the caller's opacity instead of replacing it: a painter at 0.5 draws the dimmed
    // frame at 0.2.
    if (bDim)
        pPainter->setOpacity(pPainter->opacity() * kDisabledOpacity);
    if (rect.size() != m_frameSize)
        pPainter->setRenderHint(QPainter::SmoothPixmapTransform);
    pPainter->drawPixmap(rect, m_strip, source);
    pPainter->restore();
}

} // namespace Wg
