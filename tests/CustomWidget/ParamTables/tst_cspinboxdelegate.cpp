/*
 * Checks a spin box delegate from opening its editor to writing the value back. SpinRow places a
 * delegate with id 9 and range 1 to 20 in a host view, with a signal spy attached before the row
 * is shown, so reports made while loading are counted too. The tests open the editor through the
 * host, step or type in it, and compare the cell, the delegate's value and the recorded signals.
 * Colours and fonts come from a shared theme object that is reset once at the start, so a test
 * that switches the theme has to switch it back.
 */
#include <QSignalSpy>
#include <QImage>
#include <QSpinBox>
#include <QTest>

#include "BaseUtils/CSingletonT.h"
#include "ParamTables/Delegates/CSpinBoxDelegate.h"
#include "ThemeStore/CUiResource.h"
#include "common/DelegateHost.h"

using Wg::CSpinBoxDelegate;

namespace {

// A slice-count row: 1 to 20 slices.
struct SpinRow
{
    // The delegate's value and the cell's value are passed separately so that a test can make them
    // differ and see which one the editor takes.
    SpinRow(int nDelegateValue, const QVariant &cellValue)
        : delegate(new CSpinBoxDelegate(nullptr, 9, 1, 20, nDelegateValue))
        , changed(delegate, &CSpinBoxDelegate::valueChanged)
    {
        host.show(delegate, cellValue);
    }

    QSpinBox *open() { return qobject_cast<QSpinBox *>(host.openEditor()); }

    // Members are initialised in this order, whatever the initialiser list says. The spy connects
    // to the delegate and so has to stay below it.
    WgTest::CDelegateHost host;
    CSpinBoxDelegate *delegate;
    QSignalSpy changed;
};

} // namespace

class TestCSpinBoxDelegate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void editorLoadsTheCellWithoutReporting();
    void everyStepIsReported();
    void typedValueIsCommittedAsInteger();
    void cellWrittenAsText();
    void editorFont();
    void editorTakesThemeColoursInDark();
    void intHook_data();
    void intHook();
};

// The delegate starts with 5 and the cell with 8. The editor shows 8 and the delegate takes it
// over, yet loading is no user change and sends no signal.
void TestCSpinBoxDelegate::editorLoadsTheCellWithoutReporting()
{
    SpinRow row(5, 8);
    QSpinBox *pBox = row.open();
    QVERIFY(pBox);
    QCOMPARE(pBox->minimum(), 1);
    QCOMPARE(pBox->maximum(), 20);
    QCOMPARE(pBox->value(), 8);
    QCOMPARE(row.delegate->value(), 8);
    QCOMPARE(row.changed.count(), 0);
}

void TestCSpinBoxDelegate::everyStepIsReported()
{
    SpinRow row(18, 18);
    QSpinBox *pBox = row.open();
    QVERIFY(pBox);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(pBox, Qt::Key_Up);
    // Two steps to the maximum, then nothing changes.
    QCOMPARE(row.changed.count(), 2);
    // The signal carries the row's id, 9, then the new value. From 18, four Up keys give 19, 20
    // and two presses without effect.
    QCOMPARE(row.changed.at(0), QList<QVariant>({ 9, 19 }));
    QCOMPARE(row.changed.at(1), QList<QVariant>({ 9, 20 }));
    QTest::keyClick(pBox, Qt::Key_Down);
    QCOMPARE(row.changed.count(), 3);
    QCOMPARE(row.changed.at(2).at(1).toInt(), 19);
}

