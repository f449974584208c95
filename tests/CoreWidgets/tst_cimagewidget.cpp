// CImageWidget: sized to its image, follows theme and scale changes in the
// dimensions its owner left alone, and paints the image centred.

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CImageWidget.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// A short write counts as failure. The file is closed when the local QFile goes, so the text is on
// disk before a theme reads it.
bool writeFile(const QString &qsPath, const QByteArray &text)
{
    QFile file(qsPath);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Each arg call replaces both places of its marker, so the rectangle always covers the whole
// picture.
QByteArray rectSvg(int w, int h, const char *color)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                          "<rect width='%1' height='%2' fill='%3'/></svg>")
        .arg(w)
        .arg(h)
        .arg(QLatin1String(color))
        .toUtf8();
}

QImage renderOf(QWidget *pWidget)
{
    QImage img(pWidget->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // DrawWindowBackground is left out on purpose: pixels that the widget does not paint stay
    // transparent and read as 0.
    pWidget->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

} // namespace

class TestCImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { WgTest::resetTheme(); }

    void sizedToItsImage();
    void followsScaleWhereNotFixed();
    void followsThemeChange();
    void paintsCentred();
    void statesAndMissingImage();

private:
    // Removes the folder with its pictures and themes when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_qsTheme;
    QString m_qsOther;
};

void TestCImageWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeFile(m_dir.filePath("sep.svg"), rectSvg(2, 16, "#ff0000")));
    QVERIFY(writeFile(m_dir.filePath("wide.svg"), rectSvg(10, 10, "#0000ff")));
    // Two pictures side by side, red at the left and green at the right, each 10 pixels wide.
    QVERIFY(writeFile(m_dir.filePath("strip.svg"),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                      "<rect width='10' height='10' fill='#ff0000'/>"
                      "<rect x='10' width='10' height='10' fill='#00ff00'/></svg>"));
    m_qsTheme = m_dir.filePath("theme.json");
    // The picture names are relative, so they have to be found beside the theme file.
    QVERIFY(writeFile(m_qsTheme, R"({"name": "imgw", "images": {
        "sep": "sep.svg", "strip": "strip.svg"}})"));
    m_qsOther = m_dir.filePath("other.json");
    // The same key names another picture here, so loading this theme changes both size and colour.
    QVERIFY(writeFile(m_qsOther, R"({"name": "imgw2", "images": {"sep": "wide.svg"}})"));
}

void TestCImageWidget::init()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    // An earlier test may have left the scale at 2.0.
    pRes->setScale(1.0);
    QVERIFY(pRes->loadThemeFile(m_qsTheme));
}

void TestCImageWidget::sizedToItsImage()
{
    CImageWidget widget(4, QStringLiteral("sep"));
    QCOMPARE(widget.id(), 4);
    QCOMPARE(widget.imageKey(), QStringLiteral("sep"));
    QCOMPARE(widget.size(), QSize(2, 16));
    QCOMPARE(widget.sizeHint(), QSize(2, 16));
}

void TestCImageWidget::followsScaleWhereNotFixed()
{
    CImageWidget free(0, QStringLiteral("sep"));
    CImageWidget separator(0, QStringLiteral("sep"));
    separator.setFixedHeight(14);
    CSingletonT<CUiResource>::instance()->setScale(2.0);
    QCOMPARE(free.size(), QSize(4, 32));
    // Only the width follows the scale, from 2 to 4. The height fixed by the owner stays 14
    // instead of becoming 32.
    QCOMPARE(separator.size(), QSize(4, 14));
}

void TestCImageWidget::followsThemeChange()
{
    CImageWidget widget(0, QStringLiteral("sep"));
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(m_qsOther));
    QCOMPARE(widget.size(), QSize(10, 10));
    QCOMPARE(renderOf(&widget).pixel(5, 5), 0xff0000ffu);
}

void TestCImageWidget::paintsCentred()
{
    CImageWidget widget(0, QStringLiteral("sep"));
    // The 2 by 16 picture leaves (20 - 2) / 2 = 9 columns at the left and (30 - 16) / 2 = 7 rows
    // above. It covers columns 9 to 10 and rows 7 to 22, so the checks hit its first and last
    // pixels and the neighbours just outside.
    widget.resize(20, 30);
    const QImage img = renderOf(&widget);
    QCOMPARE(img.pixel(9, 7), 0xffff0000u);
    QCOMPARE(img.pixel(10, 22), 0xffff0000u);
    QCOMPARE(img.pixel(8, 15), 0u);
    QCOMPARE(img.pixel(9, 6), 0u);

    widget.setStretched(true);
    // The corner was empty while centred, so red here means that the picture fills the widget.
    QCOMPARE(renderOf(&widget).pixel(0, 0), 0xffff0000u);
}

void TestCImageWidget::statesAndMissingImage()
{
    CImageWidget widget;
    QCOMPARE(widget.size(), QSize(0, 0));
    widget.setImage(QStringLiteral("strip"), 2);
    // Two states share the 20 pixel strip, so one state is 10 wide. State 0 is the left part.
    QCOMPARE(widget.size(), QSize(10, 10));
    QCOMPARE(renderOf(&widget).pixel(5, 5), 0xffff0000u);
    widget.setState(1);
    QCOMPARE(widget.state(), 1);
    QCOMPARE(renderOf(&widget).pixel(5, 5), 0xff00ff00u);

    widget.setImage(QStringLiteral("no_such_picture"));
    QCOMPARE(widget.size(), QSize(0, 0));
    // The unknown key shrank the widget to nothing, so it needs an area before the test can see
    // that nothing is painted.
    widget.resize(10, 10);
    QCOMPARE(renderOf(&widget).pixel(5, 5), 0u);
}

QTEST_MAIN(TestCImageWidget)
#include "tst_cimagewidget.moc"
