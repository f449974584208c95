#pragma once

// Central switches of the library's logging: which debug categories go to the
// debug file logger, and the one-time fallback configuration of log4cxx
// (console appender at WARN) used when the host configured nothing.

#include <mutex>
#include <set>

namespace Wg {

// Debug-log category of the parameter cells and tables (values before and
// after a fix-up, commits).
constexpr int kParamCellLogCategory = 44;

class CLogCenter
{
public:
    static CLogCenter *instance();

    // Whether debug lines of the given category are written to "HwDbgFile".
    bool fileLogEnabled(int nCategory) const;
    void setFileLogEnabled(int nCategory, bool bEnabled);

    // Configures log4cxx with a console appender at WARN unless the host has
    // already given it appenders. Safe to call any number of times.
    static void ensureConfigured();

private:
    CLogCenter() = default;
    mutable std::mutex m_mutex;
    std::set<int> m_setEnabledCategories;
};

} // namespace Wg
