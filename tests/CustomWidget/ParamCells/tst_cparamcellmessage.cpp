/*
 * Checks the range and step messages that parameter cells show for bad input, and the rules that
 * turn an entered text into a valid one. The message tests call CParamCellMessage directly, while
 * small probe subclasses open the formatInvalidMessage() hook of five cell classes to see which
 * translation context each one uses. The correction tests hand ParamCellRules::validatedText() a
 * validator and two callbacks that write the reported range into a TipLog. Expected texts are the
 * untranslated Chinese sources, so a translator is installed just inside the one test that needs
 * it.
 */
#include <QApplication>
#include <QTest>
#include <QTranslator>

#include <cfloat>
#include <climits>
#include <cmath>

#include "ParamCells/CCheckParamUnitCell.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamCells/CParamCellMessage.h"
#include "ParamCells/ParamCellRules.h"
#include "ParamCells/CParameterCell.h"
#include "ParamCells/CRangeParameterCell.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"
#include "common/TestCommon.h"

using Wg::CParamCellMessage;
namespace ParamCellRules = Wg::ParamCellRules;

namespace {

// Marks every text with the context it was looked up in.
class CContextTranslator : public QTranslator
{
public:
    QString translate(const char *pContext, const char *pSource, const char *, int) const override
    {
        // The source text is read as UTF-8 because the messages are Chinese; the contexts used
        // here are plain ASCII class names, so Latin-1 is enough for them.
        return QLatin1Char('[') + QLatin1String(pContext) + QLatin1Char(']')
            + QString::fromUtf8(pSource);
    }
    // The base class counts as empty while no file is loaded, and installTranslator() returns
    // false for an empty translator, so without this override the check on the installation would
    // fail.
    bool isEmpty() const override { return false; }
};

// The cells' message hooks, opened to the test.
class CParamProbe : public Wg::CParameterCell
{
public:
    CParamProbe()
        : CParameterCell(0, QString(), QStringLiteral("股"), nullptr)
    {
    }
    QString message(int nMin, int nMax) { return formatInvalidMessage(nMin, nMax); }
};

class CCheckProbe : public Wg::CCheckParameterCell
{
public:
    CCheckProbe()
        : CCheckParameterCell(0, QString(), QString(), true, QString(), 2)
    {
    }
    QString message(int nMin, int nMax) { return formatInvalidMessage(nMin, nMax); }
};

class CUnitProbe : public Wg::CCheckParamUnitCell
{
public:
    CUnitProbe()
        : CCheckParamUnitCell(0, QString(), QString(), true, { QStringLiteral("股") }, 0.0)
    {
    }
    QString message(int nMin, int nMax) { return formatInvalidMessage(nMin, nMax); }
};

class CRangeProbe : public Wg::CRangeParameterCell
{
public:
    CRangeProbe()
        : CRangeParameterCell(0, QString(), QString(), RangeType_Int)
    {
    }
    // This hook takes a leading bool that the other four do not have; it is fixed to true so that
    // the five message() calls look alike.
    QString message(int nMin, int nMax) { return formatInvalidMessage(true, nMin, nMax); }
};

class CPeriodProbe : public Wg::CTimePeriodWidget
{
public:
    CPeriodProbe()
        : CTimePeriodWidget(0, nullptr)
    {
    }
    QString message(int nMin, int nMax) { return formatInvalidMessage(nMin, nMax); }
};

// Range tips a correction asked for.
struct TipLog
{
    // Both callbacks append here in call order. Integer limits are widened to double, which holds
    // an int exactly, so one list serves both kinds.
    QList<QPair<double, double>> ranges;
    ParamCellRules::IntRangeTip intTip()
    {
        // The function captures this, so the log must stay alive and in place for as long as the
        // function may be called.
        return [this](int nMin, int nMax) { ranges.append({ double(nMin), double(nMax) }); };
    }
    ParamCellRules::DoubleRangeTip doubleTip()
    {
        return [this](double dMin, double dMax) { ranges.append({ dMin, dMax }); };
    }
};

} // namespace

class tst_CParamCellMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void intRange_data();
    void intRange();
    void doubleRange_data();
    void doubleRange();
    void stepMessages();
    void cellsTranslateInTheirOwnContext();
    void validatedText_data();
    void validatedText();
    void openDecimalEnd();
};

void tst_CParamCellMessage::intRange_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("message");
    // Equal ends name the single allowed number instead of a range from 5 to 5.
    QTest::newRow("one value") << 5 << 5 << QStringLiteral("只能输入整数 5");
    // INT_MAX as the top means that there is no top, so the sentence names the lower end alone.
    QTest::newRow("no top") << 1 << INT_MAX << QStringLiteral("请输入不小于 1 的整数");
    QTest::newRow("range") << 1 << 86400 << QStringLiteral("请输入 1 到 86400 之间的整数");
}

void tst_CParamCellMessage::intRange()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, message);
    QCOMPARE(CParamCellMessage::intRange("Wg::CParameterCell", min, max), message);
}

void tst_CParamCellMessage::doubleRange_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("message");
    // A step of 0 stands for "no decimal validator": two decimals.
    QTest::newRow("no validator") << 0.0 << 1.0 << 2.0
                                  << QStringLiteral("请输入 1.00 到 2.00 之间的浮点数");
    // The decimals follow the step: 0.001 gives three, so 0.5 is written as 0.500, while the whole
    // step 5 in the next row gives none.
    QTest::newRow("tick 0.001") << 0.001 << 0.5 << 9.5
                                << QStringLiteral("请输入 0.500 到 9.500 之间的浮点数");
    QTest::newRow("whole step") << 5.0 << 5.0 << 100.0
                                << QStringLiteral("请输入 5 到 100 之间的浮点数");
    // DBL_MAX does for decimals what INT_MAX does for integers: the upper end is left out of the
    // sentence.
    QTest::newRow("no top") << 0.01 << 0.01 << DBL_MAX
                            << QStringLiteral("请输入不小于 0.01 的浮点数");
}

