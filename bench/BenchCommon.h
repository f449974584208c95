#pragma once

// Timing helpers shared by the benchmarks: run library and baseline in turn,
// take the median of each, print one comparable line.

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace WgBench {

// Counts paint events, to prove that a phase ended painted: installed on the
// application it sees every widget's, on a widget that widget's. With a
// property name it counts only widgets that carry that property.
class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(const char *szProperty = nullptr)
        : m_szProperty(szProperty)
    {
    }
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint
            && (!m_szProperty || pWatched->property(m_szProperty).isValid()))
            ++m_nPaints;
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    const char *m_szProperty;
};

inline double timeMs(const std::function<void()> &fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return timer.nsecsElapsed() / 1.0e6;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Result
{
    double dLibraryMs = 0;
    double dBaselineMs = 0;
    double ratio() const { return dBaselineMs > 0 ? dLibraryMs / dBaselineMs : 0.0; }
};

// Alternates library and baseline nRepeat times and keeps the medians.
inline Result compare(int nRepeat, const std::function<void()> &library,
                      const std::function<void()> &baseline)
{
    std::vector<double> lib, base;
    for (int i = 0; i < nRepeat; ++i) {
        lib.push_back(timeMs(library));
        base.push_back(timeMs(baseline));
    }
    return { median(lib), median(base) };
}

// Prints the line; returns false when the ratio misses the target.
inline bool report(const char *szName, const Result &r, double dTarget)
{
    std::printf("bench %s: library %.2f ms, baseline %.2f ms, ratio %.2f (target <= %.1f)\n",
                szName, r.dLibraryMs, r.dBaselineMs, r.ratio(), dTarget);
    std::fflush(stdout);
    return r.ratio() <= dTarget;
}

} // namespace WgBench
