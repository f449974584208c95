#pragma once

// A nine-grid ("jiu gong") theme image: four corners drawn unscaled, edges
// stretched along their length, centre stretched both ways.
// Insets are (left, top, right, bottom) in source pixels; a negative inset
// takes that side from the theme's image margins for the key.
// bScale true: picture and insets follow the display scale; false: drawn at
// the picture's own pixel size whatever the scale.

#include <QMargins>
#include <QString>

#include "UiHelpers/CGridImage.h"

namespace Wg {

class CJiuGongImage : public CGridImage
{
public:
    CJiuGongImage(bool bScale, const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom,
                  int nStateCount = 1);
    // Insets from the theme's image margins, scaled with the display.
    explicit CJiuGongImage(const QString &qsKey, int nStateCount = 1);
    ~CJiuGongImage() override;

    // The insets as given (negative sides resolved from the theme).
    QMargins insets() const;

protected:
    QVector<int> columnCuts(const QSize &sourceFrame) const override;
    QVector<int> rowCuts(const QSize &sourceFrame) const override;

private:
    QMargins m_insets;
};

} // namespace Wg
