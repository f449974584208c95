#pragma once

// Shows one nine-grid theme image stretched over the whole widget (a card
// frame, a badge background). Without an image it paints nothing.

#include <QString>

#include <memory>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CJiuGongImage;

class CJiuGongImageWidget : public CBaseWidget
{
    Q_OBJECT
public:
    // bScale, key and insets (left, top, right, bottom) as CJiuGongImage takes them.
    CJiuGongImageWidget(bool bScale, const QString &qsKey, int nLeft, int nTop, int nRight,
                        int nBottom, QWidget *pParent = nullptr);
    ~CJiuGongImageWidget() override;

    // An empty key keeps the current image.
    void setImage(bool bScale, const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    const CJiuGongImage *image() const { return m_pImage.get(); }

    void themeChanged() override { update(); }
    void scaleChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    std::unique_ptr<CJiuGongImage> m_pImage;
};

} // namespace Wg
