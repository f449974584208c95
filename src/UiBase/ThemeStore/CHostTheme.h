#pragma once

// Gives a host's own window (or the whole application) the current theme's
// palette, background and default font, so plain Qt widgets beside the Wg
// widgets match them, and applies it again after every theme, scale or
// fixed-font change. Create one per target; it lives as the target's child.

#include <QObject>
#include <QPalette>
#include <QPointer>

#include "ThemeStore/CUiResourceChangeHandler.h"

class QWidget;

namespace Wg {

class CHostTheme : public QObject, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // Themes pTarget, or the application when pTarget is null, now and after
    // every change; the returned object is owned by the target (or the
    // application) and may be deleted to stop following the theme.
    static CHostTheme *follow(QWidget *pTarget = nullptr);

    // The palette built from the current theme.
    static QPalette themePalette();
    // One-time application of the current theme, without following changes.
    static void apply(QWidget *pTarget);

    void setFixFont() override { reapply(); }
    void themeChanged() override { reapply(); }
    void scaleChanged() override { reapply(); }

private:
    explicit CHostTheme(QWidget *pTarget, QObject *pOwner);
    void reapply();

    QPointer<QWidget> m_pTarget;
    bool m_bApplication;
};

} // namespace Wg
