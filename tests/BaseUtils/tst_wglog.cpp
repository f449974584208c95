/*
 * Tests the logging helpers: placeholder formatting, cutting a function name out of a compiler
 * signature, the line prefix, the level check of the macros and the category switch of the debug
 * log. CLogProbe makes the macro calls from a Wg class, and CLogCapture collects what reaches a
 * named logger at a given level. The category switches belong to the shared CLogCenter instance,
 * so a test that turns one on turns it off again before its final checks. initTestCase() has to
 * see the root logger before other code here logs.
 */
#include <QtTest>

#include <cstdint>

#include <log4cxx/consoleappender.h>

#include "BaseUtils/CLogCenter.h"
#include "BaseUtils/WgLog.h"
#include "common/CLogCapture.h"

using WgTest::CLogCapture;

namespace Wg {
// Emits log lines from inside a Wg class, as the library's widgets do.
class CLogProbe
{
public:
    // Number of evaluate() calls, which shows whether a macro evaluated its arguments.
    int m_nEvaluated = 0;

    // Mixes a number with a QString outside ASCII, so the text has to survive the conversion to
    // the log's encoding and back.
    void logInfo(int n) { WG_LOG_INFO(this, "value %1% of %2%", n, QStringLiteral("价格")); }
    void logError() { WG_LOG_ERROR(this, "cannot open %1%", "theme.json"); }
    // The argument has a side effect on purpose: a skipped line must leave the counter as it was.
    void logCounted() { WG_LOG_INFO(this, "%1%", evaluate()); }
    int evaluate() { return ++m_nEvaluated; }

    std::string name() const { return qualifiedFunctionName(WG_PRETTY_FUNCTION); }
    // The signature of a template instance can carry its template arguments, which must not end up
    // in the name.
    template<typename T> std::string templated(T)
    {
        return qualifiedFunctionName(WG_PRETTY_FUNCTION);
    }
    // Inside the lambda the signature is that of the lambda's own call operator; the name expected
    // from it is that of the enclosing method.
    std::string fromLambda()
    {
        auto f = [] { return qualifiedFunctionName(WG_PRETTY_FUNCTION); };
        return f();
    }
    bool operator()(int) const { return true; }
    std::string callName() const { return qualifiedFunctionName(WG_PRETTY_FUNCTION); }
};
} // namespace Wg

class tst_WgLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formatLogText_data();
    void formatLogText();

    void qualifiedFunctionName_data();
    void qualifiedFunctionName();
    void qualifiedNameOfRealFunctions();

    void infoLineFormat();
    void errorLineLevel();
    void disabledLevelSkipsFormatting_data();
    void disabledLevelSkipsFormatting();
    void addressIsSignedDecimal();

    void debugLogGate_data();
    void debugLogGate();
    void debugLogPrintfText();
};

// Qt Test runs this before the other test functions, while the logger setup is still untouched.
void tst_WgLog::initTestCase()
{
    // With nothing configured by the host the first logger use installs one
    // console appender at WARN on the root, and never a second one.
    log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    // A skip here skips the whole run, since the checks on appender and level hold just for the
    // default setup.
    if (!root->getAllAppenders().empty())
        QSKIP("log4cxx was configured from outside the test");
    // Three ways into the same setup, one after the other: if a later one configured the root
    // again, the appender count below would be 2.
    Wg::stdLogger();
    Wg::dbgLogger();
    Wg::CLogCenter::ensureConfigured();
    const log4cxx::AppenderList appenders = root->getAllAppenders();
    QCOMPARE(int(appenders.size()), 1);
    QVERIFY(log4cxx::cast<log4cxx::ConsoleAppender>(appenders.front()) != nullptr);
    QCOMPARE(root->getLevel()->toInt(), int(log4cxx::Level::WARN_INT));
}

