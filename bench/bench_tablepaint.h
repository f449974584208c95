#pragma once

// Shared by the table benchmarks: waits until a widget has painted after the
// last change (paint events are counted), so every timed phase ends with the
// view on screen as the user would see it.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace WgBench {

class CPaintWaiter : public QObject
{
public:
    // Longest wait for a paint before giving up (a hidden widget never paints).
    static constexpr int kTimeoutMs = 5000;

    explicit CPaintWaiter(QWidget *pWidget) { pWidget->installEventFilter(this); }
    void wait()
    {
        const int nTarget = m_nPaints + 1;
        QElapsedTimer timer;
        timer.start();
        while (m_nPaints < nTarget && timer.elapsed() < kTimeoutMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    int paints() const { return m_nPaints; }

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }

private:
    int m_nPaints = 0;
};

} // namespace WgBench
