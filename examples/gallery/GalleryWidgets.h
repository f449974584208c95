#pragma once

// Small widgets the gallery pages share: the accent push button, the outlined
// button, a muted note, pixels at the current display scale and sizes that
// follow it.

#include <QString>

#include <functional>

class QObject;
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
// Runs apply now and after every display-scale change while pOwner lives: a
// page gives its own sizes there (with scaled()), so a scale switch gives the
// look a start at that scale gives.
void followScale(QObject *pOwner, std::function<void()> apply);

} // namespace GalleryWidgets
