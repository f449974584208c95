#pragma once

// A small always-on-top strip that stands in for a hidden main window: shown
// minimised in its place (under the main window's title), it brings the main
// window back when it is restored, double-clicked or its restore button is
// pressed. Shown normally it is a draggable strip with the title and two
// buttons (restore, exit).
// The strip is laid out once, from the title given at construction.

#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

#include "CoreWidgets/CBaseWindow.h"

namespace Wg {

class CJiuGongImage;
class CPushButton;

class CFloaterToolWindow : public CBaseWindow
{
    Q_OBJECT
public:
    enum EButtonId { Button_Restore = 0, Button_Exit = 1 };
    static constexpr int StripHeight = 22;
    static constexpr int MinimumStripWidth = 150;

    explicit CFloaterToolWindow(const QString &qsTitle, QWidget *pParent = nullptr);
    ~CFloaterToolWindow() override;

    // The window the floater stands in for; null detaches. Not owned.
    void setWidget(QWidget *pWidget);
    QWidget *widget() const { return m_pMainWidget; }

    // Hides the main window and shows the floater minimised in its place.
    void activeCurrWindow();

    QString label() const { return m_qsLabel; }
    CPushButton *restoreButton() const { return m_pRestoreButton; }
    CPushButton *exitButton() const { return m_pExitButton; }
    // True while one of the floater's own handlers is running (it must then
    // not be deleted directly).
    bool isBusy() const { return m_nBusy > 0; }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void changeEvent(QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

    void resizeLayout();

private:
    // Shows the main window again and hides the floater.
    void backToMainWindow();

    QPointer<QWidget> m_pMainWidget;
    CPushButton *m_pRestoreButton;
    CPushButton *m_pExitButton;
    std::unique_ptr<CJiuGongImage> m_pBackground;
    QPoint m_pressPoint;
    bool m_bMoving = false;
    QString m_qsLabel;
    int m_nStripHeight = StripHeight;
    int m_nStripWidth = 200;
    int m_nBusy = 0;
};

} // namespace Wg
