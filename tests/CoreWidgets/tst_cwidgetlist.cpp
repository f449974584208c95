// CWidgetList: the geometry it gives its children, and how adding, hiding,
// inserting, popping and re-measuring change it.

#include <QImage>
#include <QPaintEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QtTest>

#include <memory>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// geometry() turns each kind into a different call on the list. Only the two space kinds have no
// entry in the table's expected rectangles.
enum ItemKind { Fixed, Stretch, FixedSpace, StretchSpace, Placeholder };

// One child of a table case: a widget of the given size (or a space).
struct ItemSpec
{
    ItemKind kind = Fixed;
    QSize size;
    int nStretch = 0; // stretch factor, or the length of a fixed space
    int nAnchor = WidgetListAnchor_Center;
    // A default QSize is invalid, which geometry() reads as "set no limit"; the same holds for
    // maxSize.
    QSize minSize;
    QSize maxSize;
    // Makes geometry() call setFixedSize() instead of resize(), so the widget's minimum and
    // maximum both equal its size.
    bool bFixedSize = false;
};

ItemSpec fixed(int w, int h, int nAnchor = WidgetListAnchor_Center)
{
    ItemSpec s;
    s.size = QSize(w, h);
    s.nAnchor = nAnchor;
    return s;
}

ItemSpec stretch(int w, int h, int nStretch, int nAnchor = WidgetListAnchor_Center)
{
    ItemSpec s;
    s.kind = Stretch;
    s.size = QSize(w, h);
    s.nStretch = nStretch;
    s.nAnchor = nAnchor;
    return s;
}

ItemSpec space(int nLength)
{
    ItemSpec s;
    s.kind = FixedSpace;
    s.nStretch = nLength;
    return s;
}

// Built from fixed() because a placeholder takes the same size and anchor; only the kind differs.
ItemSpec placeholder(int w, int h, int nAnchor = WidgetListAnchor_Center)
{
    ItemSpec s = fixed(w, h, nAnchor);
    s.kind = Placeholder;
    return s;
}

ItemSpec stretchSpace(int nStretch)
{
    ItemSpec s;
    s.kind = StretchSpace;
    s.nStretch = nStretch;
    return s;
}

} // namespace

// addColumn() and QFETCH carry these types through QVariant, which needs the declaration. The
// macro has to stand at global scope, outside the namespace that holds ItemSpec, and before the
// first use.
Q_DECLARE_METATYPE(QList<ItemSpec>)
Q_DECLARE_METATYPE(QList<QRect>)
Q_DECLARE_METATYPE(QMargins)
Q_DECLARE_METATYPE(Qt::Orientation)

class TestCWidgetList : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }
    // The last test loads a theme from a temporary directory that is gone afterwards, so the
    // shared resource is put back at the end.
    void cleanupTestCase() { WgTest::resetTheme(); }

    void geometry_data();
    void geometry();
    void resizeRelaysOut();
    void placeholderResizesAndRepaints();
    void hiddenChildrenTakeNoRoom();
    void flagKeepsRoomOfHiddenChild();
    void insertAndPop();
    void itemsDescribeThemselves();
    void addingTwiceMoves();
    void badWidgetsAreIgnored();
    void deletedChildLeaves();
    void foreignWidgetsBecomeChildren();
    void clearDeletesWidgets();
    void updateWidgetLength();
    void invalidateWidgetLength_measuresWhenNeeded();
    void sizeHints();
    void followsSizeHintOfUnsizedChild();
    void acrossFromHint_ignoresTheHeightTheOwnerHolds();
    void paintsNineGridBackground();
};

