#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CPushButton.h"
#include "ParamTables/CDeleteButtonCell.h"
#include "ParamTables/CMultiParamsWithDeleteTable.h"
#include "ParamTables/Delegates/CParamCellDelegate.h"
#include "ParamCells/CParameterCell.h"
#include "ParamTables/Delegates/CRangeCellDelegate.h"
#include "ParamCells/CRangeParameterCell.h"
#include "ThemeStore/CUiResource.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

CParamCellUnitInfo record(const QString &qsUnit, int nType, double dMin, double dMax, double dStep)
{
    return CParamCellUnitInfo::create(qsUnit, nType, dMin, dMax, dStep);
}

// A shown list of trading time intervals (HHMM integers) in a recording window.
struct IntervalList
{
    IntervalList()
    {
        host.resize(320, 240);
        table = new CMultiParamsWithDeleteTable(&host);
        table->setGeometry(0, 0, 320, 240);
        host.show();
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
    }
    int addInterval(int nId, int nStart, double dTick = 1)
    {
        return table->addRangeCell(MPCT_RANGE_INT, nId, 2, 0, 2400, 0, 2400, dTick, "", nStart, -1,
                                   " - ", false);
    }
    QString text(int nRow) const { return table->model()->index(nRow, 0).data().toString(); }
    CDeleteButtonCell *deleteCell(int nRow) const
    {
        return qobject_cast<CDeleteButtonCell *>(
            table->indexWidget(table->model()->index(nRow, 1)));
    }
    void clickDelete(int nRow)
    {
        CPushButton *pButton = deleteCell(nRow)->button();
        QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
    }

    WgTest::CRecordingWidget host;
    CMultiParamsWithDeleteTable *table = nullptr;
};

} // namespace

class tst_CMultiParamsWithDeleteTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void construction_look();
    void addRangeCell_rowTextFontHeightAndButton();
    void addParamUnitCell_numericText();
    void deleteMiddleRow_shiftsMappingAndSends58();
    void deleteButtons_deleteTheirOwnRowsAfterEarlierDeletes();
    void deleteUnknownId_logsAndChangesNothing();
    void sharedDelegate_lastAddWins();
    void endToEnd_editReportsLastAddedId();
    void getCurrentParam_byColumnType_data();
    void getCurrentParam_byColumnType();
    void byId_readersWritersAndNeutralValues();
    void enabling_blocksDeleting();
    void unitBroadcast_resetsSharedRangeDelegate();
    void record_defaultsAndCopies();
    void deleteButtonCell_clickAndOtherRecords();
};

void tst_CMultiParamsWithDeleteTable::construction_look()
{
    CMultiParamsWithDeleteTable table(nullptr);
    QCOMPARE(table.model()->columnCount(), 2);
    QVERIFY(table.horizontalHeader()->isHidden());
    QVERIFY(table.verticalHeader()->isHidden());
    QVERIFY(table.horizontalHeader()->stretchLastSection());
    QCOMPARE(table.columnWidth(0), 150);
    QCOMPARE(table.editTriggers(), QAbstractItemView::AllEditTriggers);
    QCOMPARE(table.frameStyle(), 0);
    QCOMPARE(int(table.columnType()), -1);
    QVERIFY(!table.valueDelegate());
    QVERIFY(table.getCurrentParam().isEmpty());
}

