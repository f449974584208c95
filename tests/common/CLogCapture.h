#pragma once

// Captures what one log4cxx logger writes while the capture lives, through an
// appender of its own, so tests can check log lines and warnings.

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include <memory>

namespace WgTest {

// One captured line.
struct LogLine
{
    int nLevel = 0; // log4cxx level value: 10000 debug, 20000 info, 30000 warn, 40000 error
    QString qsLogger;
    QString qsMessage;
    QString qsFunction; // as the compiler wrote it
    QString qsFile;
    int nLine = 0;
};

class CLogCapture
{
public:
    // Attaches to szLogger ("HwStdFile", "HwDbgFile") and sets its level to
    // level; lines do not also go on to the root's console appender.
    explicit CLogCapture(const char *szLogger,
                         const log4cxx::LevelPtr &level = log4cxx::Level::getDebug());
    // Detaches and restores the logger's level and additivity.
    ~CLogCapture();

    QList<LogLine> lines() const;
    // Messages of the lines at nLevel or above.
    QStringList messages(int nMinLevel = 0) const;
    // Lines at nLevel or above whose message contains qsText.
    int count(const QString &qsText, int nMinLevel = 0) const;
    void clear();

    log4cxx::LoggerPtr logger() const { return m_logger; }

    CLogCapture(const CLogCapture &) = delete;
    CLogCapture &operator=(const CLogCapture &) = delete;

    class Appender;

private:
    log4cxx::LoggerPtr m_logger;
    log4cxx::LevelPtr m_savedLevel;
    bool m_bSavedAdditivity = true;
    std::shared_ptr<Appender> m_appender;
};

} // namespace WgTest
