#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include "CoreWidgets/CCheckBox.h"
#include "ParamCells/CCheckTimePointCell.h"
#include "ThemeStore/CUiResource.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using Wg::CCheckTimePointCell;
using Spies = WgTest::CEditorSpies;

namespace {

// A shown, active host window with one cell and a plain edit outside it.
struct CellHost
{
    explicit CellHost(bool bChecked, int nId = 9)
    {
        host.resize(400, 90);
        cell = new CCheckTimePointCell(nId, QStringLiteral("开始时间"), bChecked, &host);
        cell->move(10, 10);
        cell->setTime(QTime(9, 30, 0));
        other = WgTest::showWithOutsideEdit(&host);
    }

    void clickBox() { WgTest::clickCenter(cell->checkBox()); }

    WgTest::CRecordingWidget host;
    CCheckTimePointCell *cell = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

class tst_CCheckTimePointCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction_data();
    void construction();
    void setChecked_enablesEditWithoutFinishing();
    void timeAccess_data();
    void timeAccess();

    void clickOnBox_enablesEditAndFinishes();
    void clickOnBox_uncheckingStillReportsTheTime();
    void returnInTimeEdit_commitsButKeepsEditorOpen();
    void focusLeavingFromTimeEdit_commitsAndCloses();
    void focusLeavingFromBox_commitsAndCloses();
    void tabFromBoxToEdit_finishesWithoutClosing();
    void focusOnCell_goesToEditOrBoxWithoutFinishing_data();
    void focusOnCell_goesToEditOrBoxWithoutFinishing();
    void boxRecords_otherSendersAreConsumedQuietly();
    void closingInSlot_isSafe();
    void scaleChange_followsEditorHeight();
};

void tst_CCheckTimePointCell::initTestCase()
{
    WgTest::initCellTestCase();
}

void tst_CCheckTimePointCell::construction_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("checked") << true;
    QTest::newRow("unchecked") << false;
}

void tst_CCheckTimePointCell::construction()
{
    QFETCH(bool, checked);
    WgTest::CRecordingWidget host;
    CCheckTimePointCell cell(4, QStringLiteral("开始时间"), checked, &host);
    host.show();
    Wg::CUiResource *pRes = WgTest::res();

    QCOMPARE(cell.id(), 4);
    QCOMPARE(cell.checked(), checked);
    QVERIFY(cell.checkBox());
    QCOMPARE(cell.checkBox()->id(), 0);
    QCOMPARE(cell.checkBox()->text(), QStringLiteral("开始时间"));
    QCOMPARE(cell.checkBox()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(cell.timeEdit()->isEnabled(), checked);
    QCOMPARE(cell.focusPolicy(), Qt::NoFocus);
    QCOMPARE(cell.size(), WgTest::themeCellSize());
    const int nEditorHeight = pRes->getSize(QStringLiteral("siz_operation_editor_height"));
    QCOMPARE(cell.checkBox()->height(), nEditorHeight);
    QCOMPARE(cell.timeEdit()->height(), nEditorHeight);
    // Box, a gap of 5, then the edit taking the rest up to the right margin of 2.
    QCOMPARE(cell.checkBox()->x(), 2);
    QCOMPARE(cell.timeEdit()->x(), cell.checkBox()->geometry().right() + 1 + 5);
    QCOMPARE(cell.timeEdit()->geometry().right(), cell.width() - 1 - 2);
    QCOMPARE(cell.toString(), QStringLiteral("00:00:00"));
}

void tst_CCheckTimePointCell::setChecked_enablesEditWithoutFinishing()
{
    CellHost h(false);
    Spies spies(h.cell);
    h.cell->setChecked(true);
    QVERIFY(h.cell->checked());
    QVERIFY(h.cell->timeEdit()->isEnabled());
    h.cell->setChecked(false);
    QVERIFY(!h.cell->checked());
    QVERIFY(!h.cell->timeEdit()->isEnabled());
    QCOMPARE(spies.commit.count(), 0);
    QCOMPARE(spies.finished.count(), 0);
    QCOMPARE(h.host.count(67), 0);
}

void tst_CCheckTimePointCell::timeAccess_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("opening") << QTime(9, 30, 0) << QStringLiteral("09:30:00");
    QTest::newRow("midnight") << QTime(0, 0, 0) << QStringLiteral("00:00:00");
    QTest::newRow("last second") << QTime(23, 59, 59) << QStringLiteral("23:59:59");
    QTest::newRow("afternoon") << QTime(14, 57, 3) << QStringLiteral("14:57:03");
    // Milliseconds are not part of the text.
    QTest::newRow("with ms") << QTime(11, 29, 59, 999) << QStringLiteral("11:29:59");
}

