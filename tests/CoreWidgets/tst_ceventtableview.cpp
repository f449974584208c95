/*
 * Checks the widget a table view lays over itself, the view's shown state, the records it sends up
 * its parent chain and its helpers for walking widget trees. The inner widget is either centred at
 * its own size or stretched within margins, and a resize of the view places it again. Layout tests
 * show the view before comparing, because Qt holds back the resize event of a hidden widget until
 * it is shown. Record tests put the view inside a recording host and read what arrives there.
 */
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "CoreWidgets/CEventTableView.h"
#include "common/TestCommon.h"

using Wg::CEventTableView;

namespace {

// Exposes the protected geometry step.
class CProbeView : public CEventTableView
{
public:
    using CEventTableView::CEventTableView;
    using CEventTableView::resetInnerWidgetGeometry;
};

} // namespace

class TestCEventTableView : public QObject
{
    Q_OBJECT
private slots:
    // Once for the whole class is enough, as none of these tests changes the theme.
    void initTestCase() { WgTest::resetTheme(); }

    void centredInnerWidget_data();
    void centredInnerWidget();
    void stretchedInnerWidgetFollowsResize();
    void innerWidgetDeletedIsForgotten();
    void inShowFollowsShowAndHide();
    void focusInDeliversRecordZero();
    void reparentingRelinksTheChain();
    void hasChildWidget();
    void enumChildrenIsPreOrder();
    void grabMouseOnlyWhileVisible();
};

void TestCEventTableView::centredInnerWidget_data()
{
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<QSize>("innerSize");
    QTest::addColumn<QPoint>("expected");
    // The position is half the difference of the sizes: (301 - 100) / 2 = 100 and (200 - 50) / 2 =
    // 75.
    QTest::newRow("odd width truncates") << QSize(301, 200) << QSize(100, 50) << QPoint(100, 75);
    QTest::newRow("even") << QSize(300, 200) << QSize(100, 50) << QPoint(100, 75);
    // Larger than the view: the centre still lines up, toward zero.
    QTest::newRow("larger than view") << QSize(100, 100) << QSize(151, 120) << QPoint(-25, -10);
}

void TestCEventTableView::centredInnerWidget()
{
    QFETCH(QSize, viewSize);
    QFETCH(QSize, innerSize);
    QFETCH(QPoint, expected);

    CProbeView view;
    auto *pInner = new QLabel(QStringLiteral("无数据"));
    pInner->resize(innerSize);
    view.setInnerFixWidget(pInner);
    QCOMPARE(pInner->parentWidget(), &view);
    QCOMPARE(view.innerWidget(), pInner);

    // Calls the geometry step directly with a size the view does not have yet, so the calculation
    // is tested apart from resize events.
    view.resetInnerWidgetGeometry(viewSize);
    QCOMPARE(pInner->pos(), expected);
    QCOMPARE(pInner->size(), innerSize);

    // A real resize places it in the view's own rectangle.
    view.resize(viewSize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(pInner->pos(), expected);
    QCOMPARE(pInner->size(), innerSize);
}

void TestCEventTableView::stretchedInnerWidgetFollowsResize()
{
    CEventTableView view;
    auto *pInner = new QWidget(&view);
    // The margins are left 1, top 2, right 3 and bottom 4. A 300 x 200 view therefore leaves 300 -
    // 4 = 296 by 200 - 6 = 194, and a 400 x 260 view leaves 396 by 254.
    view.setInnerStretchWidget(pInner, 1, 2, 3, 4);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(pInner->geometry(), QRect(1, 2, 296, 194));

    view.resize(400, 260);
    QTRY_COMPARE(pInner->geometry(), QRect(1, 2, 396, 254));

    // Back to a centred widget: the margins no longer apply.
    pInner->resize(40, 20);
    view.setInnerFixWidget(pInner);
    // (400 - 40) / 2 = 180 and (260 - 20) / 2 = 120. This is compared without waiting: setting the
    // widget places it at once.
    QCOMPARE(pInner->geometry(), QRect(180, 120, 40, 20));
}

void TestCEventTableView::innerWidgetDeletedIsForgotten()
{
    CEventTableView view;
    auto *pInner = new QWidget;
    view.setInnerStretchWidget(pInner, 0, 0, 0, 0);
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The inner widget may be deleted from outside at any time; the view then has to report none
    // and skip it in later resizes.
    delete pInner;
    QVERIFY(!view.innerWidget());
    view.resize(250, 120); // must not touch the deleted widget
    QTRY_COMPARE(view.size(), QSize(250, 120));

    // Both setters accept null when there is no inner widget.
    view.setInnerFixWidget(nullptr);
    view.setChild(nullptr);
    QVERIFY(!view.innerWidget());
}

void TestCEventTableView::inShowFollowsShowAndHide()
{
    WgTest::CRecordingWidget host;
    auto *pView = new CEventTableView(&host);
    // The child was not hidden explicitly, but its window is not shown yet, so it does not count
    // as shown.
    QVERIFY(!pView->isInShow());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(pView->isInShow());
    pView->hide();
    QVERIFY(!pView->isInShow());
    pView->show();
    QVERIFY(pView->isInShow());
    // Hiding the window hides the view too.
    host.hide();
    QVERIFY(!pView->isInShow());
}

void TestCEventTableView::focusInDeliversRecordZero()
{
    WgTest::CRecordingWidget host;
    // A second widget that can hold focus. Focus starts there, so giving it to the view later is a
    // real change.
    auto *pOther = new QLabel(&host);
    pOther->setFocusPolicy(Qt::StrongFocus);
    auto *pView = new CEventTableView(&host);
    pView->move(0, 30);
    host.resize(300, 200);
    host.show();
    // Widgets get focus events only in the active window, so the test activates the host and waits
    // for that.
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));
    pOther->setFocus();
    // Drops what arrived while the window was starting up, so that the count below covers the one
    // focus change.
    host.clear();

    pView->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(host.count(0), 1);
    const WgTest::Record r = host.recordsOf(0).first();
    QCOMPARE(r.nParam1, 0);
    QCOMPARE(r.nParam2, 0);
    QVERIFY(r.qsText.isEmpty());
    // The pointer is compared as made from the view's own type; one made from a base class could
    // hold another address.
    QCOMPARE(r.pData, static_cast<void *>(pView));
}

