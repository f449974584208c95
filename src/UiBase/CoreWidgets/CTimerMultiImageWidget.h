#pragma once

// A widget that cycles through a sequence of theme images on a timer (a
// spinner, a blinking mark). Sized to its largest frame; each frame is drawn
// centred. The timer runs only while the widget is both started and shown, so
// a hidden spinner costs nothing; showing it again resumes where it stopped.

#include <QBasicTimer>
#include <QString>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"
#include "UiHelpers/CImage.h"

namespace Wg {

class CTimerMultiImageWidget : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CTimerMultiImageWidget(QWidget *pParent = nullptr);
    CTimerMultiImageWidget(const QString &qsObjectName, QWidget *pParent);
    ~CTimerMultiImageWidget() override;

    // Appends a frame; an image the theme lacks still takes its turn (blank).
    void addImage(const CImage &image);
    void addImage(const QString &qsKey) { addImage(CImage(qsKey)); }
    void clearImages();
    int imageCount() const { return m_vecImages.size(); }
    int currentIndex() const { return m_nCurrent; }
    void setCurrentIndex(int nIndex);

    // Starts (or restarts, at once) the cycle with a frame interval in
    // milliseconds; non-positive intervals are refused.
    void start(int nMsec);
    void stop();
    // Whether the cycle was started (it advances only while shown as well).
    bool isStarted() const { return m_bStarted; }
    // Whether the timer is ticking right now.
    bool isRunning() const { return m_timer.isActive(); }
    int interval() const { return m_nInterval; }

    QSize sizeHint() const override;
    void themeChanged() override;
    void scaleChanged() override;

signals:
    void sigFrameChanged(int nIndex);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;
    void timerEvent(QTimerEvent *pEvent) override;

private:
    void syncTimer();
    void fitSize();

    QVector<CImage> m_vecImages;
    int m_nCurrent = 0;
    int m_nInterval = 0;
    bool m_bStarted = false;
    QBasicTimer m_timer;
};

} // namespace Wg