// Each row describes a list and the rectangles, as x, y, width and height, that its widgets and
// placeholders must get. Spaces are left out of the expected list; they show only in the positions
// of what follows them.
void TestCWidgetList::geometry_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("listSize");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("nSpacing");
    QTest::addColumn<QList<ItemSpec>>("items");
    QTest::addColumn<QList<QRect>>("expected");

    const Qt::Orientation h = Qt::Horizontal;
    const QSize row(200, 40);
    const QMargins none;

    // Centred across a height of 40: (40 - 20) / 2 = 10 and (40 - 10) / 2 = 15.
    QTest::newRow("fixed keep their length, centred")
        << h << row << none << 0 << QList<ItemSpec> { fixed(30, 20), fixed(50, 10) }
        << QList<QRect> { { 0, 10, 30, 20 }, { 30, 15, 50, 10 } };
    // The second widget starts at 30 + 10 + 5 = 45. Spacing is counted once between the two
    // widgets, not on each side of the space.
    QTest::newRow("spacing only between widgets, spaces exact")
        << h << row << none << 5 << QList<ItemSpec> { fixed(30, 20), space(10), fixed(50, 10) }
        << QList<QRect> { { 0, 10, 30, 20 }, { 45, 15, 50, 10 } };
    // The margins leave 40 - 4 - 6 = 30 pixels of height from y = 4. Start gives 4, End 4 + 30 -
    // 20 = 14, Center 4 + 5 = 9, and Fill takes all 30. The last item's anchor value 7 must come
    // out like Center.
    QTest::newRow("anchors inside margins")
        << h << row << QMargins(3, 4, 5, 6) << 0
        << QList<ItemSpec> { fixed(30, 20, WidgetListAnchor_Start),
                             fixed(30, 20, WidgetListAnchor_End),
                             fixed(30, 20, WidgetListAnchor_Center),
                             fixed(30, 20, WidgetListAnchor_Fill), fixed(30, 20, 7) }
        << QList<QRect> { { 3, 4, 30, 20 },
                          { 33, 14, 30, 20 },
                          { 63, 9, 30, 20 },
                          { 93, 4, 30, 30 },
                          { 123, 9, 30, 20 } };
    // The rest is 200 - 40 = 160, split 1 : 3 into 40 and 120. The width of 10 that the stretch
    // widgets came with plays no part.
    QTest::newRow("stretch shares the rest by factor")
        << h << row << none << 0
        << QList<ItemSpec> { fixed(40, 20), stretch(10, 20, 1), stretch(10, 20, 3) }
        << QList<QRect> { { 0, 10, 40, 20 }, { 40, 10, 40, 20 }, { 80, 10, 120, 20 } };
    // 200 - 10 - 20 = 170 is left, so the widget and the stretch space get 85 each and the fixed
    // widget starts at 10 + 85 + 85 = 180.
    QTest::newRow("stretch spaces take their share")
        << h << row << none << 0
        << QList<ItemSpec> { space(10), stretch(10, 20, 1), stretchSpace(1), fixed(20, 20) }
        << QList<QRect> { { 10, 10, 85, 20 }, { 180, 10, 20, 20 } };
    // The ends fall at 33.3, 66.7 and 100 and round to 33, 67 and 100, hence widths of 33, 34 and
    // 33. Rounding each width alone would give 99 and leave a gap.
    QTest::newRow("equal stretches round to the exact total")
        << h << QSize(100, 40) << none << 0
        << QList<ItemSpec> { stretch(0, 20, 1), stretch(0, 20, 1), stretch(0, 20, 1) }
        << QList<QRect> { { 0, 10, 33, 20 }, { 33, 10, 34, 20 }, { 67, 10, 33, 20 } };
    // An equal share would be 100. What the capped widget cannot take, 70, must go to the other
    // one, giving 170.
    ItemSpec capped = stretch(10, 20, 1);
    capped.maxSize = QSize(30, 1000);
    QTest::newRow("stretch keeps to its maximum")
        << h << row << none << 0 << QList<ItemSpec> { capped, stretch(10, 20, 1) }
        << QList<QRect> { { 0, 10, 30, 20 }, { 30, 10, 170, 20 } };
    // Only 50 pixels are left but the minimum is 80, so the row runs past its end to 230 and the
    // other stretch widget is left with width 0.
    ItemSpec floored = stretch(10, 20, 1);
    floored.minSize = QSize(80, 0);
    QTest::newRow("stretch keeps to its minimum, others get nothing")
        << h << row << none << 0 << QList<ItemSpec> { fixed(150, 20), floored, stretch(10, 20, 1) }
        << QList<QRect> { { 0, 10, 150, 20 }, { 150, 10, 80, 20 }, { 230, 10, 0, 20 } };
    // Together 240 pixels in a row of 200: the second widget runs over the end instead of both
    // being squeezed.
    QTest::newRow("too long: fixed items keep their length")
        << h << row << none << 0 << QList<ItemSpec> { fixed(120, 20), fixed(120, 20) }
        << QList<QRect> { { 0, 10, 120, 20 }, { 120, 10, 120, 20 } };
    // Only the size across is cut to the row, 60 down to 40; the length along the row stays 30.
    QTest::newRow("taller than the row: clamped")
        << h << row << none << 0 << QList<ItemSpec> { fixed(30, 60) }
        << QList<QRect> { { 0, 0, 30, 40 } };
    // The size from fixed() is replaced two lines on. The odd height tests the rounding of the
    // centring: (40 - 25) / 2 gives 7.
    ItemSpec pinned = fixed(10, 10);
    pinned.bFixedSize = true;
    pinned.size = QSize(25, 25);
    QTest::newRow("fixed-size widget")
        << h << row << none << 0 << QList<ItemSpec> { pinned } << QList<QRect> { { 0, 7, 25, 25 } };
    // A placeholder is laid out as a fixed widget of its size would be.
    QTest::newRow("placeholder spaced and anchored as a widget")
        << h << row << QMargins(2, 0, 2, 0) << 4
        << QList<ItemSpec> { placeholder(30, 16), stretch(10, 20, 1),
                             placeholder(12, 60, WidgetListAnchor_Start) }
        << QList<QRect> { { 2, 12, 30, 16 }, { 36, 10, 146, 20 }, { 186, 0, 12, 40 } };
    // No spacing follows the leading space, so the placeholder starts at 10 and the widget at 10 +
    // 20 + 5 = 35.
    QTest::newRow("placeholder after a space, before a fixed widget")
        << h << row << none << 5
        << QList<ItemSpec> { space(10), placeholder(20, 10), fixed(30, 20) }
        << QList<QRect> { { 10, 15, 20, 10 }, { 35, 10, 30, 20 } };
    // The margins leave 90 by 190. Fixed heights take 80 and three spacings 12, so the stretch
    // widget gets 98. Anchors now act on x: Center gives 5 + (90 - 40) / 2 = 30 and End 5 + 90 -
    // 40 = 55.
    QTest::newRow("column") << Qt::Vertical << QSize(100, 200) << QMargins(5, 5, 5, 5) << 4
                            << QList<ItemSpec> { fixed(40, 30, WidgetListAnchor_Start),
                                                 fixed(40, 30),
                                                 stretch(40, 10, 1, WidgetListAnchor_Fill),
                                                 fixed(40, 20, WidgetListAnchor_End) }
                            << QList<QRect> { { 5, 5, 40, 30 },
                                              { 30, 39, 40, 30 },
                                              { 5, 73, 90, 98 },
                                              { 55, 175, 40, 20 } };
}

