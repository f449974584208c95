/*
 * Keeps a mutex-guarded set of the debug categories that are switched on, and gives log4cxx a
 * console fallback once per process if its root logger has no appender.
 */
#include "BaseUtils/CLogCenter.h"

#include <log4cxx/basicconfigurator.h>
#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>

namespace Wg {

CLogCenter *CLogCenter::instance()
{
    static CLogCenter s_center;
    return &s_center;
}

bool CLogCenter::fileLogEnabled(int nCategory) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setEnabledCategories.count(nCategory) > 0;
}

void CLogCenter::setFileLogEnabled(int nCategory, bool bEnabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (bEnabled)
        m_setEnabledCategories.insert(nCategory);
    else
        m_setEnabledCategories.erase(nCategory);
}

void CLogCenter::ensureConfigured()
{
    static std::once_flag s_once;
    // Threads arriving during the first call wait here until it ends, so none goes on to log
    // through a half-configured root.
    std::call_once(s_once, [] {
        log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
        // One existing appender is enough to leave the host's level untouched too.
        if (!root->getAllAppenders().empty())
            return;
        log4cxx::LayoutPtr layout(new log4cxx::PatternLayout(LOG4CXX_STR("%-5p %c - %m%n")));
        log4cxx::AppenderPtr appender(new log4cxx::ConsoleAppender(layout));
        root->addAppender(appender);
        root->setLevel(log4cxx::Level::getWarn());
    });
}

} // namespace Wg
