/*
 * Checks that the scroll area works with the library's own scroll bars and keeps their records to
 * itself. The Fixture puts a list higher than the area into it, under an owner that records every
 * event reaching it, so a case can scroll and then see what got through.
 */
#include <QWheelEvent>
#include <QtTest>

#include "CoreWidgets/CScrollArea.h"
#include "CoreWidgets/CScrollBar.h"
#include "common/TestCommon.h"

using Wg::CScrollArea;

class tst_CScrollArea : public QObject
{
    Q_OBJECT

private:
    struct Fixture
    {
        WgTest::CRecordingWidget owner;
        CScrollArea *pArea;
        QWidget *pList;
        Fixture()
        {
            owner.resize(200, 200);
            pArea = new CScrollArea(&owner);
            pArea->setGeometry(1, 10, 198, 189);
            // Created without a parent, since setWidget() takes the list over.
            pList = new QWidget;
            pList->resize(190, 600);
            pArea->setWidget(pList);
            owner.show();
        }
    };

private slots:
    void init() { WgTest::resetTheme(); }

    void barsAreTheLibrarysScrollBars()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        QCOMPARE(f.pArea->verticalScrollBar(), f.pArea->verticalBar());
        QCOMPARE(f.pArea->horizontalScrollBar(), f.pArea->horizontalBar());
        QCOMPARE(f.pArea->verticalBar()->getID(), 0);
        QCOMPARE(f.pArea->horizontalBar()->getID(), 1);
        QCOMPARE(f.pArea->frameShape(), QFrame::NoFrame);
        QVERIFY(!f.pList->autoFillBackground());
        // 600 pixels of content in a viewport of 189: the rest is the range.
        QCOMPARE(f.pArea->verticalBar()->maximum(), 600 - f.pArea->viewport()->height());
        QVERIFY(f.pArea->verticalBar()->isVisible());
    }

    void wheelScrollsTheContent()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        const QPoint pos(50, 50);
        // An angle of -120 is one notch downwards. The event goes to the viewport, where the wheel
        // arrives when the pointer is over the content.
        QWheelEvent wheel(pos, f.pArea->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.pArea->viewport(), &wheel);
        QVERIFY(f.pArea->verticalBar()->value() > 0);
        // Scrolling down by some value moves the list up by the same number of pixels.
        QCOMPARE(f.pList->y(), -f.pArea->verticalBar()->value());
    }

    void ownBarRecordsStayInside()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        f.owner.clear();
        f.pArea->verticalBar()->setValue(100);
        // Scrolls back to the top, so the bar has changed twice, to 100 and away from it, and the
        // owner must have heard of neither.
        f.pArea->ensureVisible(0, 0);
        QCOMPARE(f.owner.count(Wg::CScrollBar::Event_ValueChanged), 0);

        // Records of the content still climb past the area.
        struct CSender : public Wg::CBaseWidget
        {
            using CBaseWidget::CBaseWidget;
            void send() { deliverEvent(Wg::CScrollBar::Event_ValueChanged, 9, 1); }
        };
        // Uses the same event id as the bars but sits inside the list, so the area has to tell
        // records apart by their sender and not by their number alone.
        auto *pSender = new CSender(QStringLiteral("sender"), false, f.pList);
        pSender->send();
        QCOMPARE(f.owner.count(Wg::CScrollBar::Event_ValueChanged), 1);
        QCOMPARE(f.owner.records.last().nParam1, 9);
    }
};

QTEST_MAIN(tst_CScrollArea)
#include "tst_cscrollarea.moc"