// Builds the list a row describes, then compares both the widgets' real geometry and what the list
// reports for each item. widgets, laidOut and expected run in step, one entry per widget or
// placeholder, while spaces are skipped in all three.
void TestCWidgetList::geometry()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, listSize);
    QFETCH(QMargins, margins);
    QFETCH(int, nSpacing);
    QFETCH(QList<ItemSpec>, items);
    QFETCH(QList<QRect>, expected);

    CWidgetList list(orientation);
    list.resize(listSize);
    list.setMargin(margins.left(), margins.top(), margins.right(), margins.bottom());
    list.setSpacing(nSpacing);
    QList<QWidget *> widgets;
    // Index in the list of each widget or placeholder, in order.
    QList<int> laidOut;
    for (const ItemSpec &entry : items) {
        if (entry.kind == Placeholder) {
            // Taken before the item is added: as it goes to the end, the old count is its index.
            laidOut << list.count();
            list.insertFixedPlaceholder(list.count(), entry.size, entry.nAnchor);
            // A null entry keeps the three lists in step and marks the item as a placeholder for
            // the checks below.
            widgets << nullptr;
            continue;
        }
        if (entry.kind == FixedSpace) {
            list.addFixedSpace(entry.nStretch);
            continue;
        }
        if (entry.kind == StretchSpace) {
            list.addStretchSpace(entry.nStretch);
            continue;
        }
        auto *pWidget = new QWidget(&list);
        if (entry.bFixedSize)
            pWidget->setFixedSize(entry.size);
        else
            pWidget->resize(entry.size);
        if (entry.minSize.isValid())
            pWidget->setMinimumSize(entry.minSize);
        if (entry.maxSize.isValid())
            pWidget->setMaximumSize(entry.maxSize);
        laidOut << list.count();
        if (entry.kind == Fixed)
            list.addFixedWidget(pWidget, entry.nAnchor);
        else
            list.addStretchWidget(pWidget, entry.nStretch, entry.nAnchor);
        widgets << pWidget;
    }
    QCOMPARE(list.count(), items.size());
    // Must come before the loop, which indexes expected by the position in widgets.
    QCOMPARE(widgets.size(), expected.size());
    for (int i = 0; i < widgets.size(); ++i) {
        if (widgets[i])
            QCOMPARE(widgets[i]->geometry(), expected[i]);
        QCOMPARE(list.itemGeometry(laidOut[i]), expected[i]);
        QCOMPARE(list.getItem(laidOut[i])->isPlaceholder(), !widgets[i]);
        QVERIFY(!list.getItem(laidOut[i])->isSpace());
    }
}