void tst_CMultiParamsWithDeleteTable::addRangeCell_rowTextFontHeightAndButton()
{
    IntervalList l;
    QCOMPARE(l.addInterval(10, 930), 0);
    QCOMPARE(l.text(0), QStringLiteral("930 - 931"));
    auto *pModel = static_cast<QStandardItemModel *>(l.table->model());
    QCOMPARE(pModel->item(0, 0)->font(),
             *CSingletonT<CUiResource>::instance()->getFont("fnt_default_normal_fix"));
    QCOMPARE(int(pModel->item(0, 0)->textAlignment()), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(l.table->rowHeight(0), 22);
    QCOMPARE(l.table->columnWidth(0), 150);
    QVERIFY(l.deleteCell(0));
    QCOMPARE(l.deleteCell(0)->id(), 10);
    QCOMPARE(l.table->rowCount(), 1);
    QCOMPARE(int(l.table->columnType()), int(MPCT_RANGE_INT));
    // A range row here always edits with the fixed font keys.
    auto *pRange = qobject_cast<CRangeCellDelegate *>(l.table->valueDelegate());
    QVERIFY(pRange);
    QVERIFY(!pRange->isFontScale());
    QCOMPARE(l.table->realHeight(), 22);
}

void tst_CMultiParamsWithDeleteTable::addParamUnitCell_numericText()
{
    CMultiParamsWithDeleteTable table(nullptr);
    QCOMPARE(
        table.addParamUnitCell(MPCT_VALUE_DOUBLE, 3, { record("元", 6, 0, 100, 0.01) }, 9.5, -1),
        0);
    QCOMPARE(table.model()->index(0, 0).data().toString(), QStringLiteral("9.50 元"));
    auto *pParam = qobject_cast<CParamCellDelegate *>(table.valueDelegate());
    QVERIFY(pParam);
    QCOMPARE(pParam->precision(), 4.0);
    QVERIFY(pParam->isFontScale());
    table.addParamUnitCell(MPCT_VALUE_DOUBLE, 4, { record("元", 6, 0, 100, 0.01) }, 1, 2);
    QCOMPARE(qobject_cast<CParamCellDelegate *>(table.valueDelegate())->precision(), 2.0);
    QCOMPARE(table.itemDouble(3), 9.5);
    QCOMPARE(table.itemUnit(3), QStringLiteral("元"));
}

void tst_CMultiParamsWithDeleteTable::deleteMiddleRow_shiftsMappingAndSends58()
{
    IntervalList l;
    l.addInterval(1, 930);
    l.addInterval(2, 1130);
    l.addInterval(3, 1300);
    l.host.clear();
    l.clickDelete(1);
    QCOMPARE(l.table->model()->rowCount(), 2);
    QCOMPARE(l.table->rowCount(), 2);
    QCOMPARE(l.host.count(58), 1);
    const WgTest::Record r = l.host.recordsOf(58).first();
    QCOMPARE(r.nParam1, 1);
    QCOMPARE(r.nParam2, 2);
    QCOMPARE(l.text(1), QStringLiteral("1300 - 1301"));
    // Id 3 now maps to row 1.
    QCOMPARE(l.table->itemRangeInt(3), qMakePair(1300, 1301));
    QCOMPARE(l.table->itemRangeInt(2), qMakePair(0, 0));
}

void tst_CMultiParamsWithDeleteTable::deleteButtons_deleteTheirOwnRowsAfterEarlierDeletes()
{
    IntervalList l;
    for (int nId = 1; nId <= 4; ++nId)
        l.addInterval(nId, nId * 100);
    l.clickDelete(0);
    QApplication::processEvents();
    // The button of the entry now first (id 2) deletes that entry.
    QCOMPARE(l.deleteCell(0)->id(), 2);
    l.clickDelete(2);
    QApplication::processEvents();
    QCOMPARE(l.table->model()->rowCount(), 2);
    QCOMPARE(l.text(0), QStringLiteral("200 - 201"));
    QCOMPARE(l.text(1), QStringLiteral("300 - 301"));
    const QList<CTrdTimeIntervalItemParam> params = l.table->getCurrentParam();
    QCOMPARE(params.size(), 2);
    QCOMPARE(params.at(0).m_nItemId, 2);
    QCOMPARE(params.at(1).m_nItemId, 3);
}

void tst_CMultiParamsWithDeleteTable::deleteUnknownId_logsAndChangesNothing()
{
    IntervalList l;
    l.addInterval(1, 930);
    WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getInfo());
    l.host.clear();
    QMetaObject::invokeMethod(l.table, "slotDeleteBtnClicked", Q_ARG(int, 77));
    QCOMPARE(l.table->model()->rowCount(), 1);
    QCOMPARE(l.host.count(58), 0);
    QCOMPARE(log.lines().size(), 1);
    QCOMPARE(log.lines().first().nLevel, 40000);
    QCOMPARE(log.lines().first().qsMessage,
             QStringLiteral("[%1] [Wg::CMultiParamsWithDeleteTable::slotDeleteBtnClicked] "
                            "slotDeleteBtnClicked nId : 77, nRowId: -1")
                 .arg(reinterpret_cast<qintptr>(l.table)));
    l.clickDelete(0);
    QCOMPARE(log.lines().size(), 2);
    QVERIFY(log.lines().last().qsMessage.endsWith(QStringLiteral("nId : 1, nRowId: 0")));
}

