#pragma once

// A translucent overlay for a busy widget: covers the widget's mask area (its
// getMaskRect() for library widgets and dialogs, else the whole widget),
// follows its size, and shows a message above a spinner. The spinner turns
// only while the mask is shown; hiding the mask stops it.

#include <QPointer>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CLoadingWidget;
class CSimpleTextWidget;

class CLoadingMaskWidget : public CBaseWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultInterval = 50;
    // Width cap handed to the message: in practice none.
    static constexpr int MessageWidthCap = 100000;

    explicit CLoadingMaskWidget(const QString &qsMessage, QWidget *pParent = nullptr);
    ~CLoadingMaskWidget() override;

    // Lays the mask over a widget (null does nothing): it becomes the
    // widget's child, shows itself and takes the focus.
    void attach(QWidget *pTarget);
    QWidget *target() const { return m_pTarget; }

    void setText(const QString &qsText);
    QString text() const;
    // Frame interval of the spinner in milliseconds; restarts it at once.
    void setMsec(int nMsec);
    int msec() const { return m_nInterval; }

    CLoadingWidget *spinner() const { return m_pSpinner; }
    CSimpleTextWidget *messageWidget() const { return m_pMessage; }

    void scaleChanged() override;
    void setFixFont() override;

protected:
    QRect getTargetRect(QWidget *pWidget);
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void layoutChildren();

    CSimpleTextWidget *m_pMessage;
    CLoadingWidget *m_pSpinner;
    QPointer<QWidget> m_pTarget;
    int m_nInterval = DefaultInterval;
};

} // namespace Wg