void TestCWidgetList::resizeRelaysOut()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(100, 30);
    auto *pFixed = new QWidget(&list);
    pFixed->resize(20, 10);
    auto *pStretch = new QWidget(&list);
    list.addFixedWidget(pFixed);
    list.addStretchWidget(pStretch, 1, WidgetListAnchor_Fill);
    // The layout is already done although the list was never shown.
    QCOMPARE(pStretch->geometry(), QRect(20, 0, 80, 30));
    // Qt holds back the resize event of a hidden widget until it is shown, so the list is shown
    // first and the next resize lays out at once.
    list.show();
    list.resize(300, 50);
    QCOMPARE(pFixed->geometry(), QRect(0, 20, 20, 10));
    QCOMPARE(pStretch->geometry(), QRect(20, 0, 280, 50));
}

namespace {

// Keeps the region of every paint event it gets.
class CPaintRecordingList : public CWidgetList
{
public:
    CPaintRecordingList()
        : CWidgetList(Qt::Horizontal)
    {
    }
    // Adds up all painted areas until the test empties it, so it can tell the paints of one change
    // from earlier ones.
    QRegion m_painted;

protected:
    void paintEvent(QPaintEvent *pEvent) override
    {
        m_painted += pEvent->region();
        CWidgetList::paintEvent(pEvent);
    }
};

} // namespace

void TestCWidgetList::placeholderResizesAndRepaints()
{
    CPaintRecordingList list;
    list.resize(200, 40);
    list.setSpacing(4);
    list.insertFixedPlaceholder(0, QSize(30, 50));
    auto *pEdit = new QWidget(&list);
    pEdit->resize(10, 10);
    list.addStretchWidget(pEdit, 1, WidgetListAnchor_Fill);
    // Along and across, the placeholder counts as a widget of its size.
    QCOMPARE(list.sizeHint(), QSize(44, 50));
    // The stretch widget counts with its width of 10 in the hint, 30 + 4 + 10 = 44, but with its
    // minimum of 0 here, 30 + 4 = 34. The height of 50 is not cut to the list's present 40.
    QCOMPARE(list.minimumSizeHint(), QSize(34, 50));
    QCOMPARE(list.getItem(0)->length(), 30);

    list.setPlaceholderSize(0, QSize(50, 20));
    // The new length moves the neighbour too: it starts at 50 + 4 = 54 and keeps 200 - 54 = 146.
    QCOMPARE(list.itemGeometry(0), QRect(0, 10, 50, 20));
    QCOMPARE(pEdit->geometry(), QRect(54, 0, 146, 40));
    // Only placeholders take a placeholder size.
    list.setPlaceholderSize(1, QSize(5, 5));
    QCOMPARE(pEdit->geometry(), QRect(54, 0, 146, 40));
    // An index past the end gives a default rectangle.
    QCOMPARE(list.itemGeometry(5), QRect());

    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The first full paint has to be over before the record is emptied; arriving later, it would
    // cover the area checked below and prove nothing.
    QTRY_VERIFY(!list.m_painted.isEmpty());
    list.m_painted = QRegion();
    // Something inserted before it moves the placeholder: its old and its
    // new place are painted again.
    auto *pFront = new QWidget(&list);
    pFront->resize(20, 20);
    // The list is already on screen, and Qt keeps a child created after that invisible until it is
    // shown.
    pFront->show();
    list.insertFixedWidget(0, pFront);
    QCOMPARE(list.itemGeometry(1), QRect(24, 10, 50, 20));
    // The placeholder moved from x 0..50 to 24..74, so both places together span 74 pixels at y
    // 10..30. The difference becomes empty once all of that has been painted.
    QTRY_VERIFY((QRegion(0, 10, 74, 20) - list.m_painted).isEmpty());

    // Popped, it leaves no widget and no room.
    QCOMPARE(list.popWidgetAt(1), static_cast<QWidget *>(nullptr));
    QCOMPARE(list.count(), 2);
    // The front widget's 20 and one spacing of 4 remain before it, which leaves 200 - 24 = 176.
    QCOMPARE(pEdit->geometry(), QRect(24, 0, 176, 40));
}