void tst_CMultiParamsWithDeleteTable::sharedDelegate_lastAddWins()
{
    IntervalList l;
    l.addInterval(1, 930, 5);
    QPointer<CMultiParamsTableItem> pFirst = l.table->valueDelegate();
    l.addInterval(2, 1300, 15);
    QVERIFY(l.table->valueDelegate() != pFirst);
    // The earlier delegate goes once control returns to the event loop.
    QTRY_VERIFY(!pFirst);
    QCOMPARE(l.table->itemDelegateForColumn(0), l.table->valueDelegate());
    // Every row edits with the tick of the last add.
    QCOMPARE(l.table->itemRangeTick(1), 15.0);
    QCOMPARE(l.table->itemRangeTick(2), 15.0);
}

void tst_CMultiParamsWithDeleteTable::endToEnd_editReportsLastAddedId()
{
    IntervalList l;
    l.addInterval(1, 930);
    l.addInterval(2, 1300);
    const QRect rect = l.table->visualRect(l.table->model()->index(0, 0));
    QTest::mouseDClick(l.table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    auto *pCell = l.table->findChild<CRangeParameterCell *>();
    QVERIFY(pCell);
    QCOMPARE(pCell->toInt(true), 930);
    QCOMPARE(pCell->toInt(false), 931);
    // The second field, then the focus leaves the cell.
    QWidget *pSecond = pCell->getEditor(false);
    pSecond->setFocus();
    QTest::keyClick(pSecond, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pSecond, QStringLiteral("1130"));
    l.host.clear();
    QTest::keyClick(pSecond, Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(l.text(0), QStringLiteral("930 - 1130"));
    // One record for the one edit, with the id of the row added last.
    QCOMPARE(l.host.count(CMultiParamsWithDeleteTable::Event_EditingFinished), 1);
    QCOMPARE(l.host.recordsOf(CMultiParamsWithDeleteTable::Event_EditingFinished).first().nParam1,
             2);
    QCOMPARE(l.table->itemRangeInt(1), qMakePair(930, 1130));
}

void tst_CMultiParamsWithDeleteTable::getCurrentParam_byColumnType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("tick");
    QTest::addColumn<QString>("unit");
    QTest::newRow("range int") << int(MPCT_RANGE_INT) << 930.0 << 1130.0 << 0.0 << 5.0 << "分";
    QTest::newRow("range double") << int(MPCT_RANGE_DOUBLE) << 930.0 << 1130.0 << 0.0 << 0.0 << "";
    QTest::newRow("range double ex")
        << int(MPCT_RANGE_DOUBLE_EX) << 930.0 << 1130.0 << 0.0 << 0.0 << "";
    QTest::newRow("value") << int(MPCT_VALUE_DOUBLE) << 0.0 << 1.0 << 0.0 << 0.0 << "";
}

void tst_CMultiParamsWithDeleteTable::getCurrentParam_byColumnType()
{
    QFETCH(int, type);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, value);
    QFETCH(double, tick);
    QFETCH(QString, unit);

    CMultiParamsWithDeleteTable table(nullptr);
    table.addRangeCell(static_cast<MultiParamsColumnType>(type), 7, 2, 0, 2400, 0, 2400, 5, "分",
                       930, -1, "-", false);
    table.setRangeInt(7, 930, 1130);
    const QList<CTrdTimeIntervalItemParam> params = table.getCurrentParam();
    QCOMPARE(params.size(), 1);
    const CTrdTimeIntervalItemParam &p = params.first();
    QCOMPARE(p.m_nItemId, 7);
    QCOMPARE(p.m_dLower, lower);
    QCOMPARE(p.m_dUpper, upper);
    QCOMPARE(p.m_dValue, value);
    QCOMPARE(p.m_dTick, tick);
    QCOMPARE(p.m_qsUnit, unit);
}

