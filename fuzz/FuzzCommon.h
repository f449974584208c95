#pragma once

// Shared set-up of the fuzz programs: one offscreen application for the whole
// run, log output off (a WARN line per input would drown the fuzzer's own
// report and slow it down), and small readers over the fuzzer's bytes.

#include <QApplication>
#include <QEvent>
#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <fuzzer/FuzzedDataProvider.h>
#include <log4cxx/logger.h>

#include "BaseUtils/CLogCenter.h"

namespace WgFuzz {

// Reports a broken promise of the code under test and stops the run, so that
// libFuzzer keeps the input.
[[noreturn]] inline void fail(const char *szWhat, const QString &qsDetail = QString())
{
    fprintf(stderr, "fuzz check failed: %s: %s\n", szWhat, qUtf8Printable(qsDetail));
    __builtin_trap();
}

// Prints a trace line when WG_FUZZ_TRACE is set (for reading a reproducer).
inline void trace(const QString &qsLine)
{
    static const bool s_bOn = qEnvironmentVariableIsSet("WG_FUZZ_TRACE");
    if (s_bOn)
        fprintf(stderr, "trace: %s\n", qUtf8Printable(qsLine));
}

// Creates the application once; call from LLVMFuzzerInitialize.
inline void initApplication(int *pArgc, char ***pArgv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication s_app(*pArgc, *pArgv);
    Wg::CLogCenter::ensureConfigured();
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff());
}

// Deletes the widgets an input left to deleteLater(): no event loop runs
// between inputs, so without this they would pile up until the run stops
// for lack of memory. Call at the end of LLVMFuzzerTestOneInput.
inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Text from the fuzzer's bytes, read as UTF-16 so that lone surrogates and
// every other code unit reach the code under test.
inline QString consumeText(FuzzedDataProvider &data, size_t nMaxUnits)
{
    const std::string bytes = data.ConsumeBytesAsString(nMaxUnits * 2);
    return QString(reinterpret_cast<const QChar *>(bytes.data()), int(bytes.size() / 2));
}

// Text from the remaining bytes, read as UTF-8 (invalid sequences become
// replacement characters, as they would from a file).
inline QString consumeRemainingUtf8(FuzzedDataProvider &data)
{
    const std::string bytes = data.ConsumeRemainingBytesAsString();
    return QString::fromUtf8(bytes.data(), int(bytes.size()));
}

// A double that is often one of the values hosts get wrong.
inline double consumeHostileDouble(FuzzedDataProvider &data)
{
    static const double s_special[]
        = { 0.0,  -0.0, 1.0,   -1.0,   0.01,   0.005,        100.0,         1e-9,
            1e15, 1e16, 1e300, -1e300, 5e-324, 2147483647.0, -2147483648.0, 9.2e18 };
    const int nPick = data.ConsumeIntegralInRange<int>(0, 3);
    if (nPick == 0)
        return data.ConsumeFloatingPoint<double>();
    if (nPick == 1) {
        const size_t nCount = sizeof(s_special) / sizeof(s_special[0]);
        return s_special[data.ConsumeIntegralInRange<size_t>(0, nCount - 1)];
    }
    if (nPick == 2) {
        switch (data.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return std::numeric_limits<double>::infinity();
        case 2:
            return -std::numeric_limits<double>::infinity();
        default:
            return std::numeric_limits<double>::max();
        }
    }
    return data.ConsumeIntegralInRange<int>(-100000, 100000) / 100.0;
}

} // namespace WgFuzz
