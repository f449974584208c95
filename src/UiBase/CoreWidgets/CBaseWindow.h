#pragma once

// The themed, event-capable top-level main window: a QMainWindow that delivers
// event records and receives theme notices, with screen placement helpers for
// windows that lay themselves out on one screen.
// currentScreen() is the screen holding the window's centre (else the one it
// overlaps most, else the primary); confirmRectInScreen() moves a rectangle
// into the available area of the screen it overlaps most, shrinking it only
// when it is larger than that area.

#include <QMainWindow>
#include <QRect>
#include <QString>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

class QScreen;

namespace Wg {

class CBaseWindow : public CEventWidgetT<QMainWindow>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // The icon file is looked up as given, then beside the application; a
    // file found nowhere leaves the application's icon.
    CBaseWindow(const QString &qsTitle, const QString &qsIconFile, QWidget *pParent = nullptr,
                Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBaseWindow() override;

    QString iconFileName() const { return m_qsIconFile; }

    // Shows the window filling the available area of a screen (index into
    // QGuiApplication::screens(); -1 or an unknown index the primary screen).
    virtual void showInScreen(int nScreen);
    // Shows the window in the normal state at a rectangle kept on a screen.
    virtual void showInRect(QRect rect);
    virtual bool maximized() const;

    // Index of the screen holding the window (see the class comment).
    int currentScreen() const;
    // rect moved (and if needed shrunk) into the available area of the screen
    // it overlaps most; the primary screen's when it overlaps none. An
    // inverted rect comes back empty at the place it is moved to.
    QRect confirmRectInScreen(const QRect &rect) const;

    static int screenCount();
    // The screen of an index; null for an unknown index when there is none.
    static QScreen *screenAt(int nScreen);
    // Available area (without task bars) of a screen; the primary's for -1.
    static QRect availableGeometry(int nScreen);

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    QString m_qsIconFile;
};

} // namespace Wg
