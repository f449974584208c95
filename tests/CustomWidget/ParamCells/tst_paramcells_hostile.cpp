// What a careless host does to the parameter cells: destroys them with the
// focus in a field holding a value the validator refuses, deletes them from
// their own records, feeds them values and limits no form would, and switches
// theme and scale with an entry open. Every case ends with a clear result (a
// corrected text, a neutral value, a WARN line), never a crash.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimeEdit>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CComboBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CCheckParamUnitCell.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamCells/CCheckTimePointCell.h"
#include "ParamCells/CMasterParameterCell.h"
#include "ParamCells/CMultipleCombox.h"
#include "ParamCells/CParameterCell.h"
#include "ParamCells/CRangeParameterCell.h"
#include "ParamCells/CSlaveParameterCell.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "ThemeStore/CUiResource.h"
#include "common/CActingRecorder.h"
#include "common/CLogCapture.h"
#include "common/CellFixture.h"

using namespace Wg;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kWarn = 30000;

// Each value selects one cell and one number field in makeCell(). The range cell appears twice
// because it has two fields, each with its own validator.
enum ECellKind {
    Kind_Plain,
    Kind_Master,
    Kind_Slave,
    Kind_Check,
    Kind_CheckUnit,
    Kind_RangeFirst,
    Kind_RangeSecond,
    Kind_Seconds,
};

// A cell of the kind with an integer range 1..100 on the field *ppField.
QWidget *makeCell(int nKind, QWidget *pHost, QLineEdit **ppField)
{
    // The caller gets two pointers: the returned cell, owned by pHost as its parent, and in
    // *ppField the number field inside it. The field goes with the cell, so it must not be touched
    // once the cell is deleted.
    switch (nKind) {
    case Kind_Plain:
    case Kind_Master:
    case Kind_Slave: {
        CParameterCell *pCell = nullptr;
        if (nKind == Kind_Plain)
            pCell = new CParameterCell(1, QStringLiteral("数量"), QStringLiteral("股"), pHost);
        else if (nKind == Kind_Master)
            pCell = new CMasterParameterCell(1, QStringLiteral("委托价"), QStringLiteral("元"),
                                             pHost);
        else
            pCell
                = new CSlaveParameterCell(1, QStringLiteral("止损价"), QStringLiteral("元"), pHost);
        // The master and slave cells are held as CParameterCell, so one validator call and one
        // getEditor() serve all three kinds.
        pCell->setIntValidator(QString(), 1, 100, 1);
        *ppField = pCell->getEditor();
        return pCell;
    }
    case Kind_Check: {
        auto *pCell = new CCheckParameterCell(1, QStringLiteral("触发价"), QStringLiteral("启用"),
                                              true, QStringLiteral("元"), 2, pHost);
        pCell->setIntValidator(1, 100, 1);
        *ppField = pCell->getEditor();
        return pCell;
    }
    case Kind_CheckUnit: {
        auto *pCell = new CCheckParamUnitCell(1, QStringLiteral("数量"), QStringLiteral("启用"),
                                              true, { QStringLiteral("股") }, 0.0, pHost);
        // The limits are set for a unit by name, here the only unit in the list passed to the
        // constructor. The field itself belongs to the inner cell and is fetched through
        // innerCell().
        pCell->setIntValidator(QStringLiteral("股"), 1, 100, 1);
        *ppField = pCell->innerCell()->getEditor();
        return pCell;
    }
    case Kind_RangeFirst:
    case Kind_RangeSecond: {
        auto *pCell = new CRangeParameterCell(1, QStringLiteral("区间"), QStringLiteral("股"),
                                              CRangeParameterCell::RangeType_Int, pHost,
                                              QStringLiteral("-"));
        const bool bFirst = nKind == Kind_RangeFirst;
        // Only the field under test gets the limits 1 to 100. The flag is true for the first field
        // and false for the second, and the same flag selects the editor.
        pCell->setIntValidator(bFirst, 1, 100, 1);
        *ppField = pCell->getEditor(bFirst);
        return pCell;
    }
    case Kind_Seconds:
    default: {
        // No validator is set here, since the period widget brings its own limits of 1 to 86400.
        // The value 0 is below both ranges, so the tests that type 0 work for this kind too.
        auto *pWidget = new CTimePeriodWidget(1, pHost);
        *ppField = pWidget->secondsEdit();
        return pWidget;
    }
    }
}

