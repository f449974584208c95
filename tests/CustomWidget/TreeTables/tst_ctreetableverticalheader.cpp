#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "ThemeStore/CUiResource.h"
#include "TreeTableFixture.h"
#include "TreeTables/CTreeTableVerticalHeader.h"

using namespace Wg;
using WgTest::TreeHost;

namespace {

// Three levels: A (row 0) > A1 (row 1) > A1a (row 2), A1b (row 3); A2 (row 4).
struct ThreeLevels : TreeHost
{
    ThreeLevels()
    {
        a = add(nullptr, "A");
        a1 = add(a, "A1");
        a1a = add(a1, "A1a");
        a1b = add(a1, "A1b");
        a2 = add(a, "A2");
        QApplication::processEvents();
    }

    CTreeTableVerticalHeader *header() const { return table->treeColumn(); }
    int middle(int nRow) const
    {
        return header()->sectionViewportPosition(nRow) + header()->sectionSize(nRow) / 2;
    }
    void press(int nX, int nRow)
    {
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(nX, middle(nRow)));
    }
    QImage picture() const { return header()->viewport()->grab().toImage(); }
    QColor color(const char *szKey) const { return *WgTest::res()->getColor(szKey); }

    CTreeTableItem *a, *a1, *a1a, *a1b, *a2;
};

} // namespace

class TestCTreeTableVerticalHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void geometryOfALevel();
    void pressOnTheBox_data();
    void pressOnTheBox();
    void doubleClicks();
    void guideLinesAndBoxes();
    void titleRows();
    void namesCopiedLikeDrawn_data();
    void namesCopiedLikeDrawn();
    void maxItemLength();
};

void TestCTreeTableVerticalHeader::geometryOfALevel()
{
    const QRect section(0, 40, 150, 18);
    const QRect box = CTreeTableVerticalHeader::expanderBox(section, 2);
    QCOMPARE(box.topLeft(), QPoint(45, 49 - 4));
    QCOMPARE(box.size(), QSize(8, 8));
    QCOMPARE(CTreeTableVerticalHeader::guideLineX(2), 49);
    CTreeTableItem plain;
    QCOMPARE(CTreeTableVerticalHeader::textLeft(2, &plain), 62);
}

void TestCTreeTableVerticalHeader::pressOnTheBox_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("toggles");
    // A1 is at level 1: its box spans x 27 to 35.
    QTest::newRow("left edge") << 27 << 1 << true;
    QTest::newRow("right edge") << 35 << 1 << true;
    QTest::newRow("just right of it") << 36 << 1 << false;
    QTest::newRow("childless row") << 45 << 2 << false;
}

