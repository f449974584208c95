#include <QFont>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>

#include "ThemeStore/CUiResource.h"
#include "TreeTableFixture.h"
#include "TreeTables/CTreeTableItemDelegate.h"

using namespace Wg;
using WgTest::CTestTreeTable;
using WgTest::TreeHost;

// The table's own cell delegate must paint exactly what the standard one
// paints: every cell kind is grabbed once with each delegate and compared.
class TestCTreeTableItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }
    void cleanupTestCase() { WgTest::resetTheme(); }
    void paintsLikeTheStandardDelegate_data();
    void paintsLikeTheStandardDelegate();
};

void TestCTreeTableItemDelegate::paintsLikeTheStandardDelegate_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

void TestCTreeTableItemDelegate::paintsLikeTheStandardDelegate()
{
    QFETCH(QString, theme);
    WgTest::res()->loadTheme(theme);
    TreeHost host;
    CTestTreeTable *pTable = host.table;
    QVERIFY(qobject_cast<CTreeTableItemDelegate *>(pTable->itemDelegate()));
    pTable->setColumnWidth(0, 70);
    pTable->setColumnWidth(1, 90);
    QStandardItemModel *pModel = pTable->itemModel();
    for (int i = 0; i < 8; ++i)
        host.add(nullptr, QStringLiteral("row %1").arg(i));
    const int nFirst = 0; // the model's first row is the first item
    auto cell = [&](int nRow, int nColumn, const QVariant &value, int nRole = Qt::DisplayRole) {
        pModel->setData(pModel->index(nFirst + nRow, nColumn), value, nRole);
    };
    // Plain, elided (longer than its column), empty and numeric cells.
    cell(0, 0, QStringLiteral("600519"));
    cell(0, 1, QStringLiteral("贵州茅台股份有限公司 A 股"));
    cell(0, 2, 1725.5);
    cell(1, 0, QStringLiteral("A long security name that does not fit"));
    cell(1, 1, QString());
    // Alignment, font, colour and background roles.
    cell(2, 0, QStringLiteral("12.30"));
    cell(2, 0, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    cell(2, 1, QStringLiteral("centred"));
    cell(2, 1, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    QFont bold = pTable->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    cell(3, 0, QStringLiteral("Bold and large"));
    cell(3, 0, bold, Qt::FontRole);
    cell(3, 1, QStringLiteral("-2.15%"));
    cell(3, 1, QColor(0, 160, 60), Qt::ForegroundRole);
    cell(3, 2, QStringLiteral("on red"));
    cell(3, 2, QColor(200, 40, 40), Qt::BackgroundRole);
    // Cells the standard delegate keeps: a check box and a line break.
    cell(4, 0, QStringLiteral("checked"));
    cell(4, 0, Qt::Checked, Qt::CheckStateRole);
    cell(4, 1, QStringLiteral("two\nlines"));
    // A selected row, with the colour role under the selection.
    cell(5, 0, QStringLiteral("selected"));
    cell(5, 1, QStringLiteral("+0.50%"));
    cell(5, 1, QColor(220, 30, 30), Qt::ForegroundRole);
    pTable->selectRow(nFirst + 5);

    QCoreApplication::processEvents(); // the rows' layout
    const QRect rcRows(0, 0, pTable->viewport()->width(),
                       pTable->rowViewportPosition(nFirst + 7) + pTable->rowHeight(nFirst + 7));
    QVERIFY(rcRows.height() > 0);
    const QImage own = pTable->viewport()->grab(rcRows).toImage();
    QStyledItemDelegate standard;
    pTable->setItemDelegate(&standard);
    const QImage expected = pTable->viewport()->grab(rcRows).toImage();
    pTable->setItemDelegate(nullptr);
    QCOMPARE(own.size(), expected.size());
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            if (own.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("first differing pixel at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestCTreeTableItemDelegate)
#include "tst_ctreetableitemdelegate.moc"