void tst_CParamCellMessage::doubleRange()
{
    QFETCH(double, step);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, message);
    // The validator is built for every row but passed on only when the step is not 0; the null
    // pointer selects the fallback that writes 1.00 and 2.00.
    Wg::CDoubleValidator validator;
    validator.setMinStep(step);
    const QValidator *pValidator = step == 0.0 ? nullptr : &validator;
    QCOMPARE(CParamCellMessage::doubleRange("Wg::CParameterCell", min, max, pValidator), message);
}

void tst_CParamCellMessage::stepMessages()
{
    QCOMPARE(CParamCellMessage::intStep("Wg::CParameterCell", 100),
             QStringLiteral("您输入的数据必须是 100 的整数倍"));
    // No validator is passed here, and the step is written with three decimals: 0.05 becomes
    // 0.050.
    QCOMPARE(CParamCellMessage::doubleStep("Wg::CParameterCell", 0.05),
             QStringLiteral("您输入的数据必须是 0.050 的整数倍"));
}

void tst_CParamCellMessage::cellsTranslateInTheirOwnContext()
{
    CContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    CParamProbe param;
    CCheckProbe check;
    CUnitProbe unit;
    CRangeProbe range;
    CPeriodProbe period;
    // The five texts are fetched while the translator is in place and compared after its removal.
    // A failing QCOMPARE leaves the function at once, so comparing earlier could skip the removal
    // call.
    const QString qsParam = param.message(5, 5);
    const QString qsCheck = check.message(5, 5);
    const QString qsUnit = unit.message(5, 5);
    const QString qsRange = range.message(5, 5);
    const QString qsPeriod = period.message(5, 5);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(qsParam, QStringLiteral("[Wg::CParameterCell]只能输入整数 5"));
    QCOMPARE(qsCheck, QStringLiteral("[Wg::CCheckParameterCell]只能输入整数 5"));
    QCOMPARE(qsUnit, QStringLiteral("[Wg::CCheckParamUnitCell]只能输入整数 5"));
    QCOMPARE(qsRange, QStringLiteral("[Wg::CRangeParameterCell]只能输入整数 5"));
    QCOMPARE(qsPeriod, QStringLiteral("[Wg::CTimePeriodWidget]只能输入整数 5"));
}

void tst_CParamCellMessage::validatedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("tips");
    QTest::newRow("acceptable") << QStringLiteral("50") << QStringLiteral("50") << 0;
    // 1000 lies above the top of 100 and is brought down to 100 without a tip. The two rows below
    // hold no number to correct, so they fall back to the bottom and report the range.
    QTest::newRow("above, fixed up") << QStringLiteral("1000") << QStringLiteral("100") << 0;
    QTest::newRow("empty: bottom") << QString() << QStringLiteral("1") << 1;
    QTest::newRow("lone sign: bottom") << QStringLiteral("-") << QStringLiteral("1") << 1;
}

void tst_CParamCellMessage::validatedText()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, tips);
    Wg::CIntValidator validator;
    validator.setRange(1, 100);
    TipLog log;
    // Both callbacks write into the same log, so the test sees that the range was reported but not
    // which of the two ran.
    QCOMPARE(ParamCellRules::validatedText(text, &validator, log.intTip(), log.doubleTip(),
                                           ParamCellRules::OpenEnd_Keep),
             result);
    QCOMPARE(log.ranges.size(), tips);
    // Rows without a tip leave the list empty, and first() must not be called on an empty list.
    if (tips)
        QCOMPARE(log.ranges.first(), qMakePair(1.0, 100.0));
    // Without tip functions the text is corrected all the same.
    QCOMPARE(ParamCellRules::validatedText(text, &validator, {}, {}, ParamCellRules::OpenEnd_Keep),
             result);
}

void tst_CParamCellMessage::openDecimalEnd()
{
    Wg::CDoubleValidator validator;
    // With both ends infinite there is no finite number that an empty text could be replaced with.
    validator.setRange(-HUGE_VAL, HUGE_VAL, 2);
    TipLog log;
    // Kept: nothing to fall back on, and no tip.
    QCOMPARE(ParamCellRules::validatedText(QString(), &validator, log.intTip(), log.doubleTip(),
                                           ParamCellRules::OpenEnd_Keep),
             QString());
    QVERIFY(log.ranges.isEmpty());

    // A finite nearer end is written in both modes, after the tip.
    validator.setRange(0.5, HUGE_VAL, 2);
    for (auto eOpenEnd : { ParamCellRules::OpenEnd_Keep, ParamCellRules::OpenEnd_Write }) {
        // Emptied for each mode so that the count of one below belongs to this round alone.
        log.ranges.clear();
        QCOMPARE(ParamCellRules::validatedText(QString(), &validator, log.intTip(), log.doubleTip(),
                                               eOpenEnd),
                 QStringLiteral("0.50"));
        QCOMPARE(log.ranges.size(), 1);
        // Just the lower end is compared, because the upper one is still infinite.
        QCOMPARE(log.ranges.first().first, 0.5);
    }
}

// Supplies a main() with a QApplication, which the cell widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_CParamCellMessage)
#include "tst_cparamcellmessage.moc"