void TestCWidgetList::hiddenChildrenTakeNoRoom()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(200, 30);
    list.setSpacing(5);
    QList<QWidget *> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << new QWidget(&list);
        widgets.last()->resize(30, 30);
        list.addFixedWidget(widgets.last());
    }
    // Two widgets of 30 and two spacings of 5 lie before the third.
    QCOMPARE(widgets[2]->x(), 70);

    // Hidden directly: neither its length nor its spacing remains.
    widgets[1]->hide();
    // The list gets no call here; it has to notice the hiding by itself. One widget and one
    // spacing remain before the third, 30 + 5.
    QCOMPARE(widgets[2]->x(), 35);
    QCOMPARE(list.sizeHint().width(), 65);
    widgets[1]->show();
    QCOMPARE(widgets[2]->x(), 70);

    list.setWidgetVisible(widgets[0], false);
    QVERIFY(widgets[0]->isHidden());
    QCOMPARE(widgets[1]->x(), 0);
    QCOMPARE(widgets[2]->x(), 35);
    list.setWidgetVisible(widgets[0], true);
    QCOMPARE(widgets[2]->x(), 70);
}

void TestCWidgetList::flagKeepsRoomOfHiddenChild()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(200, 30);
    auto *pKept = new QWidget(&list);
    pKept->resize(30, 30);
    auto *pNext = new QWidget(&list);
    pNext->resize(30, 30);
    // The last argument keeps the room of a hidden widget. Without it the next widget would move
    // up to 0.
    list.addFixedWidget(pKept, WidgetListAnchor_Center, true);
    list.addFixedWidget(pNext);
    pKept->hide();
    QCOMPARE(pNext->x(), 30);
}

void TestCWidgetList::insertAndPop()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(300, 30);
    auto make = [&](int w) {
        auto *p = new QWidget(&list);
        p->resize(w, 20);
        return p;
    };
    QWidget *pA = make(10);
    QWidget *pB = make(20);
    QWidget *pC = make(30);
    QWidget *pD = make(40);
    list.addFixedWidget(pA);
    list.addFixedWidget(pB);
    list.insertFixedWidget(0, pC); // C A B
    list.insertFixedWidget(99, pD); // clamped: C A B D
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.widgetAt(0), pC);
    QCOMPARE(list.widgetAt(3), pD);
    QCOMPARE(pA->x(), 30);
    // C, A and B lie before it: 30 + 10 + 20 = 60.
    QCOMPARE(pD->x(), 60);

    QCOMPARE(list.popWidgetAt(1), pA); // C B D
    QCOMPARE(list.count(), 3);
    // Popping takes the widget out of the layout only. It stays a child of the list and is deleted
    // with it unless the caller gives it another parent.
    QCOMPARE(pA->parentWidget(), &list);
    QCOMPARE(pB->x(), 30);
    QCOMPARE(list.popWidgetAt(7), nullptr);
    QCOMPARE(list.popWidgetAt(-1), nullptr);

    // The result is the index the widget had, or -1 when it is not an item. So pA, popped earlier,
    // gives -1 although it is still a child.
    QCOMPARE(list.removeWidget(pB), 1); // C D
    QCOMPARE(list.removeWidget(pB), -1);
    QCOMPARE(list.removeWidget(pA), -1);
    QCOMPARE(pD->x(), 30);

    list.addFixedSpace(5);
    list.addFixedWidget(pA);
    // Only widgets come back, in list order; the space is dropped. The extra parentheses keep the
    // macro from splitting its arguments at the commas.
    QCOMPARE(list.popAll(), (QVector<QWidget *> { pC, pD, pA }));
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.widgetAt(0), nullptr);
}

