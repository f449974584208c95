#pragma once

// Checks shared by the tests of the two validators with a minimum step,
// CIntValidator and CDoubleValidator. Both report a value out of range with
// sigInvalidate(bottom, top) and one off step with sigInvalidMinStep(step),
// from fixup() only.

#include <QLineEdit>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QValidator>

namespace WgTest {

// Spies on the range and the step signal.
template<class Validator> struct CValidatorSpies
{
    explicit CValidatorSpies(Validator *pValidator)
        : range(pValidator, &Validator::sigInvalidate)
        , step(pValidator, &Validator::sigInvalidMinStep)
    {
    }
    int total() const { return range.count() + step.count(); }

    QSignalSpy range;
    QSignalSpy step;
};

// Runs validate() on each text, for what it may emit or log.
inline void validateEach(const QValidator &validator, const QStringList &listTexts)
{
    for (QString qsText : listTexts) {
        int nPos = -1;
        validator.validate(qsText, nPos);
    }
}

// validate() answers eExpected and leaves the text as it was.
inline void checkValidate(const QValidator &validator, const QString &qsText,
                          QValidator::State eExpected)
{
    QString qsCopy = qsText;
    int nPos = qsCopy.size();
    QCOMPARE(validator.validate(qsCopy, nPos), eExpected);
    QCOMPARE(qsCopy, qsText);
}

// fixup() turns qsInput into qsOutput with nRange range and nStep step
// signals; the range is reported as (lo, hi) and the step as step. When
// bFinal, a corrected value is final: acceptable, and a second fixup
// changes nothing and reports nothing.
template<class Validator, class Number>
void checkFixup(Validator &validator, const QString &qsInput, const QString &qsOutput, int nRange,
                int nStep, Number lo, Number hi, Number step, bool bFinal)
{
    CValidatorSpies<Validator> spies(&validator);
    QString qsText = qsInput;
    validator.fixup(qsText);
    QCOMPARE(qsText, qsOutput);
    QCOMPARE(spies.range.count(), nRange);
    QCOMPARE(spies.step.count(), nStep);
    if (nRange > 0) {
        QCOMPARE(spies.range.at(0).at(0).template value<Number>(), lo);
        QCOMPARE(spies.range.at(0).at(1).template value<Number>(), hi);
    }
    if (nStep > 0)
        QCOMPARE(spies.step.at(0).at(0).template value<Number>(), step);

    QString qsAgain = qsText;
    int nPos = -1;
    if (nRange + nStep > 0 && bFinal) {
        QCOMPARE(validator.validate(qsAgain, nPos), QValidator::Acceptable);
        validator.fixup(qsAgain);
        QCOMPARE(qsAgain, qsText);
        QCOMPARE(spies.total(), nRange + nStep);
    }
}

// Typing qsKeys into an edit guarded by pValidator leaves qsTyped and reports
// nothing; Return then leaves qsFinished, finishes the edit once and reports
// nRange range and nStep step signals.
template<class Validator>
void checkTyping(QLineEdit &edit, Validator *pValidator, const QString &qsKeys,
                 const QString &qsTyped, const QString &qsFinished, int nRange, int nStep)
{
    edit.setValidator(pValidator);
    CValidatorSpies<Validator> spies(pValidator);
    QSignalSpy spyFinished(&edit, &QLineEdit::editingFinished);

    QTest::keyClicks(&edit, qsKeys);
    QCOMPARE(edit.text(), qsTyped);
    QCOMPARE(spies.total(), 0);

    // Return runs fixup on unacceptable text; the edit then finishes.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), qsFinished);
    QCOMPARE(spyFinished.count(), 1);
    QCOMPARE(spies.range.count(), nRange);
    QCOMPARE(spies.step.count(), nStep);
}

} // namespace WgTest
