/*
 * Tests a cell made of a clickable text and a button. Clicks on these two become one
 * sigCellClicked signal, which names the event, the sender, the cell and the cell's id, and the
 * click record goes no further. Press and release records of a button do climb on to the parent,
 * which is why CellHost puts the cell inside a recording widget: the spy shows what the cell
 * reports and the host shows what it lets through. The remaining tests cover layout, text settings
 * and theme colours, with the theme reset before each test function.
 */
#include <QSignalSpy>
#include <QTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamTables/CTextButtonCell.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CTextButtonCell;

namespace {

// Returns a copy of the theme's colour, so a value fetched before a theme switch can still be
// compared afterwards.
QColor themeColor(const char *pKey)
{
    return *Wg::CSingletonT<Wg::CUiResource>::instance()->getColor(QLatin1String(pKey));
}

// A shown cell inside a recording parent.
struct CellHost
{
    // The cell is a child of host, which receives the records the cell passes on and deletes the
    // cell at the end.
    CellHost()
    {
        host.resize(260, 40);
        cell = new CTextButtonCell(42, QStringLiteral("详情"), &host);
        host.show();
        if (!QTest::qWaitForWindowExposed(&host))
            qWarning("host not exposed");
    }

    WgTest::CRecordingWidget host;
    CTextButtonCell *cell = nullptr;
};

} // namespace

class TestCTextButtonCell : public QObject
{
    Q_OBJECT
private slots:
    void init() { WgTest::resetTheme(); }
    void cleanupTestCase() { WgTest::resetTheme(); }

    void construction();
    void clicks_data();
    void clicks();
    void clicksOfOtherChildrenAreConsumed();
    void otherRecordsClimb();
    void textOperations();
    void backgroundFollowsTheme();
};

void TestCTextButtonCell::construction()
{
    CTextButtonCell cell(3, QStringLiteral("算法参数"));
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    // The expected size is read from the theme rather than written as numbers, so the test follows
    // a change of those entries.
    QCOMPARE(cell.size(),
             QSize(pRes->getSize(QStringLiteral("siz_operation_cell_width")),
                   pRes->getSize(QStringLiteral("siz_operation_cell_height"))));
    QCOMPARE(cell.focusPolicy(), Qt::NoFocus);
    QCOMPARE(cell.id(), 3);
    QCOMPARE(cell.getText(), QStringLiteral("算法参数"));
    QVERIFY(cell.textWidget()->isClickable());
    QCOMPARE(cell.textWidget()->id(), 0);
    QCOMPARE(cell.button()->getID(), 1);
    QCOMPARE(cell.button()->image(), QStringLiteral("tc_img_btn_add_basket"));

    // Text and button at the right end, the text just left of the button, as
    // the table's other values are right-aligned.
    cell.show();
    // Child positions are read after the window is exposed, when the layout has placed them.
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    // right() is the last column inside a widget, so this leaves five free columns: in a cell 200
    // wide the button ends at column 194.
    QCOMPARE(cell.button()->geometry().right(), cell.width() - 1 - 2 - 3);
    // right() + 1 is the first column after the text; three more lead to the button, so the gap is
    // three pixels.
    QCOMPARE(cell.textWidget()->geometry().right() + 1 + 3, cell.button()->x());
    // The text starts away from the left edge, which shows that the free space is on its left and
    // the text was not stretched over it.
    QVERIFY(cell.textWidget()->x() > 2);
}

// A button click is event 5 from sender 1, a text click event 10 from sender 0. The sender ids are
// those checked in construction().
void TestCTextButtonCell::clicks_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("eventId");
    QTest::addColumn<int>("senderId");
    QTest::newRow("button") << true << 5 << 1;
    QTest::newRow("text") << false << 10 << 0;
}