void TestCWidgetList::itemsDescribeThemselves()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(200, 30);
    auto *pFixed = new QWidget(&list);
    pFixed->resize(25, 10);
    auto *pStretch = new QWidget(&list);
    list.addFixedWidget(pFixed, WidgetListAnchor_End, true);
    list.addFixedSpace(15);
    list.addStretchWidget(pStretch, 2, WidgetListAnchor_Fill);
    list.addStretchSpace(3);

    const CWidgetListItem *pItem = list.getItem(0);
    QVERIFY(pItem);
    QCOMPARE(pItem->widget(), pFixed);
    // This tells how the item was added, not whether the widget has a fixed size: pFixed was
    // merely resized.
    QVERIFY(pItem->isFixedSize());
    QVERIFY(!pItem->isSpace());
    QCOMPARE(pItem->length(), 25);
    QCOMPARE(pItem->anchor(), int(WidgetListAnchor_End));
    QVERIFY(pItem->flag());

    QVERIFY(list.getItem(1)->isSpace());
    QCOMPARE(list.getItem(1)->length(), 15);
    QCOMPARE(list.widgetAt(1), nullptr);

    // Stretch items report what the last layout gave them: 160 by 2 : 3.
    QVERIFY(!list.isFixedSize(2));
    QCOMPARE(list.getItem(2)->stretch(), 2);
    // What is left is 200 - 25 - 15 = 160, of which two fifths are 64 and three fifths 96.
    QCOMPARE(list.getItem(2)->length(), 64);
    QCOMPARE(list.getItem(3)->length(), 96);
    QVERIFY(!list.isFixedSize(3));

    QCOMPARE(list.getItem(4), nullptr);
    QCOMPARE(list.getItem(-1), nullptr);
    // An index out of range answers false, just as a stretch item does, so false alone does not
    // prove that there is an item.
    QVERIFY(!list.isFixedSize(4));
}

void TestCWidgetList::addingTwiceMoves()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(200, 30);
    auto *pA = new QWidget(&list);
    auto *pB = new QWidget(&list);
    pA->resize(10, 10);
    pB->resize(20, 10);
    list.addFixedWidget(pA);
    list.addFixedWidget(pB);
    // Adding a widget that is already an item moves it to the end instead of giving it a second
    // entry, so B now comes first and A starts after its 20 pixels.
    list.addFixedWidget(pA);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.widgetAt(0), pB);
    QCOMPARE(list.widgetAt(1), pA);
    QCOMPARE(pA->x(), 20);
}

void TestCWidgetList::badWidgetsAreIgnored()
{
    QWidget top;
    auto *pList = new CWidgetList(Qt::Vertical, &top);
    pList->addFixedWidget(nullptr);
    pList->addStretchWidget(nullptr, 1);
    pList->insertFixedWidget(0, nullptr);
    // A list cannot hold itself, nor its own parent on the next line: adding makes the widget a
    // child, which would close a loop in the parent chain.
    pList->addFixedWidget(pList);
    pList->addFixedWidget(&top);
    QCOMPARE(pList->count(), 0);
    QCOMPARE(pList->parentWidget(), &top);
    pList->setWidgetVisible(nullptr, false);
    pList->updateWidgetLength(nullptr);
    QCOMPARE(pList->removeWidget(nullptr), -1);
}

void TestCWidgetList::deletedChildLeaves()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(200, 30);
    auto *pA = new QWidget(&list);
    auto *pB = new QWidget(&list);
    pA->resize(40, 10);
    pB->resize(20, 10);
    list.addFixedWidget(pA);
    list.addFixedWidget(pB);
    // Deleted without telling the list, which must drop the item and close the gap of 40 on its
    // own.
    delete pA;
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.widgetAt(0), pB);
    QCOMPARE(pB->x(), 0);
}

void TestCWidgetList::foreignWidgetsBecomeChildren()
{
    QWidget top;
    auto *pFirst = new CWidgetList(Qt::Horizontal, &top);
    auto *pSecond = new CWidgetList(Qt::Horizontal, &top);
    pFirst->resize(200, 30);
    pSecond->resize(200, 30);
    top.show();

    auto *pLoose = new QWidget;
    pLoose->resize(30, 10);
    pFirst->addFixedWidget(pLoose);
    QCOMPARE(pLoose->parentWidget(), pFirst);
    // Qt hides a widget when its parent changes, so the list has to show it again after taking it
    // over.
    QVERIFY(pLoose->isVisible());

    // Moving it to another list takes it out of the first one.
    pSecond->addFixedWidget(pLoose);
    QCOMPARE(pLoose->parentWidget(), pSecond);
    QCOMPARE(pFirst->count(), 0);
    QCOMPARE(pSecond->count(), 1);
    QVERIFY(pLoose->isVisible());

    // A widget its owner hid stays hidden.
    auto *pHidden = new QWidget(&top);
    // An explicit hide() is the owner's decision, and being taken over by the list must not undo
    // it.
    pHidden->hide();
    pFirst->addFixedWidget(pHidden);
    QVERIFY(pHidden->isHidden());
}

