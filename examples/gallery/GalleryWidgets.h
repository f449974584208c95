#pragma once

// Small widgets the gallery pages share: the accent push button, the outlined
// button, a muted note and pixels at the current display scale.

#include <QString>

class QWidget;

namespace Wg {
class CMediumNormalButton;
class CPushButton;
class CSimpleTextWidget;
} // namespace Wg

namespace GalleryWidgets {

// A medium push button in the accent colour.
Wg::CMediumNormalButton *button(int nId, const QString &qsText, QWidget *pParent);
// A button drawn as an accent outline, with nMargin pixels beside its text.
Wg::CPushButton *outlineButton(const QString &qsText, int nId, QWidget *pParent, int nMargin = 12);
// A note in the muted text colour; bElide lets a narrow card cut it instead
// of widening the page.
Wg::CSimpleTextWidget *mutedText(const QString &qsText, QWidget *pParent, bool bElide = false);
// nPixels at 100 % as pixels at the current display scale.
int scaled(int nPixels);

} // namespace GalleryWidgets