void addKindRows()
{
    // Shared by three tests, each of which fetches the column by this name. A new cell kind needs
    // a row here and a case in makeCell().
    QTest::addColumn<int>("nKind");
    QTest::newRow("plain") << int(Kind_Plain);
    QTest::newRow("master") << int(Kind_Master);
    QTest::newRow("slave") << int(Kind_Slave);
    QTest::newRow("check") << int(Kind_Check);
    QTest::newRow("check with units") << int(Kind_CheckUnit);
    QTest::newRow("range, first field") << int(Kind_RangeFirst);
    QTest::newRow("range, second field") << int(Kind_RangeSecond);
    QTest::newRow("period seconds") << int(Kind_Seconds);
}

} // namespace

class tst_ParamCellsHostile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::initCellTestCase(); }
    void cleanup() { WgTest::cleanupCellTest(); }

    void destroyedWithFocusOnARefusedValue_data() { addKindRows(); }
    void destroyedWithFocusOnARefusedValue();
    void windowDestroyedWithFocusOnARefusedValue_data() { addKindRows(); }
    void windowDestroyedWithFocusOnARefusedValue();

    void checkCellDeletedInItsCommitRecord();
    void cellDeletedInItsTextEditedRecord();
    void comboDeletedInItsChangeRecord();

    void hostileNumbers_endInANeutralText_data();
    void hostileNumbers_endInANeutralText();
    void emptyUnitListAndHugeText_areHarmless();
    void themeAndScaleChangesWithAnEntryOpen();
    void fixedFonts_reachTheNameLabels_data();
    void fixedFonts_reachTheNameLabels();
};

void tst_ParamCellsHostile::destroyedWithFocusOnARefusedValue()
{
    QFETCH(int, nKind);
    WgTest::CRecordingWidget host;
    QLineEdit *pField = nullptr;
    // A QPointer becomes null when its object is destroyed, which is how the test sees that the
    // cell is gone.
    QPointer<QWidget> pCell = makeCell(nKind, &host, &pField);
    WgTest::showWithOutsideEdit(&host);
    // Closing a form while an out-of-range quantity is being typed.
    WgTest::typeOver(pField, QStringLiteral("0"), Qt::Key_unknown);
    QVERIFY(pField->hasFocus());
    // Shows that the 0 is still in the field uncorrected, so the deletion below really meets an
    // open entry with a refused value.
    QVERIFY(!pField->hasAcceptableInput());

    // Deleting the cell takes the focus from its field while the destructors run. A handler for
    // the end of an entry that started then could work on a cell that is already half destroyed.
    delete pCell.data();
    QVERIFY(!pCell);
    // The correction must not put up its message either, because the field it would point at is
    // going away.
    QVERIFY(WgTest::tipText().isEmpty());
    // Runs the event loop briefly, so that calls the cell may have left queued are carried out
    // inside this test and not in a later one.
    QTest::qWait(1);
}

void tst_ParamCellsHostile::windowDestroyedWithFocusOnARefusedValue()
{
    QFETCH(int, nKind);
    // Created on the heap because the test deletes the window itself, at a moment when the field
    // still has the focus.
    auto *pHost = new WgTest::CRecordingWidget;
    QLineEdit *pField = nullptr;
    makeCell(nKind, pHost, &pField);
    WgTest::showWithOutsideEdit(pHost);
    WgTest::typeOver(pField, QStringLiteral("0"), Qt::Key_unknown);
    QVERIFY(pField->hasFocus());

    // Here the parent goes first. QWidget deletes its children in its own destructor, when the
    // CRecordingWidget part of the host no longer exists, so a record sent by a dying cell would
    // find no recorder.
    delete pHost;
    QVERIFY(WgTest::tipText().isEmpty());
    QTest::qWait(1);
}

