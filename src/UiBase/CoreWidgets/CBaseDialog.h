#pragma once

// A frameless, themed dialog: background and a border from the theme, and a
// title bar with the title text and a close button, by which the user drags
// the dialog. The close button rejects the dialog (as Escape does). Position:
// Qt's own, centred over the parent window unless the caller moved it.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QString>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

class QAbstractButton;

namespace Wg {

class CBaseDialog : public CEventWidgetT<QDialog>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget *pParent = nullptr,
                         Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint);
    ~CBaseDialog() override;

    // The title is also the window title (task bar, screen readers).
    void setTitle(const QString &qsTitle);
    QString title() const { return m_qsTitle; }

    void setTitleBarVisible(bool bVisible);
    bool isTitleBarVisible() const { return m_bTitleBarVisible; }
    void setCloseButtonVisible(bool bVisible);
    QAbstractButton *closeButton() const;

    // Whether dragging the title bar moves the dialog (default true).
    void setMovable(bool bMovable) { m_bMovable = bMovable; }
    bool isMovable() const { return m_bMovable; }

    // Colour keys of the face and of the border.
    void setBackgroundColorKey(const QString &qsKey);
    void setBorderColorKey(const QString &qsKey);

    // Width of the border in pixels at the current scale.
    int borderMargin() const { return m_nBorder; }
    // Height of the title bar; 0 while it is hidden.
    int titleBarHeight() const;
    QRect titleBarRect() const;
    // The face inside the border and below the title bar.
    QRect contentRect() const;
    // The part a loading mask covers: the content, not the title bar.
    virtual QRect getMaskRect();

    // True between a show event and the next hide event.
    bool isInShow() const { return m_bInShow; }

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    void sigCloseClicked();

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    // What the close button does; the default rejects the dialog.
    virtual void onCloseButtonClicked();
    // Re-places the children after a change of size, scale or title bar.
    virtual void relayout();

    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private:
    void readSizes();

    QString m_qsTitle;
    QString m_qsBackgroundKey;
    QString m_qsBorderKey;
    QString m_qsTitleFontKey;
    QAbstractButton *m_pCloseButton;
    int m_nBorder = 1;
    int m_nTitleHeight = 0;
    bool m_bTitleBarVisible = true;
    bool m_bCloseButtonWanted = true;
    bool m_bMovable = true;
    bool m_bDragging = false;
    bool m_bInShow = false;
    QPoint m_ptDragOffset;
};

} // namespace Wg