// The results are worked out here and not in the test function, because the calls differ in number
// and type of arguments and a data row cannot carry that. The test function is left with two
// strings to compare.
void tst_WgLog::formatLogText_data()
{
    QTest::addColumn<QString>("qsResult");
    QTest::addColumn<QString>("qsExpected");

    QTest::newRow("two placeholders")
        << QString::fromStdString(Wg::formatLogText("x=%1%, y=%2%", 3, 4.5)) << "x=3, y=4.5";
    QTest::newRow("reordered and repeated")
        << QString::fromStdString(Wg::formatLogText("%2% %1% %2%", "a", "b")) << "b a b";
    QTest::newRow("QString after another argument")
        << QString::fromStdString(Wg::formatLogText("%1% %2%", 5, QStringLiteral("单位")))
        << QString::fromUtf8("5 单位");
    QTest::newRow("QByteArray and QLatin1String") << QString::fromStdString(
        Wg::formatLogText("%1%-%2%", QByteArray("ab"), QLatin1String("cd")))
                                                  << "ab-cd";
    // A null pointer has to show up as text; streaming it as a C string would be undefined.
    QTest::newRow("null C string")
        << QString::fromStdString(Wg::formatLogText("[%1%]", static_cast<const char *>(nullptr)))
        << "[(null)]";
    QTest::newRow("missing argument left empty")
        << QString::fromStdString(Wg::formatLogText("a %1% b %2%", 1)) << "a 1 b ";
    QTest::newRow("surplus argument ignored")
        << QString::fromStdString(Wg::formatLogText("a %1%", 1, 2)) << "a 1";
    // The placeholder lacks its closing percent sign, so the pattern comes back as it is and the
    // argument is dropped.
    QTest::newRow("unreadable pattern kept")
        << QString::fromStdString(Wg::formatLogText("a %1", 1)) << "a %1";
    QTest::newRow("escaped percent")
        << QString::fromStdString(Wg::formatLogText("100%% of %1%", 7)) << "100% of 7";
    QTest::newRow("no arguments") << QString::fromStdString(Wg::formatLogText("plain")) << "plain";
    // The expected QString() is null while the result is merely empty; QString's comparison treats
    // the two as equal.
    QTest::newRow("null pattern") << QString::fromStdString(Wg::formatLogText(nullptr, 1))
                                  << QString();
}

void tst_WgLog::formatLogText()
{
    QFETCH(QString, qsResult);
    QFETCH(QString, qsExpected);
    QCOMPARE(qsResult, qsExpected);
}

