/*
 * Turns log calls into UTF-8 lines on two named log4cxx loggers. Both logger getters run the
 * fallback configuration before fetching their logger, and both routes end in writeLogLine(),
 * which does no level check of its own.
 */
#include "BaseUtils/WgLog.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <log4cxx/helpers/transcoder.h>

#include "BaseUtils/CLogCenter.h"

namespace Wg {

log4cxx::LoggerPtr stdLogger()
{
    CLogCenter::ensureConfigured();
    static log4cxx::LoggerPtr s_logger = log4cxx::Logger::getLogger(kStdLoggerName);
    return s_logger;
}

log4cxx::LoggerPtr dbgLogger()
{
    CLogCenter::ensureConfigured();
    static log4cxx::LoggerPtr s_logger = log4cxx::Logger::getLogger(kDbgLoggerName);
    return s_logger;
}

std::string qualifiedFunctionName(const char *szPretty)
{
    std::string s = szPretty ? szPretty : "";
    // Cut the parameter list: the first '(' that is not part of "operator()".
    std::size_t nParen = s.find('(');
    // For "void Wg::CFoo::operator()(int)" the first '(' follows "operator", so the search resumes
    // two characters on and finds the parameter list.
    if (nParen != std::string::npos && s.compare(nParen >= 8 ? nParen - 8 : 0, 8, "operator") == 0)
        nParen = s.find('(', nParen + 2);
    if (nParen != std::string::npos)
        s.erase(nParen);
    // Drop the return type and calling convention: everything up to the last
    // space outside template brackets.
    int nDepth = 0;
    std::size_t nStart = 0;
    // In "std::map<int, int> Wg::CFoo::bar" the space after the comma lies at depth 1 and is
    // ignored; the one after '>' sets the start of the name.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<')
            ++nDepth;
        else if (s[i] == '>')
            --nDepth;
        else if (s[i] == ' ' && nDepth == 0)
            nStart = i + 1;
    }
    return s.substr(nStart);
}

std::string logLinePrefix(const void *pObject, const char *szPretty)
{
    const auto nAddress = static_cast<long long>(reinterpret_cast<std::intptr_t>(pObject));
    return "[" + std::to_string(nAddress) + "] [" + qualifiedFunctionName(szPretty) + "] ";
}

void writeLogLine(const log4cxx::LoggerPtr &logger, const log4cxx::LevelPtr &level,
                  const std::string &sUtf8, const log4cxx::spi::LocationInfo &location)
{
    log4cxx::LogString message;
    log4cxx::helpers::Transcoder::decodeUTF8(sUtf8, message);
    // Appends without testing the level, so callers test it first, which also spares them building
    // the text.
    logger->forcedLogLS(level, message, location);
}

void wgDebugLog(int nCategory, const char *szFormat, ...)
{
    if (!CLogCenter::instance()->fileLogEnabled(nCategory))
        return;
    log4cxx::LoggerPtr logger = dbgLogger();
    // Under the fallback's WARN root level, enabling a category is not enough: this logger also
    // needs a level that admits debug.
    if (!logger->isDebugEnabled())
        return;
    va_list args;
    va_start(args, szFormat);
    // Measuring consumes an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_list copy;
    va_copy(copy, args);
    const int nLen = std::vsnprintf(nullptr, 0, szFormat, copy);
    va_end(copy);
    std::string text;
    // A negative length means a formatting error; like an empty result, it logs an empty line.
    if (nLen > 0) {
        std::vector<char> buf(static_cast<std::size_t>(nLen) + 1);
        std::vsnprintf(buf.data(), buf.size(), szFormat, args);
        text.assign(buf.data(), static_cast<std::size_t>(nLen));
    }
    va_end(args);
    writeLogLine(logger, log4cxx::Level::getDebug(), text, LOG4CXX_LOCATION);
}

} // namespace Wg