void tst_CMultiParamsWithDeleteTable::byId_readersWritersAndNeutralValues()
{
    CMultiParamsWithDeleteTable table(nullptr);
    table.addParamUnitCell(MPCT_VALUE_DOUBLE, 1,
                           { record("股", 2, 1, 100, 1), record("手", 2, 0, 0, 1) }, 50, -1);
    table.addParamUnitCell(MPCT_VALUE_DOUBLE, 2, { record("股", 2, 1, 100, 1) }, 60, -1);
    auto text = [&](int nRow) { return table.model()->index(nRow, 0).data().toString(); };
    table.setItemInt(1, 500);
    QCOMPARE(text(0), QStringLiteral("100 股"));
    table.setItemDouble(1, 500);
    QCOMPARE(text(0), QStringLiteral("500.00 股"));
    table.setItemText(2, QStringLiteral("7"));
    QCOMPARE(text(1), QStringLiteral("7 股"));
    QCOMPARE(table.itemInt(2), 7);
    QCOMPARE(table.itemText(2), QStringLiteral("7 "));
    table.setItemName(2, QStringLiteral("名称"));
    QCOMPARE(text(1), QStringLiteral("名称"));
    table.setItemUnit(2, QStringLiteral("8 手"));
    QCOMPARE(text(1), QStringLiteral("8 手"));
    // The six-argument form changes only the shared delegate.
    table.setItemUnit(1, QStringLiteral("张"), 1, 9, 1, true);
    QCOMPARE(text(0), QStringLiteral("500.00 股"));
    QCOMPARE(table.itemUnit(2), QStringLiteral("张"));
    table.setItemTick(1, QStringLiteral("张"), 0.5);
    QCOMPARE(qobject_cast<CParamCellDelegate *>(table.valueDelegate())
                 ->unitRecords()
                 .value("张")
                 .stepDouble(),
             0.5);
    QCOMPARE(table.itemHeight(1), 22);
    // Range operations on a value column do nothing.
    table.setRangeInt(1, 1, 2);
    table.setRangeDouble(1, 1, 2);
    QCOMPARE(text(0), QStringLiteral("500.00 股"));
    QCOMPARE(table.itemRangeTick(1), 1.0);
    QCOMPARE(table.itemRangeUnit(1), QString());

    const int nUnknown = 99;
    QCOMPARE(table.itemDouble(nUnknown), 0.0);
    QCOMPARE(table.itemInt(nUnknown), 0);
    QCOMPARE(table.itemText(nUnknown), QString());
    QCOMPARE(table.itemUnit(nUnknown), QString());
    QCOMPARE(table.itemRangeDouble(nUnknown), qMakePair(0.0, 0.0));
    QCOMPARE(table.itemRangeInt(nUnknown), qMakePair(0, 0));
    QCOMPARE(table.itemHeight(nUnknown), 0);
    QCOMPARE(table.itemPosition(nUnknown), QPoint(0, 0));
    table.setItemInt(nUnknown, 1);
    table.setItemColor(nUnknown, Qt::red);
    table.setItemEnabled(nUnknown, false);
    QCOMPARE(text(0), QStringLiteral("500.00 股"));

    table.setItemColor(1, QColor(Qt::red));
    QCOMPARE(table.model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
             QColor(Qt::red));
    table.clear();
    QCOMPARE(table.model()->rowCount(), 0);
    QCOMPARE(table.model()->columnCount(), 2);
    QCOMPARE(table.rowCount(), 0);
}

