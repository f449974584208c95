#pragma once

// The slider of the time line's overview strip: marks the display region on
// the strip's track and moves it when dragged. It paints a translucent wash
// over the track and nothing else, so the track's picture shows through.

#include <QColor>

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CTimeLineSliderButton : public CPushButton
{
    Q_OBJECT
public:
    explicit CTimeLineSliderButton(int nId, QWidget *pParent = nullptr);
    ~CTimeLineSliderButton() override;

    // The wash: a light steel blue at about a third of full opacity, which
    // reads on the light and the dark track alike.
    static QColor washColor() { return QColor(200, 214, 229, 80); }

protected:
    void paintEvent(QPaintEvent *pEvent) override;
};

} // namespace Wg
