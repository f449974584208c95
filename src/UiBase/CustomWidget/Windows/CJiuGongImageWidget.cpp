/*
 * Holds at most one image object and hands it the widget's full rectangle on each paint. The
 * constructor goes through setImage, so an empty key there leaves the widget without an image.
 */
#include "Windows/CJiuGongImageWidget.h"

#include <QPainter>

#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

CJiuGongImageWidget::CJiuGongImageWidget(bool bScale, const QString &qsKey, int nLeft, int nTop,
                                         int nRight, int nBottom, QWidget *pParent)
    : CBaseWidget(QStringLiteral("jiugong_widget"), false, pParent)
{
    setImage(bScale, qsKey, nLeft, nTop, nRight, nBottom);
}

CJiuGongImageWidget::~CJiuGongImageWidget() = default;

void CJiuGongImageWidget::setImage(bool bScale, const QString &qsKey, int nLeft, int nTop,
                                   int nRight, int nBottom)
{
    if (qsKey.isEmpty())
        return;
    // The previous image is destroyed here, so a pointer obtained earlier from image() must not be
    // used after this call.
    m_pImage = std::make_unique<CJiuGongImage>(bScale, qsKey, nLeft, nTop, nRight, nBottom);
    update();
}

void CJiuGongImageWidget::paintEvent(QPaintEvent *pEvent)
{
    CBaseWidget::paintEvent(pEvent);
    if (!m_pImage)
        return;
    QPainter painter(this);
    m_pImage->drawImage(&painter, rect());
}

} // namespace Wg
