#pragma once

// A theme image by key, drawn in its own size (at the display scale). The image
// may be a horizontal strip of equal frames, one per state (see CNStateImage);
// a plain CImage has one state and draws it for any state asked.
// States used across the widgets: 0 normal, 1 hover, 2 pressed, 3 disabled,
// further indices are the owner's (checked, checked-hover ...). A state the
// strip lacks falls back to state 0; a missing disabled frame dims state 0.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace Wg {

enum EImageState {
    ImageState_Normal = 0,
    ImageState_Hover = 1,
    ImageState_Pressed = 2,
    ImageState_Disabled = 3,
};

class CImage
{
public:
    explicit CImage(const QString &qsKey = QString());
    virtual ~CImage();

    CImage(const CImage &) = default;
    CImage &operator=(const CImage &) = default;

    void setImage(const QString &qsKey);
    QString key() const { return m_qsKey; }
    // True when the key is empty or the theme has no picture for it.
    bool isNull() const;

    int stateCount() const { return m_nStateCount; }

    // Size of one state at the current display scale.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    // One state as a pixmap of size().
    QPixmap pixmap(int nState = ImageState_Normal) const;

    // Draws a state in its own size with its top-left corner at the point.
    void draw(QPainter *pPainter, const QPoint &topLeft, int nState = ImageState_Normal) const;
    void draw(QPainter *pPainter, int nX, int nY, int nState = ImageState_Normal) const
    {
        draw(pPainter, QPoint(nX, nY), nState);
    }
    // Draws a state in its own size, aligned inside the rectangle; an image
    // larger than the rectangle is scaled down to fit, keeping its aspect.
    void draw(QPainter *pPainter, const QRect &rect, int nState = ImageState_Normal,
              Qt::Alignment align = Qt::AlignCenter) const;
    // Draws a state stretched over the whole rectangle.
    void drawStretched(QPainter *pPainter, const QRect &rect, int nState = ImageState_Normal) const;

    // Renders the theme picture of a key at dFactor times its own size, as a
    // strip of nFrames frames of equal integer width. *pNaturalSize receives
    // the picture's own (unscaled) size. Null pixmap for an unknown key.
    static QPixmap renderStrip(const QString &qsKey, double dFactor, int nFrames,
                               QSize *pNaturalSize = nullptr);

protected:
    explicit CImage(const QString &qsKey, int nStateCount);

private:
    // Re-renders the strip when the theme or the scale changed since last use,
    // so owners need not forward theme notices to their images.
    void ensureLoaded() const;
    int frameIndex(int nState, bool *pbDim) const;

    QString m_qsKey;
    int m_nStateCount = 1;

    mutable QPixmap m_strip;
    mutable QSize m_frameSize;
    mutable QString m_qsLoadedPath;
    mutable double m_dLoadedScale = 0.0;
    mutable bool m_bLoaded = false;
};

} // namespace Wg
