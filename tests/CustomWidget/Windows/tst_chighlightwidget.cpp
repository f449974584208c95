// CHighlightWidget: the band's three parts in their colours, and clicks
// passing through to the widget underneath.

#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "ThemeStore/CUiResource.h"
#include "Windows/CHighlightWidget.h"
#include "common/PaintChecks.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// A colour as painted over transparent ground.
QRgb painted(const QString &qsKey)
{
    // Painting one pixel and reading it back puts the expected colour through the same kind of
    // blending and rounding as the band's own pixels, which matters when a theme colour is
    // translucent.
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.fillRect(0, 0, 1, 1, *WgTest::res()->getColor(qsKey));
    return img.pixel(0, 0);
}

} // namespace

class TestCHighlightWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void bands_data();
    void bands();
    void clicksPassThrough();
};

void TestCHighlightWidget::bands_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("no margins") << 0 << 0;
    QTest::newRow("left and right") << 3 << 5;
    QTest::newRow("left only") << 4 << 0;
}

void TestCHighlightWidget::bands()
{
    QFETCH(int, left);
    QFETCH(int, right);
    CHighlightWidget band;
    QCOMPARE(band.objectName(), QStringLiteral("highlight_widget"));
    band.setLRMargin(left, right);
    band.resize(100, 20);
    const QImage img = WgTest::renderOf(&band);
    const QRgb margin = painted(QStringLiteral("ic_clr_highlight_widget_margin"));
    const QRgb middle = painted(QStringLiteral("ic_clr_highlight_widget_bg"));
    // If the two colours were equal, the loop below could not tell a margin from the middle.
    QVERIFY(margin != middle);
    for (int x = 0; x < 100; ++x) {
        // With margins 3 and 5, columns 0 to 2 and 95 to 99 are margin and 3 to 94 are middle. A
        // right margin of 0 makes the second condition false for every column.
        const bool bMargin = x < left || x >= 100 - right;
        QCOMPARE(img.pixel(x, 10), bMargin ? margin : middle);
    }
}

void TestCHighlightWidget::clicksPassThrough()
{
    QWidget host;
    host.resize(200, 100);
    auto *pRow = new QPushButton(QStringLiteral("600519 贵州茅台"), &host);
    pRow->setGeometry(0, 0, 200, 30);
    auto *pBand = new CHighlightWidget(&host);
    pBand->setGeometry(pRow->geometry());
    // The band has to lie above the row, or the click would reach the button without passing
    // through anything.
    pBand->raise();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(pBand->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt() skips widgets that are transparent for mouse events, so it finds the row beneath
    // the band; the click below is sent to whatever it returns.
    QCOMPARE(host.childAt(QPoint(50, 15)), pRow);
    QSignalSpy spy(pRow, &QPushButton::clicked);
    QTest::mouseClick(host.childAt(QPoint(50, 15)), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestCHighlightWidget)
#include "tst_chighlightwidget.moc"