void TestCTextButtonCell::clicks()
{
    QFETCH(bool, onButton);
    QFETCH(int, eventId);
    QFETCH(int, senderId);

    CellHost h;
    QSignalSpy spy(h.cell, &CTextButtonCell::sigCellClicked);
    QWidget *pTarget = onButton ? static_cast<QWidget *>(h.cell->button())
                                : static_cast<QWidget *>(h.cell->textWidget());
    QTest::mouseClick(pTarget, Qt::LeftButton, Qt::NoModifier, pTarget->rect().center());

    QCOMPARE(spy.count(), 1);
    const QList<QVariant> args = spy.takeFirst();
    QCOMPARE(args.at(0).toInt(), eventId);
    QCOMPARE(args.at(1).toInt(), senderId);
    // The pointer travels through the signal as void*, so it is compared as an address; 42 is the
    // id CellHost gave the cell.
    QCOMPARE(args.at(2).value<void *>(), static_cast<void *>(h.cell));
    QCOMPARE(args.at(3).toInt(), 42);
    // The click stops at the cell.
    QCOMPARE(h.host.count(5), 0);
    QCOMPARE(h.host.count(10), 0);
}

// The added button (7) and label (9) are children of the cell but not its own two parts. Their
// clicks give no signal and still do not reach the host.
void TestCTextButtonCell::clicksOfOtherChildrenAreConsumed()
{
    CellHost h;
    auto *pExtra = new Wg::CPushButton(QString(), 7, h.cell);
    pExtra->resize(20, 20);
    pExtra->show();
    auto *pLabel = new Wg::CSimpleTextWidget(true, 9, QStringLiteral("x"), h.cell);
    // Placed to the right of the extra button's 20 by 20 area, so the two do not overlap.
    pLabel->setGeometry(30, 0, 20, 20);
    pLabel->show();
    QSignalSpy spy(h.cell, &CTextButtonCell::sigCellClicked);
    h.host.clear();

    QTest::mouseClick(pExtra, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(pLabel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(h.host.count(5), 0);
    QCOMPARE(h.host.count(10), 0);
    // The press and release records of the extra button are not the cell's.
    QCOMPARE(h.host.count(1), 1);
    QCOMPARE(h.host.count(4), 1);
}

void TestCTextButtonCell::otherRecordsClimb()
{
    CellHost h;
    QSignalSpy spy(h.cell, &CTextButtonCell::sigCellClicked);
    h.host.clear();
    QTest::mouseClick(h.cell->button(), Qt::LeftButton);
    // Press (1) and release (4) of the button climb to the owner.
    QCOMPARE(h.host.ids(), QList<int>({ 1, 4 }));
    QCOMPARE(spy.count(), 1);
}

void TestCTextButtonCell::textOperations()
{
    CellHost h;
    h.cell->setText(QStringLiteral("切片参数设置"));
    QCOMPARE(h.cell->getText(), QStringLiteral("切片参数设置"));
    QCOMPARE(h.cell->textWidget()->getText(), QStringLiteral("切片参数设置"));
    // No narrow cap on the text: only the cell's width elides it.
    QCOMPARE(h.cell->textWidget()->maxTextWidth(), 100000);
    h.cell->setColorKey(QStringLiteral("clr_text_default"));
    QCOMPARE(h.cell->textWidget()->colorKey(), QStringLiteral("clr_text_default"));
    h.cell->setFontKey(QStringLiteral("fnt_default_normal"));
    QCOMPARE(h.cell->textWidget()->fontKey(), QStringLiteral("fnt_default_normal"));
    // The longer text must still end left of the button instead of running under it.
    QVERIFY(h.cell->textWidget()->geometry().right() < h.cell->button()->x());
}

void TestCTextButtonCell::backgroundFollowsTheme()
{
    CTextButtonCell cell(1, QStringLiteral("a"));
    // A pixel in the left margin, where no child paints.
    const QPoint pt(1, cell.height() / 2);
    QCOMPARE(cell.grab().toImage().pixelColor(pt), themeColor("clr_lineedit_bg"));
    const QColor light = themeColor("clr_lineedit_bg");

    WgTest::resetTheme(QStringLiteral("dark"));
    // Makes sure the two themes differ in this colour; if they were equal, the last comparison
    // would pass even for a cell that kept its old background.
    QVERIFY(themeColor("clr_lineedit_bg") != light);
    // Grabs the same cell again, so the new colour has to be picked up by an existing widget and
    // not just by one built after the switch.
    QCOMPARE(cell.grab().toImage().pixelColor(pt), themeColor("clr_lineedit_bg"));
}

QTEST_MAIN(TestCTextButtonCell)
#include "tst_ctextbuttoncell.moc"