void TestCWidgetList::clearDeletesWidgets()
{
    CWidgetList list(Qt::Horizontal);
    QPointer<QWidget> pA = new QWidget(&list);
    QPointer<QWidget> pB = new QWidget(&list);
    list.addFixedWidget(pA);
    list.addFixedSpace(4);
    list.addStretchWidget(pB, 1);
    list.clear();
    QCOMPARE(list.count(), 0);
    // clear() hides the widgets at once but deletes them later, so they still exist at this point.
    QVERIFY(pA->isHidden());
    // No event loop runs here, and Qt delivers deferred deletes only when they are asked for by
    // type like this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pA.isNull());
    QVERIFY(pB.isNull());
}

void TestCWidgetList::updateWidgetLength()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(200, 40);
    auto *pA = new QWidget(&list);
    auto *pB = new QWidget(&list);
    auto *pC = new QWidget(&list);
    for (QWidget *p : { pA, pB, pC }) {
        p->resize(20, 20);
        list.addFixedWidget(p);
    }
    // A size set from outside becomes the item's new size when the list measures it: A is centred
    // at (40 - 30) / 2 = 5 and C moves to 50 + 20 = 70.
    pA->resize(50, 30);
    list.updateWidgetLength(pA);
    QCOMPARE(pA->geometry(), QRect(0, 5, 50, 30));
    QCOMPARE(pC->x(), 70);
    pB->resize(35, 20);
    // Without an argument the call measures all items again, so C moves to 50 + 35 = 85.
    list.updateWidgetLength();
    QCOMPARE(pC->x(), 85);
    // Any later layout keeps a size the caller gave, re-measured or not.
    pC->resize(15, 40);
    list.reset();
    QCOMPARE(pC->geometry(), QRect(85, 0, 15, 40));

    // The list's own squeeze is not mistaken for a new size.
    list.resize(200, 10);
    list.reset();
    QCOMPARE(pA->height(), 10);
    // Measured while A is squeezed to a height of 10. If that height were taken for A's own, the
    // check of 30 after the list has grown again would fail.
    list.updateWidgetLength();
    list.resize(200, 40);
    // Needed because the list is not shown, so its resize event has not arrived yet.
    list.reset();
    QCOMPARE(pA->height(), 30);
}

void TestCWidgetList::invalidateWidgetLength_measuresWhenNeeded()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(400, 30);
    auto *pText = new CSimpleTextWidget(QStringLiteral("600519"), &list);
    auto *pAfter = new QWidget(&list);
    pAfter->resize(10, 10);
    list.addFixedWidget(pText);
    list.addFixedWidget(pAfter);
    const int nShort = pText->sizeHint().width();
    // The text widget was never given a size, so its length is its size hint.
    QCOMPARE(pAfter->x(), nShort);

    // Not shown: the list's hint and the item's length follow at once, the
    // children's places at the next layout.
    pText->setText(QStringLiteral("600519 Kweichow Moutai"));
    const int nLong = pText->sizeHint().width();
    QVERIFY(nLong > nShort);
    list.invalidateWidgetLength(pText);
    QCOMPARE(list.getItem(0)->length(), nLong);
    QCOMPARE(list.sizeHint().width(), nLong + 10);
    // Brings the pending layout about by hand; until then the children keep their old places.
    list.reset();
    QCOMPARE(pText->width(), nLong);
    QCOMPARE(pAfter->x(), nLong);

    pText->setText(QStringLiteral("600519"));
    list.invalidateWidgetLength(pText);
    // Here show() alone must catch up on the layout that was invalidated while hidden.
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(pAfter->x(), nShort);

    // Shown: laid out without a further call.
    pText->setText(QStringLiteral("600519 Kweichow Moutai"));
    list.invalidateWidgetLength(pText);
    // The layout comes through the event loop, not inside the call, so the test has to wait for
    // it.
    QTRY_COMPARE(pAfter->x(), nLong);
    // Null and the list itself are not items; both calls must simply return.
    list.invalidateWidgetLength(nullptr);
    list.invalidateWidgetLength(&list);
}

void TestCWidgetList::sizeHints()
{
    CWidgetList list(Qt::Horizontal);
    list.setMargin(2, 3, 4, 5);
    list.setSpacing(6);
    auto *pFixed = new QWidget(&list);
    pFixed->resize(30, 20);
    auto *pStretch = new QWidget(&list);
    pStretch->resize(50, 12);
    pStretch->setMinimumWidth(10);
    auto *pHidden = new QWidget(&list);
    pHidden->resize(100, 100);
    list.addFixedWidget(pFixed);
    list.addFixedSpace(7);
    list.addStretchWidget(pStretch, 1);
    list.addFixedWidget(pHidden);
    pHidden->hide();
    // The hidden widget adds neither its 100 nor a spacing. The one spacing of 6 lies between the
    // two widgets, next to the space of 7, which gives 99 by 28.
    QCOMPARE(list.sizeHint(), QSize(2 + 30 + 7 + 6 + 50 + 4, 3 + 20 + 5));
    // The stretch widget now counts with its minimum width of 10 instead of 50, while the fixed
    // one keeps its 30.
    QCOMPARE(list.minimumSizeHint(), QSize(2 + 30 + 7 + 6 + 10 + 4, 3 + 20 + 5));

    CWidgetList empty(Qt::Vertical);
    empty.setMargin(1, 2, 3, 4);
    // With no items only the margins are left: 1 + 3 across and 2 + 4 down.
    QCOMPARE(empty.sizeHint(), QSize(4, 6));
}

