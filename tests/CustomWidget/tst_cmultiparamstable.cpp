/*
 * Drives one cell of the parameter table as a user would: double click, type a number, press
 * Return. TableHost sets up the shown window and its table; the one test slot then checks the
 * cell's text, the record that reaches the host and the stored value.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "CoreWidgets/CLineEdit.h"
#include "CustomWidget/CMultiParamsTable.h"
#include "CustomWidget/CParameterCell.h"
#include "common/TestCommon.h"

using Wg::CMultiParamsTable;

namespace {

struct TableHost
{
    TableHost()
    {
        host.resize(400, 300);
        table = new CMultiParamsTable(&host, true);
        table->setGeometry(0, 0, 400, 300);
        host.show();
        // Without an active window QApplication::focusWidget() is null and the test would have
        // nothing to type into.
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
    }
    QPoint valueCentre(int nRow) const
    {
        return table->visualRect(table->model()->index(nRow, 1)).center();
    }

    WgTest::CRecordingWidget host;
    CMultiParamsTable *table = nullptr;
};

} // namespace

class tst_CMultiParamsTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }
    void endToEnd_doubleClickTypeReturn();
};

void tst_CMultiParamsTable::endToEnd_doubleClickTypeReturn()
{
    TableHost h;
    const int nRow = h.table->addParamCell(42, QStringLiteral("委托价格"), 6, 0.01, 1000, 0.01,
                                           QStringLiteral("元"), 10.5, 2);
    QCOMPARE(h.table->model()->index(nRow, 1).data().toString(), QStringLiteral("10.50 元"));
    QTest::mouseDClick(h.table->viewport(), Qt::LeftButton, Qt::NoModifier, h.valueCentre(nRow));
    auto *pCell = h.table->findChild<Wg::CParameterCell *>();
    QVERIFY(pCell);
    QWidget *pFocus = QApplication::focusWidget();
    QVERIFY(pFocus);
    qDebug() << pFocus << pFocus->parentWidget() << pCell->toString();
    // Typing now replaces the 10.50 in the editor; otherwise the keys would be inserted into it.
    pCell->getEditor()->selectAll();
    QTest::keyClicks(pFocus, QStringLiteral("12.34"));
    QTest::keyClick(pFocus, Qt::Key_Return);
    QCOMPARE(h.table->model()->index(nRow, 1).data().toString(), QStringLiteral("12.34 元"));
    qDebug() << h.host.ids();
    // One edit gives exactly one record 112, and its first parameter is the 42 passed to
    // addParamCell.
    QCOMPARE(h.host.count(112), 1);
    QCOMPARE(h.host.recordsOf(112).first().nParam1, 42);
    QCOMPARE(h.table->itemDouble(42), 12.34);
}

QTEST_MAIN(tst_CMultiParamsTable)
#include "tst_cmultiparamstable.moc"