void tst_CCheckTimePointCell::timeAccess()
{
    QFETCH(QTime, time);
    QFETCH(QString, text);
    CCheckTimePointCell cell(1, QStringLiteral("t"), false, nullptr);
    cell.setTime(time);
    QCOMPARE(cell.toString(), text);
    QCOMPARE(cell.getTime().toString(QStringLiteral("hh:mm:ss")), text);
    // The edit shows the same text, whatever the locale.
    QCOMPARE(cell.timeEdit()->text(), text);
}

void tst_CCheckTimePointCell::clickOnBox_enablesEditAndFinishes()
{
    CellHost h(false);
    Spies spies(h.cell);
    h.clickBox();

    QVERIFY(h.cell->checked());
    QVERIFY(h.cell->timeEdit()->isEnabled());
    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(spies.commit.first().at(0).value<QWidget *>(), static_cast<QWidget *>(h.cell));
    // The box took the focus, so the editor stays open.
    QCOMPARE(spies.close.count(), 0);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.first().at(0).toString(), QStringLiteral("09:30:00"));
    // The box's toggle record is the cell's own business.
    QCOMPARE(h.host.count(67), 0);
}

void tst_CCheckTimePointCell::clickOnBox_uncheckingStillReportsTheTime()
{
    CellHost h(true);
    h.cell->setTime(QTime(14, 55, 0));
    Spies spies(h.cell);
    h.clickBox();

    QVERIFY(!h.cell->checked());
    QVERIFY(!h.cell->timeEdit()->isEnabled());
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.first().at(0).toString(), QStringLiteral("14:55:00"));
}

void tst_CCheckTimePointCell::returnInTimeEdit_commitsButKeepsEditorOpen()
{
    CellHost h(true);
    h.cell->timeEdit()->setFocus();
    QTRY_VERIFY(h.cell->timeEdit()->hasFocus());
    Spies spies(h.cell);
    QTest::keyClick(h.cell->timeEdit(), Qt::Key_Return);

    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(spies.close.count(), 0);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.first().at(0).toString(), QStringLiteral("09:30:00"));
}

void tst_CCheckTimePointCell::focusLeavingFromTimeEdit_commitsAndCloses()
{
    CellHost h(true);
    h.cell->timeEdit()->setFocus();
    QTRY_VERIFY(h.cell->timeEdit()->hasFocus());
    Spies spies(h.cell);
    h.other->setFocus();
    QTRY_VERIFY(h.other->hasFocus());

    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(spies.close.count(), 1);
    QCOMPARE(spies.close.first().at(0).value<QWidget *>(), static_cast<QWidget *>(h.cell));
    QCOMPARE(spies.close.first().at(1).value<QAbstractItemDelegate::EndEditHint>(),
             QAbstractItemDelegate::NoHint);
    QCOMPARE(spies.finished.count(), 1);
}

void tst_CCheckTimePointCell::focusLeavingFromBox_commitsAndCloses()
{
    CellHost h(false);
    h.cell->checkBox()->setFocus();
    QTRY_VERIFY(h.cell->checkBox()->hasFocus());
    Spies spies(h.cell);
    h.other->setFocus();
    QTRY_VERIFY(h.other->hasFocus());

    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(spies.close.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.first().at(0).toString(), QStringLiteral("09:30:00"));
    QCOMPARE(h.host.count(70), 0);
}

