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
inline void feed(boost::format &) { }
template<typename A, typename... R> void feed(boost::format &fmt, const A &a, const R &...rest)
{
    fmt % a;
    feed(fmt, rest...);
}
template<typename... R> void feed(boost::format &fmt, const QString &a, const R &...rest)
{
    fmt % a.toStdString();
    feed(fmt, rest...);
}
} // namespace detail

// Fills %N% placeholders; a malformed pattern or argument count yields the
// pattern itself rather than throwing.
template<typename... Args> std::string formatLogText(const char *szPattern, const Args &...args)
{
    try {
        boost::format fmt(szPattern);
        fmt.exceptions(boost::io::no_error_bits);
        detail::feed(fmt, args...);
        return fmt.str();
    } catch (const std::exception &) {
        return szPattern;
    }
}

// printf-style debug line on "HwDbgFile" for the given category.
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
            wgLogger_->forcedLog(log4cxx::Level::LEVEL(),                                          \
                                 ::Wg::logLinePrefix(OBJ, WG_PRETTY_FUNCTION)                      \
                                     + ::Wg::formatLogText(__VA_ARGS__),                           \
                                 LOG4CXX_LOCATION);                                                \
        }                                                                                          \
    } while (0)

// WG_LOG_INFO(this, "value %1% out of %2%", x, y)
#define WG_LOG_INFO(OBJ, ...) WG_LOG_AT(getInfo, OBJ, __VA_ARGS__)
#define WG_LOG_WARN(OBJ, ...) WG_LOG_AT(getWarn, OBJ, __VA_ARGS__)
#define WG_LOG_ERROR(OBJ, ...) WG_LOG_AT(getError, OBJ, __VA_ARGS__)