void TestCTreeTableVerticalHeader::pressOnTheBox()
{
    QFETCH(int, x);
    QFETCH(int, row);
    QFETCH(bool, toggles);
    ThreeLevels host;
    host.press(x, row);
    if (toggles) {
        QVERIFY(!host.a1->expanded());
        QVERIFY(host.table->isRowHidden(2));
        QVERIFY(host.table->isRowHidden(3));
        QVERIFY(!host.table->isRowHidden(4));
        host.press(x, row);
        QVERIFY(host.a1->expanded());
        QVERIFY(!host.table->isRowHidden(2));
    } else {
        QVERIFY(host.a1->expanded());
        QCOMPARE(host.table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(host.table->selectionModel()->selectedRows().at(0).row(), row);
    }
}

void TestCTreeTableVerticalHeader::doubleClicks()
{
    ThreeLevels host;
    QSignalSpy spy(host.header(), &CTreeTableVerticalHeader::sigDoubleClicked);
    QWidget *pViewport = host.header()->viewport();
    QTest::mouseDClick(pViewport, Qt::LeftButton, Qt::NoModifier, QPoint(31, host.middle(1)));
    QCOMPARE(spy.count(), 0);
    QTest::mouseDClick(pViewport, Qt::LeftButton, Qt::NoModifier, QPoint(80, host.middle(2)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(host.table->listDoubleClicks, QList<int>({ 2 }));
    QTest::mouseDClick(pViewport, Qt::LeftButton, Qt::NoModifier,
                       QPoint(80, pViewport->height() - 2));
    QCOMPARE(spy.last().at(0).toInt(), -1);
}

void TestCTreeTableVerticalHeader::guideLinesAndBoxes()
{
    ThreeLevels host;
    host.table->foldItem(host.a1);
    host.table->expandItem(host.a1);
    host.table->foldItem(host.a1);
    QApplication::processEvents();
    QImage image = host.picture();
    const QColor grid = host.color("clr_param_table_gridline");
    const QColor box = host.color("clr_basket_task_expand_line");
    const int nTop1 = host.header()->sectionViewportPosition(1);
    const int nTop4 = host.header()->sectionViewportPosition(4);
    // A1 (folded, middle child with children): full guide line at x 31, a plus.
    QCOMPARE(image.pixelColor(31, nTop1 + 1), grid);
    QCOMPARE(image.pixelColor(31, host.middle(1) + 6), grid);
    QCOMPARE(image.pixelColor(31, host.middle(1) - 3), box); // plus bar, upper arm
    QCOMPARE(image.pixelColor(27, host.middle(1)), box); // outline
    // A2, the last child: only the upper half.
    QCOMPARE(image.pixelColor(31, nTop4 + 1), grid);
    QVERIFY(image.pixelColor(31, host.middle(4) + 4) != grid);
    // Expanded again: a minus only.
    host.table->expandItem(host.a1);
    QApplication::processEvents();
    image = host.picture();
    QCOMPARE(image.pixelColor(29, host.middle(1)), box);
    QVERIFY(image.pixelColor(31, host.middle(1) - 3) != box);
    // A childless row draws no box.
    QVERIFY(image.pixelColor(45, host.middle(2) - 4) != box);
}

void TestCTreeTableVerticalHeader::titleRows()
{
    ThreeLevels host;
    host.a->setStyle(new CTreeTableItemStyle(TitleItem, QStringLiteral("ic_img_no_such_icon")));
    host.a2->setStyle(new CTreeTableItemStyle(TitleItem));
    QCOMPARE(CTreeTableVerticalHeader::textLeft(1, host.a2), 22);
    host.header()->viewport()->update();
    QApplication::processEvents();
    const QImage image = host.picture();
    // An icon key the theme lacks gives a filled square where the box is.
    const QColor grid = host.color("clr_param_table_gridline");
    QCOMPARE(image.pixelColor(9 + 4, host.middle(0)), grid);
    QCOMPARE(image.pixelColor(9 + 1, host.middle(0) + 2), grid);
}

void TestCTreeTableVerticalHeader::namesCopiedLikeDrawn_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("recolour"); // the text colour changes after a first paint
    const int nPremultiplied = int(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("light") << QStringLiteral("light") << nPremultiplied << false;
    QTest::newRow("dark") << QStringLiteral("dark") << nPremultiplied << false;
    QTest::newRow("light, opaque image")
        << QStringLiteral("light") << int(QImage::Format_RGB32) << false;
    QTest::newRow("text colour changed") << QStringLiteral("light") << nPremultiplied << true;
}

// Names are copied from pictures made on their first paint onto the image
// formats windows paint on; an image of straight alpha has them drawn.
// Both must give the same pixels, on the current row, on a title row, for
// names with descenders and for names wider than the column.
void TestCTreeTableVerticalHeader::namesCopiedLikeDrawn()
{
    QFETCH(QString, theme);
    QFETCH(int, format);
    QFETCH(bool, recolour);
    WgTest::res()->loadTheme(theme);
    ThreeLevels host;
    host.a1a->setName(QStringLiteral("证券 600519 gjpqy"));
    host.a1b->setName(QStringLiteral("贵州茅台酒股份有限公司贵州茅台酒股份有限公司贵州茅台酒"));
    host.a2->setStyle(new CTreeTableItemStyle(TitleItem));
    host.table->selectRow(2);
    host.table->updateVisibleItems(false); // the column takes the names' width
    QWidget *pViewport = host.header()->viewport();
    auto rendered = [&](QImage::Format eFormat) {
        QApplication::processEvents();
        QImage image(pViewport->size(), eFormat);
        image.fill(Qt::transparent);
        pViewport->render(&image);
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    if (recolour) {
        rendered(QImage::Format(format)); // pictures in the first colour
        QFile file(QStringLiteral(":/themes/%1/theme.json").arg(theme));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray baJson = file.readAll();
        const QByteArray baKey = "\"clr_table_text_default\": \"";
        const int nAt = baJson.indexOf(baKey);
        QVERIFY(nAt > 0);
        baJson.replace(nAt + baKey.size(), 7, "#d02020");
        QVERIFY(WgTest::res()->loadThemeData(baJson, QStringLiteral(":/themes/%1").arg(theme)));
    }
    const QImage first = rendered(QImage::Format(format));
    const QImage again = rendered(QImage::Format(format)); // from the first one's pictures
    // Painting onto an image of straight alpha never copies pictures.
    const QImage drawn = rendered(QImage::Format_ARGB32);
    QCOMPARE(WgTest::firstDifference(first, drawn), QString());
    QCOMPARE(WgTest::firstDifference(again, drawn), QString());
    // The current row's name is there at all: its text area is not plain.
    const QColor selected = host.color("clr_table_background_selected");
    const int nTop = host.header()->sectionViewportPosition(2);
    int nInk = 0;
    for (int y = nTop + 1; y < nTop + host.header()->sectionSize(2) - 1; ++y) {
        for (int x = CTreeTableVerticalHeader::textLeft(2, host.a1a); x < drawn.width() - 1; ++x)
            nInk += drawn.pixelColor(x, y) != selected;
    }
    QVERIFY(nInk > 20);
    WgTest::resetTheme();
}

void TestCTreeTableVerticalHeader::maxItemLength()
{
    TreeHost host;
    const QFontMetrics metrics(*WgTest::res()->getFont(QStringLiteral("fnt_default_normal")));
    const QString qsWide = QStringLiteral("贵州茅台酒股份有限公司");
    CTreeTableItem *pTop = host.add(nullptr, "A");
    CTreeTableItem *pMid = host.add(pTop, qsWide);
    host.add(pMid, "x");
    host.table->foldItem(pTop); // folded items count too
    const int nText = metrics.horizontalAdvance(qsWide);
    QCOMPARE(host.table->treeColumn()->getMaxItemLength(), nText + 22 * 2 + 26);
    pTop->setStyle(new CTreeTableItemStyle(TitleItem, QStringLiteral("img_any")));
    host.table->clearItem(host.add(nullptr, "B")); // forces a full measure
    QCOMPARE(host.table->treeColumn()->getMaxItemLength(), nText + 22 * 2 + 26 + 26);
    QPixmap picture(12, 12);
    pMid->setStyle(new CTreeTableItemStyle(TreeItem));
    pMid->style()->pixmap = &picture;
    host.table->clearItem(host.table->itemAt(3));
    QCOMPARE(host.table->treeColumn()->getMaxItemLength(), nText + 22 * 2 + 26 + 26 + 12 + 4);
    pMid->style()->pixmap = nullptr;
    // Clearing an item drops its style, and the room its icon took, even
    // for an item without children.
    host.table->clearItem(pTop);
    const int nNames = qMax(metrics.horizontalAdvance(QStringLiteral("A")),
                            metrics.horizontalAdvance(QStringLiteral("B")));
    CTreeTableItem *pIcon = host.add(nullptr, "B");
    pIcon->setStyle(new CTreeTableItemStyle(TitleItem, QStringLiteral("img_any")));
    QCOMPARE(host.table->treeColumn()->getMaxItemLength(), nNames + 26 + 26);
    host.table->clearItem(pIcon);
    QCOMPARE(host.table->treeColumn()->getMaxItemLength(), nNames + 26);
}

QTEST_MAIN(TestCTreeTableVerticalHeader)
#include "tst_ctreetableverticalheader.moc"
