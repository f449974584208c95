// CTimerMultiImageWidget: frames in order, the timer running only while the
// widget is started and shown, restarts with a new interval.

#include <QSignalSpy>
#include <QtTest>

#include "CoreWidgets/CTimerMultiImageWidget.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;

class TestCTimerMultiImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void cyclesInOrder();
    void runsOnlyWhileShown();
    void restartAndRefusal();
    void sizedToLargestFrame();
};

void TestCTimerMultiImageWidget::cyclesInOrder()
{
    CTimerMultiImageWidget widget;
    for (const char *szKey : { "img_loading_01", "img_loading_02", "img_loading_03" })
        widget.addImage(QLatin1String(szKey));
    // Connected before the start, so that entry 0 is really the first frame change.
    QSignalSpy spy(&widget, &CTimerMultiImageWidget::sigFrameChanged);
    widget.show();
    widget.start(5);
    QTRY_VERIFY(spy.count() >= 4);
    // The signal carries the new frame's index. Frame 0 is there from the beginning without a
    // signal, so three frames report 1, 2 and then 0 again.
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 2);
    QCOMPARE(spy.at(2).at(0).toInt(), 0);
}

void TestCTimerMultiImageWidget::runsOnlyWhileShown()
{
    CTimerMultiImageWidget widget;
    widget.addImage(QStringLiteral("img_loading_01"));
    widget.addImage(QStringLiteral("img_loading_02"));
    // Starting a hidden widget only notes the wish; the timer waits for show().
    widget.start(10);
    QVERIFY(widget.isStarted());
    QVERIFY(!widget.isRunning());
    widget.show();
    QVERIFY(widget.isRunning());
    widget.hide();
    QVERIFY(!widget.isRunning());
    widget.show();
    QVERIFY(widget.isRunning());
    // stop() withdraws the wish itself, so hiding and showing again must not bring the timer back.
    widget.stop();
    QVERIFY(!widget.isRunning());
    widget.hide();
    widget.show();
    QVERIFY(!widget.isRunning());
}

void TestCTimerMultiImageWidget::restartAndRefusal()
{
    CTimerMultiImageWidget widget;
    widget.addImage(QStringLiteral("img_loading_01"));
    widget.show();
    widget.start(40);
    widget.start(15);
    QCOMPARE(widget.interval(), 15);
    QVERIFY(widget.isRunning());
    // Zero and negative intervals are refused and leave the 15 in place.
    widget.start(0);
    widget.start(-3);
    QCOMPARE(widget.interval(), 15);
}

void TestCTimerMultiImageWidget::sizedToLargestFrame()
{
    CTimerMultiImageWidget widget;
    QCOMPARE(widget.sizeHint(), QSize(0, 0));
    widget.addImage(QStringLiteral("img_loading_01"));
    // The test never resizes the widget: addImage() did it, and the scale change below must do it
    // again without a call.
    const QSize frame = widget.size();
    QVERIFY(!frame.isEmpty());
    WgTest::res()->setScale(1.5);
    QCOMPARE(widget.size(), frame * 1.5);
    // The scale lives in the shared resource and this class has no cleanupTestCase(), so it is put
    // back here.
    WgTest::resetTheme();
}

QTEST_MAIN(TestCTimerMultiImageWidget)
#include "tst_ctimermultiimagewidget.moc"