void TestCWidgetList::followsSizeHintOfUnsizedChild()
{
    CWidgetList list(Qt::Horizontal);
    list.resize(400, 30);
    auto *pText = new CSimpleTextWidget(QStringLiteral("600519"), &list);
    auto *pAfter = new QWidget(&list);
    pAfter->resize(10, 10);
    list.addFixedWidget(pText);
    list.addFixedWidget(pAfter);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(pText->width(), pText->sizeHint().width());
    const int nBefore = pAfter->x();

    pText->setText(QStringLiteral("600519 Kweichow Moutai"));
    // Unlike the invalidateWidgetLength() test, no call is made on the list: the changed size hint
    // of a child without a size of its own is enough, after a turn of the event loop.
    QTRY_COMPARE(pAfter->x(), pText->sizeHint().width());
    QVERIFY(pAfter->x() > nBefore);
}

void TestCWidgetList::acrossFromHint_ignoresTheHeightTheOwnerHolds()
{
    // An owner that holds a child as high as the list (a cell's edit): with
    // the flag the list asks for the child's own height, not the held one.
    CWidgetList list(Qt::Horizontal);
    auto *pEdit = new QLineEdit(&list);
    list.addStretchWidget(pEdit);
    // Sets minimum and maximum height alike, while the edit's own size hint stays as it was. The
    // difference of 12 shows which of the two the list used.
    pEdit->setFixedHeight(pEdit->sizeHint().height() + 12);
    QCOMPARE(list.sizeHint().height(), pEdit->sizeHint().height() + 12);
    list.setAcrossFromHint(pEdit, true);
    QCOMPARE(list.sizeHint().height(), pEdit->sizeHint().height());
    // The flag can be taken back, and the held height counts again.
    list.setAcrossFromHint(pEdit, false);
    QCOMPARE(list.sizeHint().height(), pEdit->sizeHint().height() + 12);
}

void TestCWidgetList::paintsNineGridBackground()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile svg(dir.filePath("frame.svg"));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    // A red square with a white middle from 3 to 17, so its border is as wide as the slices given
    // to the list. Crisp edges avoid blended pixels, which the exact comparisons below could not
    // match.
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20' "
              "shape-rendering='crispEdges'><rect width='20' height='20' fill='#ff0000'/>"
              "<rect x='3' y='3' width='14' height='14' fill='#ffffff'/></svg>");
    svg.close();
    QFile theme(dir.filePath("theme.json"));
    QVERIFY(theme.open(QIODevice::WriteOnly));
    theme.write(R"({"name": "listbg", "images": {"frame": "frame.svg"}})");
    // Closing writes the data out before the theme is loaded from the file.
    theme.close();
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(theme.fileName()));

    CWidgetList list(Qt::Horizontal, QStringLiteral("frame"), 3, 3, 3, 3);
    list.resize(120, 40);
    QVERIFY(list.hasBackground());
    // The four 3s cut the background image into its grid; they must not turn into layout margins.
    QCOMPARE(list.margin(), QMargins());
    QImage img(list.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    // Without the window background flag, the transparent image receives only what the list and
    // its children paint.
    list.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(img.pixel(2, 20), 0xffff0000u);
    // Tells a nine-part grid from plain scaling: stretched from 20 to 120, the border would be 18
    // pixels wide and this pixel still red.
    QCOMPARE(img.pixel(3, 20), 0xffffffffu);
    // The right border covers x 117 to 119 and the bottom one y 37 to 39, so this is the inner
    // corner of the frame and (116, 36) the last white pixel.
    QCOMPARE(img.pixel(117, 37), 0xffff0000u);
    QCOMPARE(img.pixel(116, 36), 0xffffffffu);
}

QTEST_MAIN(TestCWidgetList)
#include "tst_cwidgetlist.moc"
