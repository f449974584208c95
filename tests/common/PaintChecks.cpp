/*
 * Renders a widget into an image and finds the bounds of what was drawn, judging pixels by alpha
 * alone.
 */
#include "common/PaintChecks.h"

#include <QRegion>
#include <QWidget>

namespace WgTest {

QRect paintedRect(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage renderOf(QWidget *pWidget)
{
    QImage img(pWidget->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Without DrawWindowBackground, areas nothing paints keep alpha 0.
    pWidget->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

} // namespace WgTest
