#pragma once

// Reading back what a widget or a painter drew, for tests of text and image
// drawing.

#include <QImage>
#include <QRect>

class QWidget;

namespace WgTest {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect paintedRect(const QImage &img);
// pWidget and its children drawn onto a transparent image of its size.
QImage renderOf(QWidget *pWidget);

} // namespace WgTest
