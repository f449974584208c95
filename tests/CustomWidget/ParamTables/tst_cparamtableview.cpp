// The commit path shared by both parameter tables, driven by real clicks and
// keys: what one finished edit sends, where its tip shows, what stops at the
// table and what climbs past it, and editors open while the table is cleared
// or destroyed.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamCells/CParameterCell.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ParamTables/CMultiParamsWithDeleteTable.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// The numbers follow the order of the add calls in the Ticket constructor, because value() passes
// them straight to the model as row numbers. Reordering those calls means reordering this enum.
enum ERow { Row_Price, Row_Qty, Row_Slices };
// Ids are what the table reports in its records, rows are what the view addresses. Here an id is
// its row plus one, so mixing the two up picks a different parameter.
enum EId { Id_Price = 1, Id_Qty = 2, Id_Slices = 3 };

// An order ticket: a limit price on the 0.01 tick between 9 and 11, a quantity
// in shares (multiples of 100) or lots, a whole number of slices (steps of 5).
struct Ticket
{
    // Builds the table as a child of host, so destroying the Ticket destroys host and, through
    // Qt's parent link, the table with it.
    Ticket()
    {
        host.resize(420, 300);
        table = new CMultiParamsTable(&host, true);
        table->setGeometry(0, 0, 420, 240);
        // Starts at 10 and shows two decimals, so the cell reads "10.00 元".
        table->addParamCell(Id_Price, QStringLiteral("限价"), QVariant::Double, 9, 11, 0.01,
                            QStringLiteral("元"), 10, 2);
        // Starts at 20000 in the first unit, 股, which takes 100 to 1000000 in steps of 100. The
        // second unit has its own range and step, 1 to 10000 by 1.
        table->addParamUnitCell(
            Id_Qty, QStringLiteral("数量"),
            { CParamCellUnitInfo::create(QStringLiteral("股"), QVariant::Int, 100, 1000000, 100),
              CParamCellUnitInfo::create(QStringLiteral("手"), QVariant::Int, 1, 10000, 1) },
            20000, -1);
        table->addParamCell(Id_Slices, QStringLiteral("份数"), QVariant::Int, 5, 100, 5, QString(),
                            10, 0);
        WgTest::showWithOutsideEdit(&host);
        // Drops whatever was recorded while the window was set up, so the counts in the tests
        // start from zero.
        host.clear();
    }

    // Column 1 holds the values, the column the tests read, double-click and look for editors in.
    QModelIndex value(int nRow) const { return table->model()->index(nRow, 1); }
    QString text(int nRow) const { return value(nRow).data().toString(); }
    // indexWidget() also returns an editor opened by a delegate, and null once the view has let go
    // of it, so null here means the row is not being edited.
    QWidget *editor(int nRow) const { return table->indexWidget(value(nRow)); }
    // With no open editor the cast receives null and yields null, so callers can test the result
    // without asking editor() first.
    QLineEdit *editField(int nRow) const
    {
        auto *pCell = qobject_cast<CParameterCell *>(editor(nRow));
        return pCell ? pCell->getEditor() : nullptr;
    }
    // Double-clicks the value cell; the editor's edit field, or null.
    QLineEdit *open(int nRow)
    {
        // visualRect() is in viewport coordinates, so the click has to go to the viewport and not
        // to the table itself.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                           table->visualRect(value(nRow)).center());
        QApplication::processEvents();
        return editField(nRow);
    }
    // Opens the row, types over its value and presses the key.
    void enter(int nRow, const QString &qsText, Qt::Key nKey = Qt::Key_Return)
    {
        QLineEdit *pEdit = open(nRow);
        QVERIFY(pEdit);
        WgTest::typeOver(pEdit, qsText, nKey);
        QApplication::processEvents();
    }

    WgTest::CRecordingWidget host;
    // Not an owning pointer; host deletes the table.
    CMultiParamsTable *table = nullptr;
};

} // namespace

class tst_CParamTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::initCellTestCase(); }
    // Runs after each test function and after each data row, so a tip left by one case does not
    // reach the next.
    void cleanup() { WgTest::cleanupCellTest(); }

    void openingEditor_showsNoTipForItsValue_data();
    void openingEditor_showsNoTipForItsValue();
    void correction_committedAndTipShownAtTheCell_data();
    void correction_committedAndTipShownAtTheCell();
    void validEntry_noTip();
    void oneReturn_recordsOnce();
    void focusLoss_recordsOnce();
    void innerWidget_keepsItsRecords();
    void clear_withEditorOpen();
    void destroy_withEditorOpen();
    void deleteTable_destroyWithEditorOpen();
};