void tst_ParamCellsHostile::checkCellDeletedInItsCommitRecord()
{
    // A host closing its form on "committed".
    WgTest::CActingRecorder host;
    QPointer<CCheckParameterCell> pCell = new CCheckParameterCell(
        7, QStringLiteral("触发价"), QStringLiteral("启用"), true, QString(), 6, &host);
    // The cell is deleted by the receiver of its own record. Whatever the cell does after sending
    // has to allow for that. The lambda holds the pointer variable by reference, so it also
    // deletes the second cell assigned to it below.
    host.actOn(CCheckParameterCell::Event_ValueCommitted, [&pCell]() { delete pCell.data(); });
    WgTest::showWithOutsideEdit(&host);
    WgTest::typeOver(pCell->getEditor(), QStringLiteral("10.5"), Qt::Key_Return);
    QVERIFY(!pCell);
    QCOMPARE(host.count(CCheckParameterCell::Event_ValueCommitted), 1);

    // The same from inside the sign button's click, which ends the entry.
    pCell = new CCheckParameterCell(7, QStringLiteral("触发价"), QStringLiteral("启用"), true,
                                    QString(), 6, &host, true);
    // The host window is already on screen, and a child added to a visible parent stays hidden
    // until it is shown.
    pCell->show();
    // Without this the record of the first cell would still be there, and the count at the end
    // would be 2.
    host.clear();
    WgTest::clickCenter(pCell->signButton());
    QVERIFY(!pCell);
    QCOMPARE(host.count(CCheckParameterCell::Event_ValueCommitted), 1);
}

void tst_ParamCellsHostile::cellDeletedInItsTextEditedRecord()
{
    WgTest::CActingRecorder host;
    QPointer<CParameterCell> pCell
        = new CParameterCell(3, QStringLiteral("数量"), QStringLiteral("股"), &host);
    host.actOn(CParameterCell::Event_TextEdited, [&pCell]() { delete pCell.data(); });
    WgTest::showWithOutsideEdit(&host);
    pCell->getEditor()->setFocus();
    // One key makes one edit, and the record of that edit deletes the cell together with the field
    // being typed in. The cell must be gone when keyClick() returns, with exactly one record
    // delivered.
    QTest::keyClick(pCell->getEditor(), Qt::Key_5);
    QVERIFY(!pCell);
    QCOMPARE(host.count(CParameterCell::Event_TextEdited), 1);
}

void tst_ParamCellsHostile::comboDeletedInItsChangeRecord()
{
    WgTest::CActingRecorder host;
    QPointer<CMultipleCombox> pCombo = new CMultipleCombox(8, &host);
    pCombo->setItemCheckBox({ QStringLiteral("限价"), QStringLiteral("市价") });
    host.actOn(CMultipleCombox::Event_CheckedChanged, [&pCombo]() { delete pCombo.data(); });
    QVERIFY(host.showExposed());
    pCombo->comboBox()->showPopup();
    // The check boxes sit in the window of the list, not in the host, so that window must be on
    // screen before a click can reach them.
    QVERIFY(QTest::qWaitForWindowExposed(pCombo->listWidget()->window()));
    // The click changes the box, the change is recorded, and the record deletes the combo box
    // whose list is still open.
    WgTest::clickCenter(pCombo->checkBoxAt(0));
    QVERIFY(!pCombo);
    QCOMPARE(host.count(CMultipleCombox::Event_CheckedChanged), 1);
}

void tst_ParamCellsHostile::hostileNumbers_endInANeutralText_data()
{
    QTest::addColumn<double>("dMin");
    QTest::addColumn<double>("dMax");
    QTest::addColumn<double>("dStep");
    QTest::addColumn<double>("dValue");

    // NaN is neither below 0 nor above 100, so a clamp built from plain comparisons would let it
    // through.
    QTest::newRow("NaN value") << 0.0 << 100.0 << 0.01 << kNaN;
    QTest::newRow("+inf value") << 0.0 << 100.0 << 0.01 << kInf;
    // Equal to 0.0 in every comparison, so it is within the limits, but it can be printed with a
    // minus sign.
    QTest::newRow("-0.0 value") << 0.0 << 100.0 << 0.01 << -0.0;
    // About 1.8e308, which takes more than 300 digits when written without an exponent.
    QTest::newRow("DBL_MAX value") << 0.0 << 100.0 << 0.01 << DBL_MAX;
    QTest::newRow("NaN bounds") << kNaN << kNaN << 0.01 << 5.0;
    QTest::newRow("infinite bounds") << -kInf << kInf << 0.01 << 5.0;
    // Both limits are finite, but their distance is not: top minus bottom overflows to infinity.
    QTest::newRow("DBL_MAX bounds") << -DBL_MAX << DBL_MAX << 0.01 << 5.0;
    // Rounding to a step usually divides by it, and 5.5 / 0.0 is infinite.
    QTest::newRow("step 0") << 0.0 << 100.0 << 0.0 << 5.5;
    // The value is off the grid as well: multiples of 0.5 near 5.3 are 5.0 and 5.5.
    QTest::newRow("negative step") << 0.0 << 100.0 << -0.5 << 5.3;
    QTest::newRow("NaN step") << 0.0 << 100.0 << kNaN << 5.0;
    // No number is both at least 100 and at most 0, so a correction cannot satisfy both limits. It
    // still has to end, and with a finite or empty text.
    QTest::newRow("bottom above top") << 100.0 << 0.0 << 0.01 << 500.0;
}

