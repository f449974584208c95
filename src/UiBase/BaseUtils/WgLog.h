#pragma once

// Logging entry points of the library.
//
// Informational and error lines go to "HwStdFile" as
//   [object address] [Qualified::function] message
// with %1%, %2%, ... placeholders filled by Boost.Format. Debug lines go through
// the printf-style wgDebugLog() to "HwDbgFile", only for categories the log
// centre enables. Never pass passwords or other secrets to these calls.

#include <string>

#include <boost/format.hpp>
#include <log4cxx/logger.h>

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#define WG_PRETTY_FUNCTION __PRETTY_FUNCTION__
#if defined(_MSC_VER)
#undef WG_PRETTY_FUNCTION
#define WG_PRETTY_FUNCTION __FUNCSIG__
#endif

namespace Wg {

constexpr const char *kStdLoggerName = "HwStdFile";
constexpr const char *kDbgLoggerName = "HwDbgFile";

log4cxx::LoggerPtr stdLogger();
log4cxx::LoggerPtr dbgLogger();

// "void Wg::CFoo::bar(int) const" -> "Wg::CFoo::bar".
std::string qualifiedFunctionName(const char *szPretty);

// "[address] [function] " prefix of a log line.
std::string logLinePrefix(const void *pObject, const char *szPretty);

namespace detail {
// Arguments as Boost.Format can stream them: Qt texts as UTF-8, a null C
// string as "(null)" rather than a crash.
template<typename T> const T &logArg(const T &a)
{
    return a;
}
inline std::string logArg(const QString &a)
{
    return a.toStdString();
}
inline std::string logArg(const QByteArray &a)
{
    return a.toStdString();
}
inline std::string logArg(const QLatin1String &a)
{
    return std::string(a.data(), static_cast<std::size_t>(a.size()));
}
inline const char *logArg(const char *a)
{
    return a ? a : "(null)";
}
inline const char *logArg(char *a)
{
    return a ? a : "(null)";
}
} // namespace detail

// Fills %N% placeholders; a malformed pattern, missing or surplus arguments
// never throw: missing ones are left empty, surplus ones ignored, and a pattern
// Boost cannot read is returned as it stands.
template<typename... Args> std::string formatLogText(const char *szPattern, const Args &...args)
{
    if (!szPattern)
        return std::string();
    try {
        boost::format fmt(szPattern);
        fmt.exceptions(boost::io::no_error_bits);
        (void)(fmt % ... % detail::logArg(args));
        return fmt.str();
    } catch (const std::exception &) {
        return szPattern;
    }
}

// Writes one UTF-8 line at level with the caller's location. log4cxx would
// otherwise read narrow text in the process locale and lose non-ASCII text
// (a "C" locale turns Chinese names into '?').
void writeLogLine(const log4cxx::LoggerPtr &logger, const log4cxx::LevelPtr &level,
                  const std::string &sUtf8, const log4cxx::spi::LocationInfo &location);

// printf-style debug line on "HwDbgFile" for the given category; %s texts
// are taken as UTF-8.
void wgDebugLog(int nCategory, const char *szFormat, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

} // namespace Wg

#define WG_LOG_AT(LEVEL, OBJ, ...)                                                                 \
    do {                                                                                           \
        log4cxx::LoggerPtr wgLogger_ = ::Wg::stdLogger();                                          \
        if (wgLogger_->isEnabledFor(log4cxx::Level::LEVEL())) {                                    \
            ::Wg::writeLogLine(wgLogger_, log4cxx::Level::LEVEL(),                                 \
                               ::Wg::logLinePrefix(OBJ, WG_PRETTY_FUNCTION)                        \
                                   + ::Wg::formatLogText(__VA_ARGS__),                             \
                               LOG4CXX_LOCATION);                                                  \
        }                                                                                          \
    } while (0)

// WG_LOG_INFO(this, "value %1% out of %2%", x, y)
#define WG_LOG_INFO(OBJ, ...) WG_LOG_AT(getInfo, OBJ, __VA_ARGS__)
#define WG_LOG_WARN(OBJ, ...) WG_LOG_AT(getWarn, OBJ, __VA_ARGS__)
#define WG_LOG_ERROR(OBJ, ...) WG_LOG_AT(getError, OBJ, __VA_ARGS__)