void tst_CParamTableView::openingEditor_showsNoTipForItsValue_data()
{
    QTest::addColumn<int>("nRow");
    QTest::newRow("price 10.00 元") << int(Row_Price);
    QTest::newRow("quantity 20000 股") << int(Row_Qty);
    QTest::newRow("slices 10") << int(Row_Slices);
}

// The starting values 10, 20000 and 10 lie in range and on their steps, so loading them into an
// editor corrects nothing. The short wait gives a tip raised with a delay the time to appear.
void tst_CParamTableView::openingEditor_showsNoTipForItsValue()
{
    QFETCH(int, nRow);
    Ticket ticket;
    QVERIFY(ticket.open(nRow));
    QTest::qWait(20);
    QCOMPARE(WgTest::tipText(), QString());
}

// Out-of-range entries go to the nearer limit: 8 becomes 9 and 12 becomes 11 for the price, 3
// becomes 5 for the slices. Entries between steps go to the nearest step: 12 slices is 2 away from
// 10 and 3 away from 15, so 10 is stored. 150 shares lies halfway between 100 and 200 and goes up.
void tst_CParamTableView::correction_committedAndTipShownAtTheCell_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<QString>("qsTyped");
    QTest::addColumn<QString>("qsCommitted");
    QTest::newRow("below the limit price") << int(Row_Price) << "8"
                                           << "9.00 元";
    QTest::newRow("above the limit price") << int(Row_Price) << "12"
                                           << "11.00 元";
    QTest::newRow("off the share step") << int(Row_Qty) << "150"
                                        << "200 股";
    QTest::newRow("below the slice grid") << int(Row_Slices) << "3"
                                          << "5";
    QTest::newRow("off the slice step") << int(Row_Slices) << "12"
                                        << "10";
}

void tst_CParamTableView::correction_committedAndTipShownAtTheCell()
{
    QFETCH(int, nRow);
    QFETCH(QString, qsTyped);
    QFETCH(QString, qsCommitted);
    Ticket ticket;
    ticket.enter(nRow, qsTyped);
    QCOMPARE(ticket.text(nRow), qsCommitted);
    QVERIFY(!ticket.editor(nRow));
    // The tip outlives the editor and points at the row's value cell.
    QVERIFY(!WgTest::tipText().isEmpty());
    QWidget *pAnchor = WgTest::tipAnchor();
    QVERIFY(pAnchor);
    QVERIFY(pAnchor->isVisible());
    const QRect cell = ticket.table->visualRect(ticket.value(nRow));
    // The anchor's origin is mapped into the viewport because visualRect() uses those coordinates.
    // Comparing whole rectangles checks position and size together.
    QCOMPARE(QRect(pAnchor->mapTo(ticket.table->viewport(), QPoint(0, 0)), pAnchor->size()), cell);
}

// 10.5 is within 9 to 11 and on the 0.01 tick, so the text gains a second decimal and the unit,
// and that reformatting must not count as a correction.
void tst_CParamTableView::validEntry_noTip()
{
    Ticket ticket;
    ticket.enter(Row_Price, QStringLiteral("10.5"));
    QCOMPARE(ticket.text(Row_Price), QStringLiteral("10.50 元"));
    QCOMPARE(WgTest::tipText(), QString());
}

// Return finishes the edit and closing the editor then takes its focus away, two occasions to
// commit. One record of each kind shows that they count as one edit. The raw text stays as typed,
// "10.1", while the cell shows "10.10 元".
void tst_CParamTableView::oneReturn_recordsOnce()
{
    Ticket ticket;
    ticket.enter(Row_Price, QStringLiteral("10.1"));
    QCOMPARE(ticket.text(Row_Price), QStringLiteral("10.10 元"));
    const QList<WgTest::Record> committed
        = ticket.host.recordsOf(CMultiParamsTable::Event_EditingFinished);
    QCOMPARE(committed.size(), 1);
    QCOMPARE(committed.first().nParam1, int(Id_Price));
    const QList<WgTest::Record> raw = ticket.host.recordsOf(CParameterCell::Event_RawText);
    QCOMPARE(raw.size(), 1);
    QCOMPARE(raw.first().qsText, QStringLiteral("10.1"));
    // The focus coming back from the editor is no move into the table.
    QCOMPARE(ticket.host.count(CEventTableView::Event_FocusIn), 0);
}