void tst_CMultiParamsWithDeleteTable::enabling_blocksDeleting()
{
    IntervalList l;
    l.addInterval(1, 930);
    l.addInterval(2, 1300);
    l.table->setItemEnabled(1, false);
    auto *pModel = static_cast<QStandardItemModel *>(l.table->model());
    QVERIFY(!pModel->item(0, 1)->isEnabled());
    QVERIFY(!l.deleteCell(0)->isEnabled());
    l.host.clear();
    l.clickDelete(0);
    QCOMPARE(l.table->model()->rowCount(), 2);
    QCOMPARE(l.host.count(58), 0);
    l.table->setItemEnabled(1, true);
    QVERIFY(l.deleteCell(0)->isEnabled());
    QCOMPARE(pModel->item(0, 1)->background().color(),
             *CSingletonT<CUiResource>::instance()->getColor("clr_lineedit_bg"));
    l.table->setEnabled(false);
    QVERIFY(!pModel->item(1, 1)->isEnabled());
    QVERIFY(!l.deleteCell(1)->isEnabled());
    l.table->setEnabled(true);
    QVERIFY(l.deleteCell(1)->isEnabled());
}

void tst_CMultiParamsWithDeleteTable::unitBroadcast_resetsSharedRangeDelegate()
{
    CMultiParamsWithDeleteTable table(nullptr);
    table.addRangeCell(MPCT_RANGE_DOUBLE, 1, 6, 0, 10, 0, 10, 0.01, "元", 1, 2, "-", true);
    QSignalSpy spy(&table, &CMultiParamsWithDeleteTable::sigUnitChanging);
    table.updateUnitForCode(QStringLiteral("点"), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(table.model()->index(0, 0).data().toString(), QStringLiteral("0.00-0.00 点"));
    QCOMPARE(table.itemRangeUnit(1), QStringLiteral("点"));
}

void tst_CMultiParamsWithDeleteTable::record_defaultsAndCopies()
{
    CTrdTimeIntervalItemParam p;
    QCOMPARE(p.m_dLower, 0.0);
    QCOMPARE(p.m_dUpper, 1.0);
    QCOMPARE(p.m_dValue, 0.0);
    QVERIFY(p.m_qsUnit.isEmpty());
    p.m_nItemId = 3;
    p.m_qsUnit = QStringLiteral("分");
    CTrdTimeIntervalItemParam copy(p);
    QCOMPARE(copy.m_nItemId, 3);
    CTrdTimeIntervalItemParam moved(std::move(copy));
    QCOMPARE(moved.m_qsUnit, QStringLiteral("分"));
    CTrdTimeIntervalItemParam assigned;
    assigned = moved;
    QCOMPARE(assigned.m_nItemId, 3);
}

void tst_CMultiParamsWithDeleteTable::deleteButtonCell_clickAndOtherRecords()
{
    WgTest::CRecordingWidget host;
    auto *pCell = new CDeleteButtonCell(5, &host);
    QSignalSpy spy(pCell, &CDeleteButtonCell::sigBtnClicked);
    QCOMPARE(pCell->size(),
             QSize(CSingletonT<CUiResource>::instance()->getSize("siz_operation_cell_width"),
                   CSingletonT<CUiResource>::instance()->getSize("siz_operation_cell_height")));
    QCOMPARE(pCell->focusPolicy(), Qt::NoFocus);
    QVERIFY(pCell->button());
    host.show();
    QTest::mouseClick(pCell->button(), Qt::LeftButton, Qt::NoModifier,
                      pCell->button()->rect().center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 5);
    // The click stops at the cell; other records climb on.
    QCOMPARE(host.count(5), 0);
    QVERIFY(host.count(1) >= 1);

    CDeleteButtonDelegate delegate(nullptr, 8);
    QSignalSpy relayed(&delegate, &CDeleteButtonDelegate::sigDelBtnClicked);
    delegate.setId(9);
    QWidget parent;
    auto *pEditor = qobject_cast<CDeleteButtonCell *>(
        delegate.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
    QVERIFY(pEditor);
    QCOMPARE(pEditor->id(), 9);
    emit pEditor->sigBtnClicked(9);
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first().first().toInt(), 9);
}

QTEST_MAIN(tst_CMultiParamsWithDeleteTable)
#include "tst_cmultiparamswithdeletetable.moc"
