#pragma once

// Mixin for widgets that paint a nine-grid background: owns the image and
// draws it on request, typically first thing in the widget's paintEvent.
// An empty key gives no image: drawBackground() then paints nothing.

#include <QRect>
#include <QString>

#include <memory>

class QPainter;

namespace Wg {

class CJiuGongImage;

class CJiuGongBackgroundPainter
{
public:
    // Arguments as CJiuGongImage takes them: scale flag, key, four insets.
    CJiuGongBackgroundPainter(bool bScale, const QString &qsKey, int nLeft, int nTop, int nRight,
                              int nBottom);
    CJiuGongBackgroundPainter();
    virtual ~CJiuGongBackgroundPainter();

    CJiuGongBackgroundPainter(const CJiuGongBackgroundPainter &) = delete;
    CJiuGongBackgroundPainter &operator=(const CJiuGongBackgroundPainter &) = delete;

    // Replaces the background; an empty key removes it.
    void setBackgroundImage(bool bScale, const QString &qsKey, int nLeft, int nTop, int nRight,
                            int nBottom);
    const CJiuGongImage *backgroundImage() const { return m_pBackground.get(); }
    bool hasBackground() const;

    void drawBackground(QPainter *pPainter, const QRect &rect, int nState = 0) const;

private:
    std::unique_ptr<CJiuGongImage> m_pBackground;
};

} // namespace Wg
