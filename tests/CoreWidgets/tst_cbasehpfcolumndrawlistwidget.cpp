/*
 * Checks a list of tickable names: its contents and order, filtering, ticks, and mouse, keyboard
 * and wheel input. Tests of the data use a bare list that is never shown, while input tests go
 * through ListHost, which shows and activates one first. Ticks belong to names and not to row
 * positions, so they outlive a filter, whereas row numbers count the rows currently shown. Most
 * checks therefore act on a row and then read back the set of ticked names.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"
#include "CoreWidgets/CStandScrollBar.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CBaseHpfColumnDrawListWidget;

namespace {

// The order matters, as tests address rows by index: row 1 is the second name and row 4 is "limit
// order". Two names share one character and two contain "limit" in different case, which gives the
// filter tests partial matches.
const QList<QString> kNames
    = { QStringLiteral("委托价格"), QStringLiteral("止损价"), QStringLiteral("数量"),
        QStringLiteral("Price Limit"), QStringLiteral("limit order") };

// The list reports its ticks as an unordered set, so expected lists are converted before
// comparing.
QSet<QString> setOf(const QList<QString> &list)
{
    return QSet<QString>(list.begin(), list.end());
}

// A shown list of the five names, 180 by 130 pixels (room under the rows).
struct ListHost
{
    explicit ListHost(const QList<QString> &names = kNames)
    {
        list.resize(180, 130);
        list.setItems(names);
        list.show();
        // Keyboard focus needs an active window. If activation fails this just warns, and the test
        // carries on to its own checks.
        QApplication::setActiveWindow(&list);
        if (!QTest::qWaitForWindowActive(&list))
            qWarning("list not active");
    }
    // nRow counts shown rows. After filtering by "limit", row 1 is "limit order" and no longer the
    // second name of the full list.
    QPoint rowCenter(int nRow) const { return list.rowRect(nRow).center(); }

    CBaseHpfColumnDrawListWidget list;
};

} // namespace

class TestCBaseHpfColumnDrawListWidget : public QObject
{
    Q_OBJECT
private slots:
    void init() { WgTest::resetTheme(); }
    // init runs before a test and so cannot tidy up after the last one, which leaves the scale at
    // 1.5.
    void cleanupTestCase() { WgTest::resetTheme(); }

    void itemsAreDistinct();
    void sortedItems();
    void checkListIsExact();
    void filterText_data();
    void filterText();
    void allShownChecked();
    void clickTogglesARow();
    void keyboard();
    void wheelScrolls();
    void largeListScrollsToTheEnd();
    void hoverRowIsHighlighted();
    void rowHeightFollowsScale();
};

// The first occurrence of a name fixes its place: b, a, b, c, a becomes b, a, c. Setting the items
// sends one sigCheckChanged even though nothing was ticked before or after.
void TestCBaseHpfColumnDrawListWidget::itemsAreDistinct()
{
    CBaseHpfColumnDrawListWidget list;
    QSignalSpy spy(&list, &CBaseHpfColumnDrawListWidget::sigCheckChanged);
    list.setItems({ "b", "a", "b", "c", "a" });
    QCOMPARE(list.items(), QList<QString>({ "b", "a", "c" }));
    QCOMPARE(list.count(), 3);
    QVERIFY(list.getCheckList().isEmpty());
    QCOMPARE(spy.count(), 1);
}

void TestCBaseHpfColumnDrawListWidget::sortedItems()
{
    CBaseHpfColumnDrawListWidget list;
    // Digit runs compare by value, so "a2" and "a02b" tie on 2 and the shorter goes first, while
    // "a10" follows both. A plain string sort would put "10" before "9" and "a02b" before "a2".
    list.setItems({ "10", "9", "100", "abc", "a2", "a10", "a02b", "b" }, true);
    // Numbers in their numeric order, also inside text.
    QCOMPARE(list.items(), QList<QString>({ "9", "10", "100", "a2", "a02b", "a10", "abc", "b" }));
}

void TestCBaseHpfColumnDrawListWidget::checkListIsExact()
{
    CBaseHpfColumnDrawListWidget list;
    list.setItems(kNames);
    // The last name is not in the list and must be dropped, or getCheckList would report a tick
    // that no row shows.
    list.setCheckList({ QStringLiteral("数量"), QStringLiteral("止损价"), QStringLiteral("无") });
    QCOMPARE(list.getCheckList(),
             QSet<QString>({ QStringLiteral("数量"), QStringLiteral("止损价") }));
    // A second call replaces the earlier ticks and does not add to them.
    list.setCheckList({ QStringLiteral("委托价格") });
    QCOMPARE(list.getCheckList(), QSet<QString>({ QStringLiteral("委托价格") }));
    QVERIFY(list.isChecked(QStringLiteral("委托价格")));
    list.setChecked(QStringLiteral("委托价格"), false);
    list.setChecked(QStringLiteral("无"), true);
    QVERIFY(list.getCheckList().isEmpty());
}

void TestCBaseHpfColumnDrawListWidget::filterText_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<QString>>("shown");
    QTest::newRow("none") << "" << kNames;
    QTest::newRow("ignores case") << "LIMIT" << QList<QString>({ "Price Limit", "limit order" });
    // Spaces split the filter into fragments and a name is shown if it contains one of them. The
    // first fragment brings in two names and the second brings in the third, still in list order.
    QTest::newRow("any fragment") << "价 数量" << QList<QString>({ "委托价格", "止损价", "数量" });
    QTest::newRow("spaces only") << "   " << kNames;
    QTest::newRow("no match") << "xyz" << QList<QString>();
}

void TestCBaseHpfColumnDrawListWidget::filterText()
{
    QFETCH(QString, filter);
    QFETCH(QList<QString>, shown);
    CBaseHpfColumnDrawListWidget list;
    list.setItems(kNames);
    // Everything is ticked before filtering, so the full set and the shown set differ exactly by
    // the rows narrowed out. For "xyz" the shown set is empty while the full one still has five
    // names.
    list.setCheckList(setOf(kNames));
    list.setFilterText(filter);
    QCOMPARE(list.shownItems(), shown);
    QCOMPARE(list.shownCount(), shown.size());
    // Ticks of rows narrowed out are kept.
    QCOMPARE(list.getCheckList(), setOf(kNames));
    QCOMPARE(list.getShownCheckList(), setOf(shown));
}

void TestCBaseHpfColumnDrawListWidget::allShownChecked()
{
    CBaseHpfColumnDrawListWidget list;
    list.setItems(kNames);
    QVERIFY(!list.isAllShownChecked());
    list.setFilterText(QStringLiteral("limit"));
    // Ticks the two names matching "limit" and leaves the other three alone. Once the filter is
    // cleared, two of five are ticked and the list no longer counts as all checked.
    list.setAllShownChecked(true);
    QVERIFY(list.isAllShownChecked());
    QCOMPARE(list.shownCheckedCount(), 2);
    QCOMPARE(list.getCheckList(), QSet<QString>({ "Price Limit", "limit order" }));
    list.setFilterText(QString());
    QVERIFY(!list.isAllShownChecked());
    list.setAllShownChecked(false);
    QVERIFY(list.getCheckList().isEmpty());
    // Nothing shown is never "all ticked".
    list.setFilterText(QStringLiteral("xyz"));
    list.setAllShownChecked(true);
    QVERIFY(!list.isAllShownChecked());
}

void TestCBaseHpfColumnDrawListWidget::clickTogglesARow()
{
    ListHost host;
    QSignalSpy spy(&host.list, &CBaseHpfColumnDrawListWidget::sigCheckChanged);
    // rowAt must undo rowRect, since the clicks below depend on both agreeing about where a row
    // lies.
    QCOMPARE(host.list.rowAt(host.rowCenter(1)), 1);
    QTest::mouseClick(&host.list, Qt::LeftButton, Qt::NoModifier, host.rowCenter(1));
    QCOMPARE(host.list.getCheckList(), QSet<QString>({ QStringLiteral("止损价") }));
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(&host.list, Qt::LeftButton, Qt::NoModifier, host.rowCenter(1));
    QVERIFY(host.list.getCheckList().isEmpty());

    // Under the last row, and with the right button, nothing happens.
    QTest::mouseClick(&host.list, Qt::LeftButton, Qt::NoModifier, QPoint(20, 120));
    QTest::mouseClick(&host.list, Qt::RightButton, Qt::NoModifier, host.rowCenter(0));
    // The two toggles above account for both signals, so the click under the rows and the right
    // click added none.
    QCOMPARE(spy.count(), 2);

    // Rows follow the filter.
    host.list.setFilterText(QStringLiteral("limit"));
    QTest::mouseClick(&host.list, Qt::LeftButton, Qt::NoModifier, host.rowCenter(1));
    QCOMPARE(host.list.getCheckList(), QSet<QString>({ QStringLiteral("limit order") }));
}

void TestCBaseHpfColumnDrawListWidget::keyboard()
{
    ListHost host;
    host.list.setFocus();
    // No row is current at first: the first Down selects row 0 and the second row 1, which is the
    // row Space then ticks.
    QTest::keyClick(&host.list, Qt::Key_Down);
    QTest::keyClick(&host.list, Qt::Key_Down);
    QTest::keyClick(&host.list, Qt::Key_Space);
    QCOMPARE(host.list.getCheckList(), QSet<QString>({ QStringLiteral("止损价") }));
    QTest::keyClick(&host.list, Qt::Key_End);
    QTest::keyClick(&host.list, Qt::Key_Space);
    QTest::keyClick(&host.list, Qt::Key_Home);
    QTest::keyClick(&host.list, Qt::Key_Space);
    QCOMPARE(host.list.getCheckList(),
             QSet<QString>({ QStringLiteral("止损价"), QStringLiteral("limit order"),
                             QStringLiteral("委托价格") }));
    // Up at the top stays there.
    QTest::keyClick(&host.list, Qt::Key_Up);
    // Home and Space already ticked row 0. If Up left the current row there, this Space unticks
    // it; had the row wrapped round or been lost, the tick would remain.
    QTest::keyClick(&host.list, Qt::Key_Space);
    QVERIFY(!host.list.isChecked(QStringLiteral("委托价格")));
}

void TestCBaseHpfColumnDrawListWidget::wheelScrolls()
{
    QList<QString> names;
    for (int i = 0; i < 50; ++i)
        names << QStringLiteral("参数%1").arg(i);
    ListHost host(names);
    Wg::CStandScrollBar *pBar = host.list.scrollBar();
    QVERIFY(pBar->isVisible());
    QCOMPARE(pBar->value(), 0);
    const QPointF pos(20, 20);
    // An angle delta of -120 is one notch towards the user, which must move the bar from 0 to 3.
    // The point at y = 20 then reports row 3, so it lay over row 0 before.
    QWheelEvent event(pos, host.list.mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&host.list, &event);
    QCOMPARE(pBar->value(), 3);
    // The row under the pointer is the scrolled one.
    QCOMPARE(host.list.rowAt(pos.toPoint()), 3);

    // A short list does not scroll.
    ListHost shortHost;
    QVERIFY(!shortHost.list.scrollBar()->isVisible());
    QWheelEvent shortEvent(pos, shortHost.list.mapToGlobal(pos.toPoint()), QPoint(),
                           QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&shortHost.list, &shortEvent);
    // A new event starts out accepted, so the list must ignore it explicitly when it has nothing
    // to scroll. That lets a scrollable parent take the wheel instead.
    QVERIFY(!shortEvent.isAccepted());
}

void TestCBaseHpfColumnDrawListWidget::largeListScrollsToTheEnd()
{
    QList<QString> names;
    names.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        names << QString::number(i);
    ListHost host(names);
    QCOMPARE(host.list.count(), 100000);
    host.list.setFocus();
    QTest::keyClick(&host.list, Qt::Key_End);
    // Integer division counts the rows that fit in full. With a height of 130 and rows of 24 that
    // is 5, so the bar ends at 99995 and Page Up goes from row 99999 to 99994.
    const int nVisible = host.list.height() / host.list.rowHeight();
    QCOMPARE(host.list.scrollBar()->value(), 100000 - nVisible);
    QTest::keyClick(&host.list, Qt::Key_Space);
    QCOMPARE(host.list.getCheckList(), QSet<QString>({ QStringLiteral("99999") }));
    QVERIFY(!host.list.grab().isNull());
    QTest::keyClick(&host.list, Qt::Key_PageUp);
    QTest::keyClick(&host.list, Qt::Key_Space);
    QVERIFY(host.list.isChecked(QString::number(99999 - nVisible)));
}

void TestCBaseHpfColumnDrawListWidget::hoverRowIsHighlighted()
{
    ListHost host;
    const QColor hover = *Wg::CSingletonT<Wg::CUiResource>::instance()->getColor(
        QStringLiteral("clr_combo_list_item_hover_bg"));
    // One pixel from the left edge samples the row's background, level with the row the pointer
    // will enter. It is checked before the move too, so that the later match can be put down to
    // hovering.
    const QPoint edge(1, host.rowCenter(2).y());
    QVERIFY(host.list.grab().toImage().pixelColor(edge) != hover);
    QTest::mouseMove(&host.list, host.rowCenter(2));
    // The highlight may be painted some time after the move, so the grab is repeated until it
    // matches or times out.
    QTRY_COMPARE(host.list.grab().toImage().pixelColor(edge), hover);
}

void TestCBaseHpfColumnDrawListWidget::rowHeightFollowsScale()
{
    CBaseHpfColumnDrawListWidget list;
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    QCOMPARE(list.rowHeight(), pRes->getSize(QStringLiteral("siz_column_filter_row_height")));
    const int nBefore = list.rowHeight();
    // The list already exists when the scale changes, so a height stored at construction would
    // fail the next comparison. The last check makes sure the themed size itself really grew.
    pRes->setScale(1.5);
    QCOMPARE(list.rowHeight(), pRes->getSize(QStringLiteral("siz_column_filter_row_height")));
    QVERIFY(list.rowHeight() > nBefore);
}

QTEST_MAIN(TestCBaseHpfColumnDrawListWidget)
#include "tst_cbasehpfcolumndrawlistwidget.moc"
