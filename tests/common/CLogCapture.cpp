/*
 * Takes over one log4cxx logger while the capture lives: the constructor saves the logger's level
 * and additivity, then attaches an appender that stores each event it receives as a LogLine. The
 * queries fetch a copy of that list and filter it by level or text. A mutex in the appender guards
 * the list, so logging and reading may happen on different threads.
 */
#include "common/CLogCapture.h"

#include <QMutexLocker>

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/spi/loggingevent.h>

namespace WgTest {

namespace {
QString fromLogString(const log4cxx::LogString &ls)
{
    std::string s;
    log4cxx::helpers::Transcoder::encodeUTF8(ls, s);
    return QString::fromStdString(s);
}
} // namespace

class CLogCapture::Appender : public log4cxx::AppenderSkeleton
{
public:
    void close() override { }
    bool requiresLayout() const override { return false; }

    QList<LogLine> lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

protected:
    void append(const log4cxx::spi::LoggingEventPtr &event, log4cxx::helpers::Pool &) override
    {
        // The line is built before the lock is taken, so the mutex is held just for the append.
        LogLine line;
        line.nLevel = event->getLevel()->toInt();
        line.qsLogger = fromLogString(event->getLoggerName());
        line.qsMessage = fromLogString(event->getMessage());
        const log4cxx::spi::LocationInfo &loc = event->getLocationInformation();
        line.qsFunction = QString::fromStdString(loc.getMethodName());
        line.qsFile = QString::fromUtf8(loc.getFileName());
        line.nLine = loc.getLineNumber();
        QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }

private:
    mutable QMutex m_mutex;
    QList<LogLine> m_lines;
};

CLogCapture::CLogCapture(const char *szLogger, const log4cxx::LevelPtr &level)
    : m_logger(log4cxx::Logger::getLogger(szLogger))
    , m_appender(std::make_shared<Appender>())
{
    // Null when the logger inherits its level; handing that back in the destructor brings the
    // inheritance back.
    m_savedLevel = m_logger->getLevel();
    m_bSavedAdditivity = m_logger->getAdditivity();
    m_logger->setLevel(level);
    m_logger->setAdditivity(false);
    m_logger->addAppender(m_appender);
}

CLogCapture::~CLogCapture()
{
    m_logger->removeAppender(m_appender);
    m_logger->setAdditivity(m_bSavedAdditivity);
    m_logger->setLevel(m_savedLevel);
}

QList<LogLine> CLogCapture::lines() const
{
    return m_appender->lines();
}

QStringList CLogCapture::messages(int nMinLevel) const
{
    QStringList list;
    // Loops over a copy, so lines logged meanwhile do not disturb the iteration.
    for (const LogLine &line : m_appender->lines())
        if (line.nLevel >= nMinLevel)
            list << line.qsMessage;
    return list;
}

int CLogCapture::count(const QString &qsText, int nMinLevel) const
{
    int n = 0;
    // The text match is case-sensitive. With nMinLevel 30000, warn (30000) and error (40000) lines
    // can count, while info (20000) cannot.
    for (const LogLine &line : m_appender->lines())
        if (line.nLevel >= nMinLevel && line.qsMessage.contains(qsText))
            ++n;
    return n;
}

void CLogCapture::clear()
{
    m_appender->clear();
}

} // namespace WgTest