void tst_ParamCellsHostile::hostileNumbers_endInANeutralText()
{
    QFETCH(double, dMin);
    QFETCH(double, dMax);
    QFETCH(double, dStep);
    QFETCH(double, dValue);
    WgTest::CRecordingWidget host;
    auto *pCell = new CParameterCell(2, QStringLiteral("价格"), QStringLiteral("元"), &host);
    auto *pRange = new CRangeParameterCell(3, QStringLiteral("区间"), QString(),
                                           CRangeParameterCell::RangeType_Double, &host,
                                           QStringLiteral("-"));
    pRange->move(0, 40);
    auto *pCheck = new CCheckParameterCell(4, QStringLiteral("触发价"), QStringLiteral("启用"),
                                           true, QString(), 6, &host);
    pCheck->move(0, 80);
    WgTest::showWithOutsideEdit(&host);

    // For each cell the limits come first and the value second, so the value is set with the odd
    // limits already in force.
    pCell->setDoubleValidator(QString(), dMin, dMax, dStep);
    pCell->setDouble(dValue);
    pRange->setDoubleValidator(true, dMin, dMax, dStep);
    pRange->setDouble(true, dValue);
    pCheck->setDoubleValidator(dMin, dMax, dStep);
    pCheck->setDouble(dValue);
    // Finishing each entry leaves a text that is a finite number or empty.
    for (QLineEdit *pField : { static_cast<QLineEdit *>(pCell->getEditor()),
                               static_cast<QLineEdit *>(pRange->getEditor(true)),
                               static_cast<QLineEdit *>(pCheck->getEditor()) }) {
        pField->setFocus();
        // Return finishes the entry and so sends the text through the correction, which setting a
        // value by code need not do.
        QTest::keyClick(pField, Qt::Key_Return);
        // The list holds the fields as QLineEdit pointers. The cast back is valid only as long as
        // each of these cells uses a CLineEdit as its editor.
        const QString qsText = static_cast<CLineEdit *>(pField)->getOriginalText();
        bool bOk = false;
        const double dShown = qsText.toDouble(&bOk);
        QVERIFY2(qsText.isEmpty() || (bOk && std::isfinite(dShown)), qPrintable(qsText));
        QVERIFY(!qsText.contains(QLatin1String("inf")) && !qsText.contains(QLatin1String("nan")));
    }
}

void tst_ParamCellsHostile::emptyUnitListAndHugeText_areHarmless()
{
    WgTest::CRecordingWidget host;
    auto *pCell = new CParameterCell(2, QStringLiteral("数量"), QStringList(), &host);
    WgTest::showWithOutsideEdit(&host);
    QVERIFY(pCell->unit().isEmpty());
    pCell->setIntValidator(QString(), 1, 100, 1);
    // This unit was never in the list, which is empty. The call must be harmless, and so must
    // setting limits for the same unit afterwards.
    pCell->setUnit(QStringLiteral("手"));

    // A megabyte of digits, and text with lone surrogates.
    pCell->setIntValidator(QStringLiteral("手"), 1, 100, 1);
    // 1 << 20 is 1048576 digits, far beyond the range of int and of double.
    pCell->setString(QString(1 << 20, QLatin1Char('9')));
    pCell->getEditor()->setFocus();
    QTest::keyClick(pCell->getEditor(), Qt::Key_Return);
    // Here a number too big to hold ends at the top limit 100, unlike in
    // CTimePeriodWidget::elapse(), where text that overflows reads as 1.
    QCOMPARE(pCell->toInt(), 100);
    QString qsBroken;
    // The high surrogate 0xD800 and the low one 0xDC00 are kept apart by the digit, so they do not
    // form a pair and the string is not valid UTF-16.
    qsBroken.append(QChar(0xD800)).append(QLatin1Char('5')).append(QChar(0xDC00));
    pCell->setString(qsBroken);
    QTest::keyClick(pCell->getEditor(), Qt::Key_Return);
    const int nValue = pCell->toInt();
    // Only the range is required. Whether the 5 is picked out of the broken text or a limit takes
    // its place is left open.
    QVERIFY(nValue >= 1 && nValue <= 100);

    auto *pCombo = new CMultipleCombox(5, &host);
    pCombo->setItemCheckBox({ QString(1 << 20, QLatin1Char('x')), qsBroken, QString() });
    // No item is dropped: the huge text, the broken one and the empty one each keep their place.
    QCOMPARE(pCombo->count(), 3);
    pCombo->setEditText(qsBroken);
    // The text given equals the second item, but no box has been checked. Text put in by code must
    // not pass for a selection.
    QVERIFY(pCombo->currentText().isEmpty());
}

