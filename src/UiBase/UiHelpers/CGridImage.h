#pragma once

// A theme image cut into a grid by vertical and horizontal cut lines and drawn
// over any rectangle: the columns between cuts alternate fixed, stretched,
// fixed ... (the first is fixed), and so do the rows. Fixed cells keep their
// size; stretched cells share the rest in proportion to their source size.
// When the rectangle is smaller than the fixed cells, those shrink evenly.
// Cuts are in source pixels (unscaled). With bScale the picture and the cuts
// follow the display scale; without it they are drawn at their pixel size.
// The picture may be a horizontal strip of nStateCount equal frames; the cuts
// apply inside one frame and drawImage() picks the frame.

#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;

namespace Wg {

class CGridImage
{
public:
    CGridImage(bool bScale, const QString &qsKey, const QVector<int> &vecColumnCuts,
               const QVector<int> &vecRowCuts, int nStateCount = 1);
    virtual ~CGridImage();

    CGridImage(const CGridImage &) = default;
    CGridImage &operator=(const CGridImage &) = default;

    // Draws a state of the image over the rectangle; nothing without a picture.
    void drawImage(QPainter *pPainter, const QRect &rect, int nState = 0) const;

    QString key() const { return m_qsKey; }
    bool isScaled() const { return m_bScale; }
    int stateCount() const { return m_nStateCount; }
    bool isNull() const;
    // Size of one frame as drawn in its own size (scaled when isScaled()).
    QSize size() const;
    // The smallest rectangle that shows every fixed cell unshrunk.
    QSize minimumSize() const;

protected:
    CGridImage(bool bScale, const QString &qsKey, int nStateCount);

    // Cut positions inside a frame of the given source size, ascending.
    virtual QVector<int> columnCuts(const QSize &sourceFrame) const;
    virtual QVector<int> rowCuts(const QSize &sourceFrame) const;

private:
    struct Loaded
    {
        QPixmap strip;
        QSize sourceFrame; // unscaled frame size
        QSize frame; // frame size as drawn
        double dFactor = 1.0;
    };
    const Loaded &ensureLoaded() const;

    bool m_bScale;
    QString m_qsKey;
    int m_nStateCount;
    QVector<int> m_vecColumnCuts;
    QVector<int> m_vecRowCuts;

    mutable Loaded m_loaded;
    mutable QString m_qsLoadedPath;
    mutable double m_dLoadedScale = 0.0;
    mutable bool m_bLoaded = false;
};

} // namespace Wg
