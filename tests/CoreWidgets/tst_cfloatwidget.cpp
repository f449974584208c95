/*
 * Checks a frameless floating window that shows one content widget, either as a pop-up or, with
 * the flag set, as a tool window. The fixture builds a visible owner with an anchor edit and a
 * hidden float. The tests then place the float with showAt or showBelow and compare positions on
 * the screen. Closing differs by kind: the pop-up goes on an outside click, the tool window when
 * another window becomes active, and both on Escape. Records sent by the content must still climb
 * through the float to the owner.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "CoreWidgets/CFloatWidget.h"
#include "common/TestCommon.h"

using Wg::CFloatWidget;

class tst_CFloatWidget : public QObject
{
    Q_OBJECT

private:
    // An owner window with an edit; the pop-up is the owner's child.
    struct Fixture
    {
        // The edit and the float are children of this member, so they are deleted with the
        // fixture.
        WgTest::CRecordingWidget owner;
        QLineEdit *pEdit;
        CFloatWidget *pFloat;
        QLineEdit *pInner;
        explicit Fixture(bool bFlag)
        {
            owner.setGeometry(100, 100, 400, 300);
            pEdit = new QLineEdit(&owner);
            pEdit->setGeometry(20, 20, 150, 24);
            pFloat = new CFloatWidget(bFlag, &owner);
            pInner = new QLineEdit;
            // The fixed size makes the float's size predictable: 120 by 24 plus the border on each
            // side.
            pInner->setFixedSize(120, 24);
            pFloat->setContentWidget(pInner);
            owner.show();
        }
    };

private slots:
    void init() { WgTest::resetTheme(); }

    void isAFramelessWindowOfItsKind_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("windowType");
        QTest::newRow("false: pop-up") << false << int(Qt::Popup);
        QTest::newRow("true: tool window") << true << int(Qt::Tool);
    }
    void isAFramelessWindowOfItsKind()
    {
        QFETCH(bool, flag);
        QFETCH(int, windowType);
        Fixture f(flag);
        QCOMPARE(f.pFloat->flag(), flag);
        QCOMPARE(int(f.pFloat->windowType()), windowType);
        QVERIFY(f.pFloat->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!f.pFloat->isTitleBarVisible());
        // The owner is already shown, but a child that is a window of its own does not appear
        // along with it.
        QVERIFY(!f.pFloat->isVisible());
    }

    void showAtPlacesContentInsideBorder()
    {
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        f.pFloat->showAt(QPoint(150, 160));
        QVERIFY(QTest::qWaitForWindowExposed(f.pFloat));
        QCOMPARE(f.pFloat->pos(), QPoint(150, 160));
        const int b = f.pFloat->borderMargin();
        // Without a title bar the top inset is the plain border, the same as at the left.
        QCOMPARE(f.pInner->geometry(), QRect(b, b, 120, 24));
        QCOMPARE(f.pFloat->size(), QSize(120 + 2 * b, 24 + 2 * b));
        f.pFloat->hide();
    }

    void showAtStaysOnScreen()
    {
        Fixture f(false);
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // Only about 10 pixels are left to the right and below this point, while the content alone
        // needs 120 by 24. The float has to be shifted to fit.
        f.pFloat->showAt(avail.bottomRight() - QPoint(10, 10));
        QVERIFY(avail.contains(f.pFloat->frameGeometry()));
        f.pFloat->hide();
    }

    void showBelowOpensUnderOrAboveTheAnchor()
    {
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        f.pFloat->showBelow(f.pEdit);
        const QPoint below = f.pEdit->mapToGlobal(QPoint(0, f.pEdit->height()));
        QCOMPARE(f.pFloat->pos(), below);
        f.pFloat->hide();

        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // The edit sits 20 pixels down in the owner, so its top comes to 30 pixels or less above
        // the screen's bottom edge. Its own 24 pixels leave about 6 below, too few for the float,
        // which must open above.
        f.owner.move(f.owner.x(), avail.bottom() - 50);
        // The window system may move the owner later, and showBelow must measure the new place.
        QTRY_VERIFY(f.pEdit->mapToGlobal(QPoint(0, 0)).y() > avail.bottom() - 40);
        f.pFloat->showBelow(f.pEdit, Qt::AlignRight);
        const QPoint topRight = f.pEdit->mapToGlobal(QPoint(f.pEdit->width(), 0));
        // QRect::bottom() and right() name the last pixel inside, so adding 1 gives the edge that
        // touches the anchor.
        QCOMPARE(f.pFloat->geometry().bottom() + 1, topRight.y());
        QCOMPARE(f.pFloat->geometry().right() + 1, topRight.x());
        f.pFloat->hide();
    }

    void popupClosesOnOutsideClickOnly()
    {
        Fixture f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        QSignalSpy hidden(f.pFloat, &CFloatWidget::sigHidden);
        f.pFloat->showAt(f.owner.mapToGlobal(QPoint(200, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(f.pFloat));
        QCOMPARE(QApplication::activePopupWidget(), f.pFloat);

        // A click on the pop-up's own face keeps it.
        QTest::mouseClick(f.pFloat->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QVERIFY(f.pFloat->isVisible());
        QCOMPARE(hidden.count(), 0);

        // A click on the owner, outside the pop-up, closes it.
        QTest::mouseClick(f.owner.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 250));
        QTRY_VERIFY(!f.pFloat->isVisible());
        // One closing gives one signal.
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!f.pFloat->isInShow());
    }

    void escapeCloses_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::newRow("pop-up") << false;
        QTest::newRow("tool window") << true;
    }
    void escapeCloses()
    {
        QFETCH(bool, flag);
        Fixture f(flag);
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        f.pFloat->showAt(f.owner.mapToGlobal(QPoint(200, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(f.pFloat));
        // The key is sent to the content rather than to the float, so closing must also work from
        // a focused child.
        f.pInner->setFocus();
        QTest::keyClick(f.pInner, Qt::Key_Escape);
        QVERIFY(!f.pFloat->isVisible());
    }

    void toolWindowHidesWhenAnotherWindowTakesFocus()
    {
        Fixture f(true);
        // The owner must be active first, or the later change of activation would not be a real
        // one.
        QVERIFY(QTest::qWaitForWindowActive(&f.owner));
        QSignalSpy hidden(f.pFloat, &CFloatWidget::sigHidden);
        f.pFloat->showAt(f.owner.mapToGlobal(QPoint(200, 100)));
        QVERIFY(QTest::qWaitForWindowActive(f.pFloat));
        // Lets late activation events arrive, which the window has to outlast.
        QTest::qWait(50);
        QVERIFY(f.pFloat->isVisible());

        // Activating the owner takes the activation from the tool window, which is its cue to
        // hide.
        f.owner.activateWindow();
        QTRY_VERIFY(!f.pFloat->isVisible());
        QCOMPARE(hidden.count(), 1);
    }

    void toolWindowSurvivesItsOwnActivation()
    {
        // Shown but not yet active: the first deactivation notice must not
        // close it before the user saw it.
        Fixture f(true);
        QVERIFY(QTest::qWaitForWindowActive(&f.owner));
        f.pFloat->showAt(f.owner.mapToGlobal(QPoint(200, 100)));
        QVERIFY(QTest::qWaitForWindowActive(f.pFloat));
        f.pInner->setFocus();
        QTest::keyClicks(f.pInner, QStringLiteral("12"));
        QVERIFY(f.pFloat->isVisible());
        QCOMPARE(f.pInner->text(), QStringLiteral("12"));
        f.pFloat->hide();
    }

    void recordsClimbToTheOwner()
    {
        Fixture f(false);
        struct CSender : public Wg::CBaseWidget
        {
            using CBaseWidget::CBaseWidget;
            // The first argument is the record's id, the second arrives as nParam1.
            void send() { deliverEvent(5, 7, 0); }
        };
        auto *pSender = new CSender(QStringLiteral("sender"), false, nullptr);
        f.pFloat->setContentWidget(pSender);
        // The float was never shown: delivery follows the parent chain, not visibility, and
        // crosses the window border to the owner.
        pSender->send();
        QCOMPARE(f.owner.count(5), 1);
        QCOMPARE(f.owner.recordsOf(5).first().nParam1, 7);
    }
};

QTEST_MAIN(tst_CFloatWidget)
#include "tst_cfloatwidget.moc"