void tst_ParamCellsHostile::themeAndScaleChangesWithAnEntryOpen()
{
    WgTest::CRecordingWidget host;
    QLineEdit *pField = nullptr;
    makeCell(Kind_Plain, &host, &pField);
    // This cell and the two after it have no entry open. They only have to live through the same
    // changes as the field being edited.
    auto *pRange
        = new CRangeParameterCell(3, QStringLiteral("区间"), QString(),
                                  CRangeParameterCell::RangeType_Int, &host, QStringLiteral("-"));
    pRange->move(0, 40);
    auto *pPeriod = new CTimePeriodWidget(4, &host);
    pPeriod->move(0, 80);
    auto *pTime = new CCheckTimePointCell(5, QStringLiteral("开始"), true, &host);
    pTime->move(0, 120);
    WgTest::showWithOutsideEdit(&host);
    WgTest::typeOver(pField, QStringLiteral("50"), Qt::Key_unknown);

    CUiResource *pRes = WgTest::res();
    // The changes go to another theme, a larger scale and fixed fonts, and then to light, 1.0 and
    // no fixed fonts, so each setting is switched twice while "50" is still unfinished.
    pRes->loadTheme(QStringLiteral("dark"));
    pRes->setScale(1.5);
    pRes->setFixFont(true);
    pRes->loadTheme(QStringLiteral("light"));
    pRes->setScale(1.0);
    pRes->setFixFont(false);
    // A cell that rebuilt its field or ended the entry on a theme change would lose the focus or
    // the typed text here.
    QVERIFY(pField->hasFocus());
    QCOMPARE(pField->text(), QStringLiteral("50"));
    // The entry must also still work: 50 is within 1 to 100, so finishing it changes nothing.
    QTest::keyClick(pField, Qt::Key_Return);
    QCOMPARE(pField->text(), QStringLiteral("50"));
}

void tst_ParamCellsHostile::fixedFonts_reachTheNameLabels_data()
{
    addKindRows();
}

void tst_ParamCellsHostile::fixedFonts_reachTheNameLabels()
{
    // At 150 % with fixed fonts on, a cell's name label reads as at 100 %.
    QFETCH(int, nKind);
    // The labels of the period widget are the separator and the seconds unit, not a name. The skip
    // ends this row only.
    if (nKind == Kind_Seconds)
        QSKIP("the period widget has no name label");
    CUiResource *pRes = WgTest::res();
    QWidget host;
    QLineEdit *pField = nullptr;
    QWidget *pCell = makeCell(nKind, &host, &pField);
    // A parameter cell paints its name; the other kinds keep a label.
    auto *pParamCell = qobject_cast<CParameterCell *>(pCell);
    CSimpleTextWidget *pName = nullptr;
    // The first label with a text is taken as the name, and later matches do not replace it. This
    // relies on the order in which findChildren() returns the labels.
    for (CSimpleTextWidget *pLabel : pCell->findChildren<CSimpleTextWidget *>())
        if (!pLabel->getText().isEmpty() && !pName)
            pName = pLabel;
    QVERIFY(pName || pParamCell);
    // Measures afresh on each call, so the same expression gives the size before and after a
    // change of scale.
    const auto nameSize
        = [&]() { return pParamCell ? pParamCell->nameRect().size() : pName->size(); };
    const QSize sizeAt100 = nameSize();
    // With an empty size the comparison at 150 % could pass without showing anything.
    QVERIFY(!sizeAt100.isEmpty());
    pRes->setScale(1.5);
    pRes->setFixFont(true);
    QCOMPARE(nameSize(), sizeAt100);
    pRes->setFixFont(false);
    // The scale is still 1.5 and only the fixed fonts are off, so the name must now be wider. This
    // shows that the equal size above came from the fixed fonts and not from a label that ignores
    // the scale.
    QVERIFY(nameSize().width() > sizeAt100.width());
    WgTest::resetTheme();
}

QTEST_MAIN(tst_ParamCellsHostile)
#include "tst_paramcells_hostile.moc"