// The signatures are fixed strings, so forms the compiler in use does not produce are covered too.
// The names built by the real compiler are checked in qualifiedNameOfRealFunctions().
void tst_WgLog::qualifiedFunctionName_data()
{
    QTest::addColumn<QString>("qsPretty");
    QTest::addColumn<QString>("qsExpected");
    QTest::newRow("const member") << "void Wg::CFoo::bar(int) const"
                                  << "Wg::CFoo::bar";
    // The result type holds the class name as well, so taking the first "Wg::" would give the
    // wrong part.
    QTest::newRow("static, pointer result") << "static Wg::CFoo* Wg::CFoo::instance()"
                                            << "Wg::CFoo::instance";
    QTest::newRow("constructor") << "Wg::CFoo::CFoo(QWidget*)"
                                 << "Wg::CFoo::CFoo";
    QTest::newRow("virtual") << "virtual bool Wg::CFoo::handleEvent(int, int, int, const "
                                "QString&, void*)"
                             << "Wg::CFoo::handleEvent";
    // The space inside "QMap<int, QString>" does not end the result type; a split at the first
    // space would leave "QString> Wg::CFoo::map".
    QTest::newRow("template result") << "QMap<int, QString> Wg::CFoo::map() const"
                                     << "Wg::CFoo::map";
    // The <T> of the class stays in the name, while the bracketed note after the argument list
    // goes.
    QTest::newRow("class template") << "void Wg::CEventWidgetT<T>::event(QEvent*) [with T = "
                                       "QWidget]"
                                    << "Wg::CEventWidgetT<T>::event";
    // The first pair of parentheses belongs to the name and the second is the argument list, so
    // cutting at the first '(' would lose the "()".
    QTest::newRow("call operator") << "bool Wg::CFoo::operator()(int) const"
                                   << "Wg::CFoo::operator()";
    // This '<' opens no template list; counting it as a bracket would leave the count unbalanced
    // up to the end.
    QTest::newRow("less operator") << "bool Wg::CFoo::operator<(const Wg::CFoo&) const"
                                   << "Wg::CFoo::operator<";
    QTest::newRow("free function") << "int main(int, char**)"
                                   << "main";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_WgLog::qualifiedFunctionName()
{
    QFETCH(QString, qsPretty);
    QFETCH(QString, qsExpected);
    const QByteArray pretty = qsPretty.toUtf8();
    QCOMPARE(QString::fromStdString(Wg::qualifiedFunctionName(pretty.constData())), qsExpected);
}

void tst_WgLog::qualifiedNameOfRealFunctions()
{
    Wg::CLogProbe probe;
    QCOMPARE(probe.name(), std::string("Wg::CLogProbe::name"));
    QCOMPARE(probe.templated(3), std::string("Wg::CLogProbe::templated"));
    QCOMPARE(probe.fromLambda(), std::string("Wg::CLogProbe::fromLambda"));
    QCOMPARE(probe.callName(), std::string("Wg::CLogProbe::callName"));
    QCOMPARE(Wg::qualifiedFunctionName(nullptr), std::string());
}

void tst_WgLog::infoLineFormat()
{
    // The capture has to exist before the probe logs, and its level must let INFO through.
    CLogCapture capture(Wg::kStdLoggerName, log4cxx::Level::getInfo());
    Wg::CLogProbe probe;
    probe.logInfo(5);

    const QList<WgTest::LogLine> lines = capture.lines();
    QCOMPARE(lines.size(), 1);
    const WgTest::LogLine &line = lines.front();
    // Goes through intptr_t to a signed 64-bit number, matching the signed decimal that the prefix
    // prints.
    const qint64 nAddress = static_cast<qint64>(reinterpret_cast<std::intptr_t>(&probe));
    QCOMPARE(line.qsMessage,
             QStringLiteral("[%1] [Wg::CLogProbe::logInfo] value 5 of 价格").arg(nAddress));
    // 20000 is log4cxx's INFO level. Level and logger name are written out as literals, so a
    // change to the constants behind them is noticed here.
    QCOMPARE(line.nLevel, 20000);
    QCOMPARE(line.qsLogger, QStringLiteral("HwStdFile"));
    // The location is the caller's, not the logging helper's.
    QVERIFY2(line.qsFile.endsWith(QLatin1String("tst_wglog.cpp")), qPrintable(line.qsFile));
    QVERIFY(line.qsFunction.contains(QLatin1String("logInfo")));
    // The exact number is left open, so edits above the probe do not break the test.
    QVERIFY(line.nLine > 0);
}

void tst_WgLog::errorLineLevel()
{
    CLogCapture capture(Wg::kStdLoggerName, log4cxx::Level::getInfo());
    Wg::CLogProbe probe;
    probe.logError();
    QCOMPARE(capture.lines().size(), 1);
    // 40000 is log4cxx's ERROR level, which passes a capture set to INFO because it ranks higher.
    QCOMPARE(capture.lines().front().nLevel, 40000);
    // Just the end is compared, since the line starts with the address of the probe, which differs
    // from run to run.
    QVERIFY(capture.lines().front().qsMessage.endsWith(
        QLatin1String("[Wg::CLogProbe::logError] cannot open theme.json")));
}

// nExpectedLines serves twice: as the number of captured lines and as the number of argument
// evaluations, which must agree.
void tst_WgLog::disabledLevelSkipsFormatting_data()
{
    QTest::addColumn<int>("nLoggerLevel");
    QTest::addColumn<int>("nExpectedLines");
    QTest::newRow("logger at INFO") << int(log4cxx::Level::INFO_INT) << 1;
    QTest::newRow("logger at WARN") << int(log4cxx::Level::WARN_INT) << 0;
    QTest::newRow("logger off") << int(log4cxx::Level::OFF_INT) << 0;
}

void tst_WgLog::disabledLevelSkipsFormatting()
{
    QFETCH(int, nLoggerLevel);
    QFETCH(int, nExpectedLines);
    CLogCapture capture(Wg::kStdLoggerName, log4cxx::Level::toLevel(nLoggerLevel));
    Wg::CLogProbe probe;
    probe.logCounted();
    QCOMPARE(capture.lines().size(), nExpectedLines);
    // The message arguments are not even evaluated for a disabled level.
    QCOMPARE(probe.m_nEvaluated, nExpectedLines);
}

void tst_WgLog::addressIsSignedDecimal()
{
    // An address with the top bit set, used as a value to print. With 64-bit pointers an unsigned
    // conversion would print 18446744073709551600 instead of -16.
    const void *pHigh = reinterpret_cast<const void *>(static_cast<std::intptr_t>(-16));
    QCOMPARE(Wg::logLinePrefix(pHigh, "void Wg::CFoo::bar()"),
             std::string("[-16] [Wg::CFoo::bar] "));
    QCOMPARE(Wg::logLinePrefix(nullptr, "void Wg::CFoo::bar()"),
             std::string("[0] [Wg::CFoo::bar] "));
}

// bCategoryOn switches kParamCellLogCategory, while nCategory is the category the message is
// logged under. A line is expected when the message's category is on and the logger's level is
// DEBUG or lower; rows three to five each break one of these conditions.
void tst_WgLog::debugLogGate_data()
{
    QTest::addColumn<bool>("bCategoryOn");
    QTest::addColumn<int>("nCategory");
    QTest::addColumn<int>("nLoggerLevel");
    QTest::addColumn<bool>("bWritten");
    const int nDebug = log4cxx::Level::DEBUG_INT;
    QTest::newRow("44 on, debug") << true << 44 << nDebug << true;
    QTest::newRow("44 on, trace") << true << 44 << int(log4cxx::Level::TRACE_INT) << true;
    QTest::newRow("44 off") << false << 44 << nDebug << false;
    QTest::newRow("44 on, other category") << true << 45 << nDebug << false;
    QTest::newRow("44 on, logger at INFO") << true << 44 << int(log4cxx::Level::INFO_INT) << false;
}

void tst_WgLog::debugLogGate()
{
    QFETCH(bool, bCategoryOn);
    QFETCH(int, nCategory);
    QFETCH(int, nLoggerLevel);
    QFETCH(bool, bWritten);
    CLogCapture capture(Wg::kDbgLoggerName, log4cxx::Level::toLevel(nLoggerLevel));
    Wg::CLogCenter::instance()->setFileLogEnabled(Wg::kParamCellLogCategory, bCategoryOn);
    QCOMPARE(Wg::CLogCenter::instance()->fileLogEnabled(Wg::kParamCellLogCategory), bCategoryOn);
    // The switch works per category: 45 stays off whatever was set above.
    QCOMPARE(Wg::CLogCenter::instance()->fileLogEnabled(45), false);

    Wg::wgDebugLog(nCategory, "cell %d", 7);
    // Comes before the checks on the output, because a failing QCOMPARE returns at once and would
    // leave the category on for later tests.
    Wg::CLogCenter::instance()->setFileLogEnabled(Wg::kParamCellLogCategory, false);

    QCOMPARE(capture.lines().size(), bWritten ? 1 : 0);
    // front() needs at least one line, so the content is looked at for the written rows alone.
    if (bWritten) {
        QCOMPARE(capture.lines().front().qsMessage, QStringLiteral("cell 7"));
        QCOMPARE(capture.lines().front().nLevel, int(log4cxx::Level::DEBUG_INT));
        QCOMPARE(capture.lines().front().qsLogger, QStringLiteral("HwDbgFile"));
    }
}

void tst_WgLog::debugLogPrintfText()
{
    CLogCapture capture(Wg::kDbgLoggerName, log4cxx::Level::getDebug());
    Wg::CLogCenter::instance()->setFileLogEnabled(Wg::kParamCellLogCategory, true);
    int nValidator = 0;
    // Held in a variable because "%s" receives a bare pointer, which must stay valid until the
    // call has formatted it.
    const QByteArray text = QStringLiteral("1.50 手").toUtf8();
    Wg::wgDebugLog(Wg::kParamCellLogCategory, "Cell (%p) %d value after fixup : %s",
                   static_cast<void *>(&nValidator), 12, text.constData());
    // Longer than any fixed buffer a printf wrapper might use.
    const std::string sLong(5000, 'x');
    Wg::wgDebugLog(Wg::kParamCellLogCategory, "%s|%.2f", sLong.c_str(), 2.5);
    // An empty message still makes a line of its own, the third one counted below.
    Wg::wgDebugLog(Wg::kParamCellLogCategory, "%s", "");
    Wg::CLogCenter::instance()->setFileLogEnabled(Wg::kParamCellLogCategory, false);

    const QStringList messages = capture.messages();
    QCOMPARE(messages.size(), 3);
    // How "%p" is spelt depends on the platform, so the expected text is printed with the same
    // conversion.
    QCOMPARE(messages.at(0),
             QStringLiteral("Cell (%1) 12 value after fixup : 1.50 手")
                 .arg(QString::asprintf("%p", static_cast<void *>(&nValidator))));
    QCOMPARE(messages.at(1), QString::fromStdString(sLong) + QStringLiteral("|2.50"));
    QCOMPARE(messages.at(2), QString());
}

// No application object is created; nothing in these tests needs one.
QTEST_APPLESS_MAIN(tst_WgLog)
#include "tst_wglog.moc"