void TestCEventTableView::reparentingRelinksTheChain()
{
    WgTest::CRecordingWidget first;
    WgTest::CRecordingWidget second;
    auto *pPlain = new QWidget(&second); // no deliverer: the record climbs past it
    auto *pView = new CEventTableView(&first);
    QCOMPARE(pView->parentDeliverer(), static_cast<Wg::CEventDeliverer *>(&first));

    pView->setParent(pPlain);
    // The parent deliverer is the nearest ancestor able to deliver, so the plain widget in between
    // is passed over. It is looked up anew when the parent changes, and the old host gets nothing
    // more.
    QCOMPARE(pView->parentDeliverer(), static_cast<Wg::CEventDeliverer *>(&second));
    pView->dispatchEvent(42, 7, 8, QStringLiteral("t"), nullptr);
    QCOMPARE(first.count(42), 0);
    QCOMPARE(second.count(42), 1);
    QCOMPARE(second.recordsOf(42).first().nParam1, 7);

    pView->setParent(nullptr);
    QVERIFY(!pView->parentDeliverer());
    // Without a parent the view belongs to the test, which has to delete it.
    delete pView;
}

void TestCEventTableView::hasChildWidget()
{
    CEventTableView view;
    auto *pChild = new QWidget(&view);
    auto *pGrandChild = new QWidget(pChild);
    QWidget stranger;

    // A widget is not its own child, and null is nobody's. Descendants count at any depth,
    // including the viewport that the scroll area creates itself.
    QVERIFY(!view.hasChildWidget(&view));
    QVERIFY(!view.hasChildWidget(nullptr));
    QVERIFY(view.hasChildWidget(pChild));
    QVERIFY(view.hasChildWidget(pGrandChild));
    QVERIFY(view.hasChildWidget(view.viewport()));
    QVERIFY(!view.hasChildWidget(&stranger));

    // The static form takes the ancestor first, so swapping the arguments turns the answer round.
    QVERIFY(CEventTableView::hasChildWidget(pChild, pGrandChild));
    QVERIFY(!CEventTableView::hasChildWidget(pGrandChild, pChild));
    QVERIFY(!CEventTableView::hasChildWidget(nullptr, pChild));
}

void TestCEventTableView::enumChildrenIsPreOrder()
{
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    auto *pA = new QWidget(&root);
    pA->setObjectName(QStringLiteral("a"));
    auto *pA1 = new QWidget(pA);
    pA1->setObjectName(QStringLiteral("a1"));
    new QObject(pA); // not a widget: skipped
    auto *pB = new QWidget(&root);
    pB->setObjectName(QStringLiteral("b"));

    QStringList names;
    CEventTableView::enumChildrenRecursive(
        &root, [&names](QWidget *pWidget) { names << pWidget->objectName(); });
    // Pre-order: a widget comes before its children, and the whole branch of "a" is finished
    // before "b". The root itself is included.
    QCOMPARE(names, QStringList({ "root", "a", "a1", "b" }));

    // An empty function and a null widget do nothing.
    CEventTableView::enumChildrenRecursive(&root, boost::function<void(QWidget *)>());
    CEventTableView::enumChildrenRecursive(nullptr, [&names](QWidget *) { names << "x"; });
    QCOMPARE(names.size(), 4);
}

void TestCEventTableView::grabMouseOnlyWhileVisible()
{
    CEventTableView view;
    view.grabMouseSafely();
    // A hidden view does not take the mouse; the call is simply without effect.
    QVERIFY(QWidget::mouseGrabber() != &view);

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.grabMouseSafely();
    QCOMPARE(QWidget::mouseGrabber(), &view);
    // Gives the mouse back, as the view would otherwise go on receiving all mouse events.
    view.releaseMouse();
}

QTEST_MAIN(TestCEventTableView)
#include "tst_ceventtableview.moc"
