// CJiuGongImageWidget: draws its nine-grid image over the whole widget, keeps
// it when given an empty key, and paints nothing without one.

#include <QtTest>

#include "UiHelpers/CJiuGongImage.h"
#include "Windows/CJiuGongImageWidget.h"
#include "common/PaintChecks.h"
#include "common/TestCommon.h"

using namespace Wg;

// Renders the widget off screen and compares the result with the key its image() reports. A widget
// either holds an image, set by the constructor or by setImage(), or holds none and leaves its
// area unpainted. An empty key creates no image and replaces none.
class TestCJiuGongImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void drawsOverTheWholeWidget();
    void emptyKeyKeepsTheImage();
    void withoutImagePaintsNothing();
};

void TestCJiuGongImageWidget::drawsOverTheWholeWidget()
{
    CJiuGongImageWidget widget(true, QStringLiteral("img_common_window_max"), 23, 61, 58, 63);
    QCOMPARE(widget.objectName(), QStringLiteral("jiugong_widget"));
    widget.resize(240, 180);
    QCOMPARE(WgTest::paintedRect(WgTest::renderOf(&widget)), QRect(0, 0, 240, 180));
}

void TestCJiuGongImageWidget::emptyKeyKeepsTheImage()
{
    CJiuGongImageWidget widget(true, QStringLiteral("img_common_window_max"), 23, 61, 58, 63);
    widget.resize(120, 140);
    const QImage before = WgTest::renderOf(&widget);
    // The flag and the numbers differ from the constructor's too, so an unchanged picture shows
    // that the whole call is dropped, not just the key.
    widget.setImage(false, QString(), 1, 1, 1, 1);
    QCOMPARE(widget.image()->key(), QStringLiteral("img_common_window_max"));
    QCOMPARE(WgTest::renderOf(&widget), before);
    widget.setImage(true, QStringLiteral("img_common_window"), 23, 61, 58, 63);
    QCOMPARE(widget.image()->key(), QStringLiteral("img_common_window"));
    // Guards the comparison above: a real key does change the picture, so equal renders mean
    // something.
    QVERIFY(WgTest::renderOf(&widget) != before);
}

void TestCJiuGongImageWidget::withoutImagePaintsNothing()
{
    CJiuGongImageWidget widget(true, QString(), 0, 0, 0, 0);
    widget.resize(50, 50);
    // image() is null here, and painting has to cope with that.
    QVERIFY(!widget.image());
    QVERIFY(WgTest::paintedRect(WgTest::renderOf(&widget)).isEmpty());
}

QTEST_MAIN(TestCJiuGongImageWidget)
#include "tst_cjiugongimagewidget.moc"