void tst_CParamTableView::focusLoss_recordsOnce()
{
    Ticket ticket;
    QLineEdit *pEdit = ticket.open(Row_Price);
    QVERIFY(pEdit);
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("9.5"));
    // Clears after typing, so the counts below cover just what the click on the other row sets
    // off.
    ticket.host.clear();
    // Clicking another row finishes this one.
    QTest::mouseClick(ticket.table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      ticket.table->visualRect(ticket.value(Row_Slices)).center());
    QApplication::processEvents();
    QCOMPARE(ticket.text(Row_Price), QStringLiteral("9.50 元"));
    QCOMPARE(ticket.host.count(CMultiParamsTable::Event_EditingFinished), 1);
    QCOMPARE(ticket.host.count(CParameterCell::Event_RawText), 1);
}

// A CParameterCell placed in the table as a fixed inner widget is no row editor. Its own commit
// record must therefore pass through the table to host, still carrying the cell's id, 77.
void tst_CParamTableView::innerWidget_keepsItsRecords()
{
    Ticket ticket;
    auto *pCell = new CParameterCell(77, QStringLiteral("备用"), QStringLiteral("元"), nullptr);
    pCell->resize(160, 24);
    ticket.table->setInnerFixWidget(pCell);
    pCell->show();
    pCell->setDouble(1.5);
    // Removes anything recorded by setDouble(), leaving the typed 2.5 as the one commit to count.
    ticket.host.clear();
    WgTest::typeOver(pCell->getEditor(), QStringLiteral("2.5"), Qt::Key_Return);
    QApplication::processEvents();
    const QList<WgTest::Record> committed
        = ticket.host.recordsOf(CParameterCell::Event_ValueCommitted);
    QCOMPARE(committed.size(), 1);
    QCOMPARE(committed.first().nParam1, 77);
}

void tst_CParamTableView::clear_withEditorOpen()
{
    Ticket ticket;
    QLineEdit *pEdit = ticket.open(Row_Qty);
    QVERIFY(pEdit);
    QTest::keyClicks(pEdit, QStringLiteral("5"));
    // QPointer turns null when the widget is destroyed, so the editor's end can be checked without
    // touching freed memory.
    QPointer<QWidget> pEditor = ticket.editor(Row_Qty);
    ticket.table->clear();
    // Carries out pending deleteLater() calls at once; without an event loop running, they would
    // otherwise still be waiting at the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ticket.table->rowCount(), 0);
    QCOMPARE(ticket.table->model()->rowCount(), 0);
    QVERIFY(!pEditor);
    // The table works on: new rows edit with their own delegates.
    ticket.table->addParamCell(9, QStringLiteral("限价"), QVariant::Double, 1, 100, 0.01,
                               QStringLiteral("元"), 5, 2);
    ticket.enter(0, QStringLiteral("6"));
    // The new row is row 0 but has id 9; itemDouble() looks it up by id.
    QCOMPARE(ticket.table->itemDouble(9), 6.0);
}

void tst_CParamTableView::destroy_withEditorOpen()
{
    // Allocated on the heap so that the test can destroy window, table and open editor at a moment
    // of its choosing.
    auto *pTicket = new Ticket;
    QLineEdit *pEdit = pTicket->open(Row_Price);
    QVERIFY(pEdit);
    // An out-of-range value being typed while the window closes.
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("25"));
    QPointer<CMultiParamsTable> pTable = pTicket->table;
    delete pTicket;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pTable);
    // 25 is above the limit of 11 and would be corrected on a commit. Teardown must leave no tip
    // behind for it.
    QCOMPARE(WgTest::tipText(), QString());
}

// Clears the table with 500 typed into a cell limited to 100, then deletes it before its parent
// host. A deleted child leaves its parent's list, so host does not delete it again.
void tst_CParamTableView::deleteTable_destroyWithEditorOpen()
{
    WgTest::CRecordingWidget host;
    auto *pTable = new CMultiParamsWithDeleteTable(&host);
    pTable->resize(300, 120);
    pTable->addParamUnitCell(
        MPCT_VALUE_DOUBLE, 5,
        { CParamCellUnitInfo::create(QStringLiteral("元"), QVariant::Double, 0, 100, 0.01) }, 3, 2);
    WgTest::showWithOutsideEdit(&host);
    // In this table the value sits in column 0, unlike the column 1 used by Ticket.
    const QModelIndex index = pTable->model()->index(0, 0);
    pTable->setCurrentIndex(index);
    pTable->edit(index);
    auto *pCell = pTable->findChild<CParameterCell *>();
    QVERIFY(pCell);
    QTest::keyClicks(pCell->getEditor(), QStringLiteral("500"));
    pTable->clear();
    QApplication::processEvents();
    QCOMPARE(pTable->rowCount(), 0);
    delete pTable;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Q_OBJECT class is defined in this .cpp, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(tst_CParamTableView)
#include "tst_cparamtableview.moc"