void TestCSpinBoxDelegate::typedValueIsCommittedAsInteger()
{
    SpinRow row(5, 5);
    QSpinBox *pBox = row.open();
    QVERIFY(pBox);
    pBox->selectAll();
    QTest::keyClicks(pBox, QStringLiteral("15"));
    QTest::keyClick(pBox, Qt::Key_Return);
    // Waits, with events running, until the editor is gone; the cell is read after that.
    QTRY_VERIFY(!row.host.editor());
    QCOMPARE(row.host.value().type(), QVariant::Int);
    QCOMPARE(row.host.value().toInt(), 15);
    QCOMPARE(row.delegate->value(), 15);
    QVERIFY(!row.changed.isEmpty());
    // Typing 15 passes through 1, which may be reported as well, so the test looks at the last
    // signal instead of the count.
    QCOMPARE(row.changed.last().at(1).toInt(), 15);
}

void TestCSpinBoxDelegate::cellWrittenAsText()
{
    // An owner's text write leaves a text in the cell; it still loads.
    SpinRow row(5, QStringLiteral("12"));
    QSpinBox *pBox = row.open();
    QVERIFY(pBox);
    QCOMPARE(pBox->value(), 12);
    QCOMPARE(row.changed.count(), 0);
}

void TestCSpinBoxDelegate::editorFont()
{
    SpinRow row(5, 5);
    // Set before the editor is opened; with scaling off the editor is expected to use the theme's
    // fixed-size font.
    row.delegate->setIsFontScale(false);
    QSpinBox *pBox = row.open();
    QVERIFY(pBox);
    QCOMPARE(pBox->font(),
             *Wg::CSingletonT<Wg::CUiResource>::instance()->getFont(
                 QStringLiteral("fnt_default_normal_fix")));
}

void TestCSpinBoxDelegate::editorTakesThemeColoursInDark()
{
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    // Loaded before the row is built, so the editor is created under the dark theme.
    pRes->loadTheme(QStringLiteral("dark"));
    SpinRow row(5, 5);
    QSpinBox *pBox = row.open();
    QVERIFY(pBox);
    const QImage image = pBox->grab().toImage();
    const QColor background = *pRes->getColor(QStringLiteral("clr_lineedit_bg"));
    // Beside the arrows, in the button column and in the text area: the
    // theme's background, not the platform's grey buttons.
    const int nButton = pRes->getSize(QStringLiteral("siz_param_table_spin_button"));
    // The first point lies just inside the left edge of the button column: a width of 100 and a
    // button width of 16 would give x = 85.
    for (const QPoint &pt : { QPoint(image.width() - nButton + 1, 2),
                              QPoint(image.width() - 3, image.height() - 3), QPoint(2, 2) }) {
        // Allows a difference of up to 7 per colour channel instead of demanding an exact match.
        const QColor seen = image.pixelColor(pt);
        QVERIFY2(qAbs(seen.red() - background.red()) < 8
                     && qAbs(seen.green() - background.green()) < 8
                     && qAbs(seen.blue() - background.blue()) < 8,
                 qPrintable(QStringLiteral("%1,%2: %3 vs %4")
                                .arg(pt.x())
                                .arg(pt.y())
                                .arg(seen.name(), background.name())));
    }
    // The resource object is shared, so the tests after this one would otherwise run in dark.
    pRes->loadTheme(QStringLiteral("light"));
}

// Text that is not wholly a base-10 integer gives 0, so a result of 0 does not tell bad input from
// a real zero.
void TestCSpinBoxDelegate::intHook_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "12" << 12;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("hex is no base-10 number") << "0x10" << 0;
    QTest::newRow("decimal is no integer") << "1.5" << 0;
}

void TestCSpinBoxDelegate::intHook()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    CSpinBoxDelegate delegate(nullptr, 9, 1, 20, 5);
    // Calls go through the base class, the way code that knows just the item interface would make
    // them. No view or editor is needed for these conversions.
    Wg::CMultiParamsTableItem *pItem = &delegate;
    QCOMPARE(pItem->toInt(text), value);
    // No text hook: a spin row has no text value.
    QCOMPARE(pItem->toString(text), QString());
}

QTEST_MAIN(TestCSpinBoxDelegate)
#include "tst_cspinboxdelegate.moc"
