// The line edit used as a careless host would: non-finite and extreme values,
// absurd spin steps, huge and broken texts, theme and scale changes while it
// has the focus, destruction with the focus inside. Each case ends with a
// neutral text or the text given, never a crash.

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>

#include "BaseUtils/EFormatNumberFlag.h"
#include "CoreWidgets/CLineEdit.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CDoubleValidator.h"
#include "common/TestCommon.h"

using Wg::CLineEdit;

// Drives a line edit with values, steps, texts and life cycles that a careful host would avoid,
// then checks what text or number is left. Qt Test calls each slot ending in _data first and runs
// the slot of the same name once per row. Every case builds its own edit, but the theme, scale and
// fixed-font setting live in the shared Wg::uiResource(), so cleanup() resets the theme after each
// run.
class tst_CLineEditHostile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { WgTest::resetTheme(); }
    void nonFiniteValuesShowNothing_data();
    void nonFiniteValuesShowNothing();
    void absurdSpinStepsNeverWriteGarbage_data();
    void absurdSpinStepsNeverWriteGarbage();
    void hugeAndBrokenTexts_data();
    void hugeAndBrokenTexts();
    void themeAndScaleChangesWithFocus();
    void destroyedWithFocus();
};

void tst_CLineEditHostile::nonFiniteValuesShowNothing_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("NaN") << qQNaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void tst_CLineEditHostile::nonFiniteValuesShowNothing()
{
    QFETCH(double, value);
    CLineEdit edit(1);
    edit.setDouble(12.5);
    // The finite 12.5 goes in first, so an empty text afterwards shows that the non-finite value
    // replaced it, not that the edit was still untouched.
    edit.setDouble(value);
    QVERIFY(edit.text().isEmpty());
    bool bOk = true;
    QCOMPARE(edit.toDouble(&bOk), 0.0);
    QVERIFY(!bOk);
}

void tst_CLineEditHostile::absurdSpinStepsNeverWriteGarbage_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
    QTest::newRow("DBL_MAX step") << DBL_MAX << 10.0;
    QTest::newRow("NaN step") << qQNaN() << 10.0;
    QTest::newRow("negative step") << -0.01 << 10.0;
    // Far below the precision of 10.0: 10.0 + 5e-324 is still exactly 10.0.
    QTest::newRow("denormal step") << 5e-324 << 10.0;
    // One step up overflows, since DBL_MAX + 1e300 is infinity in double arithmetic.
    QTest::newRow("step at DBL_MAX") << 1e300 << DBL_MAX;
}

void tst_CLineEditHostile::absurdSpinStepsNeverWriteGarbage()
{
    // Stepping either keeps the text or writes a finite number in range.
    QFETCH(double, step);
    QFETCH(double, value);
    QWidget host;
    auto *pEdit = new CLineEdit(1, &host);
    // The edit owns the validator and the host on the stack owns the edit, so neither needs a
    // delete.
    pEdit->setValidator(new Wg::CDoubleValidator(-DBL_MAX, DBL_MAX, 2, pEdit));
    pEdit->setDouble(value);
    pEdit->setSpin(true, step);
    host.show();
    pEdit->setFocus();
    const QString qsBefore = pEdit->text();
    QTest::keyClick(pEdit, Qt::Key_Up);
    QTest::keyClick(pEdit, Qt::Key_Down);
    bool bOk = false;
    const double d = pEdit->getOriginalText().toDouble(&bOk);
    QVERIFY2(pEdit->text() == qsBefore || (bOk && std::isfinite(d)), qPrintable(pEdit->text()));
}

void tst_CLineEditHostile::hugeAndBrokenTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("numberFlag");
    QTest::newRow("1 MB of digits, grouped")
        << QString(1 << 20, QLatin1Char('8')) << int(Wg::FormatNumber_Group);
    QTest::newRow("1 MB of commas, grouped")
        << QString(1 << 20, QLatin1Char(',')) << int(Wg::FormatNumber_Group);
    QTest::newRow("lone surrogate") << QString(QChar(0xDBFF)) << 0;
    QTest::newRow("digits and a lone surrogate")
        << QStringLiteral("1,234") + QChar(0xDC00) << int(Wg::FormatNumber_Group);
}

void tst_CLineEditHostile::hugeAndBrokenTexts()
{
    QFETCH(QString, text);
    QFETCH(int, numberFlag);
    CLineEdit edit(1);
    edit.setNumberFlag(numberFlag);
    edit.setString(text);
    const QString qsPlain = edit.getOriginalText();
    // A number loses its separators; other text stays as given, within the
    // edit's maximum length.
    QVERIFY(!qsPlain.contains(QLatin1Char(',')) || qsPlain == text.left(edit.maxLength()));
    // The results are ignored on purpose; these conversions only have to return for any text.
    bool bOk = false;
    edit.toDouble(&bOk);
    edit.toInt(&bOk);
    // Grouping adds at most one separator per three digits: 1,048,576 digits take 349,525 commas,
    // which is size / 3, and the 2 is slack for short texts.
    QVERIFY(edit.getNumberFlagText(qsPlain).size() <= text.size() + text.size() / 3 + 2);
}

void tst_CLineEditHostile::themeAndScaleChangesWithFocus()
{
    QWidget host;
    auto *pEdit = new CLineEdit(1, &host);
    pEdit->setLabels({ Wg::LabelData(false, QStringLiteral("元"), QStringLiteral("元")) });
    pEdit->setDouble(12.5);
    host.show();
    pEdit->setFocus();
    // Typed after the 12.5 already there, this leaves an entry in progress, 12.53, that the four
    // resource changes below must not reset.
    QTest::keyClicks(pEdit, QStringLiteral("3"));
    Wg::uiResource()->loadTheme(QStringLiteral("dark"));
    Wg::uiResource()->setScale(1.5);
    Wg::uiResource()->setFixFont(true);
    Wg::uiResource()->setScale(1.0);
    QCOMPARE(pEdit->getOriginalText(), QStringLiteral("12.53"));
    QCOMPARE(pEdit->curLabel(), QStringLiteral("元"));
}

void tst_CLineEditHostile::destroyedWithFocus()
{
    WgTest::CRecordingWidget owner;
    auto *pEdit = new CLineEdit(1, &owner);
    pEdit->setValidator(new Wg::CDoubleValidator(0.0, 10.0, 2, pEdit));
    owner.show();
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("99"));
    // Deleting a child directly is allowed, as QObject's destructor takes it off the owner's child
    // list and the owner won't delete it again.
    delete pEdit; // with the focus and an out-of-range entry
    QVERIFY(owner.findChildren<CLineEdit *>().isEmpty());
}

QTEST_MAIN(tst_CLineEditHostile)
#include "tst_clineedithostile.moc"
