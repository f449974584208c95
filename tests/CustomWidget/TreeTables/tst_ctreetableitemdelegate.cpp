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

namespace {

// Eight rows holding every kind of cell the delegate meets.
struct CellKinds : TreeHost
{
    CellKinds()
    {
        table->setColumnWidth(0, 70);
        table->setColumnWidth(1, 90);
        pModel = table->itemModel();
        for (int i = 0; i < 8; ++i)
            add(nullptr, QStringLiteral("row %1").arg(i));
        // Plain, elided (longer than its column), empty and numeric cells.
        cell(0, 0, QStringLiteral("600519"));
        cell(0, 1, QStringLiteral("贵州茅台股份有限公司 A 股"));
        cell(0, 2, 1725.5);
        cell(1, 0, QStringLiteral("A long security name that does not fit"));
        cell(1, 1, QString());
        cell(1, 2, QStringLiteral("  spaces at both ends  "));
        // Alignment, font, colour and background roles.
        cell(2, 0, QStringLiteral("12.30"));
        cell(2, 0, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        cell(2, 1, QStringLiteral("centred"));
        cell(2, 1, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        cell(2, 2, QStringLiteral("gjpq at the bottom"));
        cell(2, 2, int(Qt::AlignRight | Qt::AlignBottom), Qt::TextAlignmentRole);
        QFont bold = table->font();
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
        QFont underlined = table->font();
        underlined.setUnderline(true);
        cell(4, 2, QStringLiteral("underlined"));
        cell(4, 2, underlined, Qt::FontRole);
        // A selected row, with the colour role under the selection.
        cell(5, 0, QStringLiteral("selected"));
        cell(5, 1, QStringLiteral("+0.50%"));
        cell(5, 1, QColor(220, 30, 30), Qt::ForegroundRole);
        // A font too tall for its row: the line is clipped to the cell.
        QFont tall = table->font();
        tall.setPixelSize(40);
        cell(6, 0, QStringLiteral("Tall"));
        cell(6, 0, tall, Qt::FontRole);
        table->selectRow(5);
        QCoreApplication::processEvents(); // the rows' layout
    }
    void cell(int nRow, int nColumn, const QVariant &value, int nRole = Qt::DisplayRole)
    {
        pModel->setData(pModel->index(nRow, nColumn), value, nRole);
    }
    // The rows painted by the table's delegate and by the standard one.
    QString differenceFromStandard()
    {
        const QRect rcRows(0, 0, table->viewport()->width(),
                           table->rowViewportPosition(7) + table->rowHeight(7));
        if (rcRows.height() <= 0)
            return QStringLiteral("no rows in view");
        const QImage own = table->viewport()->grab(rcRows).toImage();
        QAbstractItemDelegate *pOwn = table->itemDelegate();
        QStyledItemDelegate standard;
        table->setItemDelegate(&standard);
        const QImage expected = table->viewport()->grab(rcRows).toImage();
        table->setItemDelegate(pOwn);
        return WgTest::firstDifference(own, expected);
    }

    QStandardItemModel *pModel = nullptr;
};

} // namespace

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
    void followsAStyleSheetSetLater();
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
    CellKinds host;
    QVERIFY(qobject_cast<CTreeTableItemDelegate *>(host.table->itemDelegate()));
    QCOMPARE(host.differenceFromStandard(), QString());
}

// What the delegate learnt of the style (empty item panels, text margins)
// must not outlive a style sheet a host sets on the table afterwards.
void TestCTreeTableItemDelegate::followsAStyleSheetSetLater()
{
    CellKinds host;
    QCOMPARE(host.differenceFromStandard(), QString());
    host.table->setStyleSheet(host.table->styleSheet()
                              + QStringLiteral("QTableView::item{background-color:#204080;}"));
    QCoreApplication::processEvents();
    QCOMPARE(host.differenceFromStandard(), QString());
    const QImage image = host.table->viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(host.table->columnViewportPosition(0) + 2,
                              host.table->rowViewportPosition(0) + 2),
             QColor(0x20, 0x40, 0x80));
}

QTEST_MAIN(TestCTreeTableItemDelegate)
#include "tst_ctreetableitemdelegate.moc"