void tst_CCheckTimePointCell::tabFromBoxToEdit_finishesWithoutClosing()
{
    CellHost h(true);
    h.cell->checkBox()->setFocus();
    QTRY_VERIFY(h.cell->checkBox()->hasFocus());
    Spies spies(h.cell);
    QTest::keyClick(h.cell->checkBox(), Qt::Key_Tab);
    QTRY_VERIFY(h.cell->timeEdit()->hasFocus());

    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(spies.close.count(), 0);
    QCOMPARE(spies.finished.count(), 1);
}

void tst_CCheckTimePointCell::focusOnCell_goesToEditOrBoxWithoutFinishing_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("checked: the edit") << true;
    QTest::newRow("unchecked: the box") << false;
}

void tst_CCheckTimePointCell::focusOnCell_goesToEditOrBoxWithoutFinishing()
{
    QFETCH(bool, checked);
    CellHost h(checked);
    h.other->setFocus();
    QTRY_VERIFY(h.other->hasFocus());
    Spies spies(h.cell);
    // As a view focuses an editor it has just opened.
    h.cell->setFocus(Qt::TabFocusReason);

    QWidget *pExpected = checked ? static_cast<QWidget *>(h.cell->timeEdit())
                                 : static_cast<QWidget *>(h.cell->checkBox());
    QTRY_COMPARE(QApplication::focusWidget(), pExpected);
    // Handing the focus on is no end of editing.
    QCOMPARE(spies.commit.count(), 0);
    QCOMPARE(spies.close.count(), 0);
    QCOMPARE(spies.finished.count(), 0);
}

void tst_CCheckTimePointCell::boxRecords_otherSendersAreConsumedQuietly()
{
    CellHost h(false);
    Spies spies(h.cell);
    // A toggle record from a sender that is not the cell's own box.
    QVERIFY(h.cell->dispatchEvent(67, 5, 1, QString(), nullptr));
    QVERIFY(!h.cell->timeEdit()->isEnabled());
    QVERIFY(h.cell->dispatchEvent(70, 5, 0, QString(), nullptr));
    QCOMPARE(spies.commit.count(), 0);
    QCOMPARE(spies.finished.count(), 0);
    // Other records climb on.
    QVERIFY(!h.cell->dispatchEvent(4711, 1, 2, QStringLiteral("x"), nullptr));
    QCOMPARE(h.host.count(4711), 1);
}

void tst_CCheckTimePointCell::closingInSlot_isSafe()
{
    CellHost h(true);
    h.cell->timeEdit()->setFocus();
    QTRY_VERIFY(h.cell->timeEdit()->hasFocus());
    QPointer<CCheckTimePointCell> pCell(h.cell);
    QSignalSpy finished(h.cell, &CCheckTimePointCell::sigEditingFinished);
    connect(h.cell, &CCheckTimePointCell::closeEditor, h.cell, [&h](QWidget *pEditor) {
        delete pEditor;
        h.cell = nullptr;
    });
    h.other->setFocus();
    QTRY_VERIFY(!pCell);
    QCOMPARE(finished.count(), 0);
}

void tst_CCheckTimePointCell::scaleChange_followsEditorHeight()
{
    WgTest::CRecordingWidget host;
    CCheckTimePointCell cell(4, QStringLiteral("开始时间"), true, &host);
    // The owner gives the cell room; the cell does not resize itself.
    cell.resize(300, 60);
    host.show();
    Wg::CUiResource *pRes = WgTest::res();
    pRes->setScale(1.5);
    const int nHeight = pRes->getSize(QStringLiteral("siz_operation_editor_height"));
    pRes->setScale(1.0);
    pRes->setScale(1.5);
    QCOMPARE(cell.checkBox()->height(), nHeight);
    QCOMPARE(cell.timeEdit()->height(), nHeight);
    WgTest::resetTheme();
}

QTEST_MAIN(tst_CCheckTimePointCell)
#include "tst_cchecktimepointcell.moc"
