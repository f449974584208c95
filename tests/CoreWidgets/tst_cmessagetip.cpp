/*
 * Checks where the tip bubble lands, how it looks, how long it stays and what makes it go away,
 * all through the static calls of CMessageTip. A case shows a window, waits until it is exposed,
 * calls showTip() and examines the object that currentTip() returns. The current tip and the
 * minimum show time outlive a single case, so init() and cleanup() put them back to a known state.
 * A tip may be deleted through a deferred event, so cases that expect it gone hold a QPointer and
 * either call flushDeletes() or poll.
 */
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CMessageTip.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CMessageTip;

namespace {

// Screen rectangle of a child widget, without any window frame, so that it can be compared
// directly with the geometry() of the tip, which is a top-level widget.
QRect globalRect(const QWidget *pWidget)
{
    return QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
}

// Runs the pending deleteLater() deletions of all objects at once. Posted deletions otherwise wait
// for an event loop, which a test function does not return to before its next check.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts over all top-level widgets instead of asking currentTip(), so a tip that is still on
// screen but no longer the current one is found too.
int visibleTips()
{
    int n = 0;
    for (QWidget *pWidget : QApplication::topLevelWidgets())
        if (qobject_cast<CMessageTip *>(pWidget) && pWidget->isVisible())
            ++n;
    return n;
}

// An edit that reports a correction when it loses the focus, as the
// parameter cells do.
class CTipOnFocusOutEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *pEvent) override
    {
        // Asked for before the base class handles the event, with the edit itself as anchor. The
        // override can only run while the edit is still a CTipOnFocusOutEdit, so during a window's
        // destruction the request names a live edit inside a dying window.
        CMessageTip::showTip(this, Wg::TipPlacement_BelowLeft, QStringLiteral("corrected"),
                             Wg::TipStyle_Warning, 300);
        QLineEdit::focusOutEvent(pEvent);
    }
};

} // namespace

// Each case leaves its function at the first failed check, so whatever must be undone belongs in
// cleanup() or in a destructor, not at the end of the case.
class tst_CMessageTip : public QObject
{
    Q_OBJECT

private:
    // A window in the middle of the screen with an edit field to point at.
    struct Fixture
    {
        // Owns both edits as their parent. A Fixture is local to its case, so the window and the
        // anchors are gone before cleanup() runs.
        QWidget window;
        QLineEdit *pEdit;
        QLineEdit *pOther;
        Fixture()
        {
            const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
            // Half of 400 x 240 is subtracted from the screen's centre, which leaves room for a
            // bubble on each side of the edit. Cases about missing room move the window
            // themselves.
            window.setGeometry(QRect(avail.center() - QPoint(200, 120), QSize(400, 240)));
            pEdit = new QLineEdit(&window);
            pEdit->setGeometry(120, 100, 160, 24);
            pOther = new QLineEdit(&window);
            pOther->setGeometry(120, 160, 160, 24);
            // The constructor does not wait for the window; a failed QVERIFY here would leave only
            // the constructor, so each case waits on its own.
            window.show();
        }
    };

private slots:
    void init()
    {
        WgTest::resetTheme();
        // Most cases ask for 300 ms. The minimum of 2000 ms keeps their tips up while positions
        // and texts are being checked.
        CMessageTip::setMinimumShowTime(2000);
    }
    void cleanup()
    {
        CMessageTip::hideTip();
        flushDeletes();
        // Needed after fadesOutAfterItsTime(), which lowers the minimum to 0 and may stop early at
        // a failed check.
        CMessageTip::setMinimumShowTime(2000);
    }

    // The side is that of the anchor, so the arrow is expected on the opposite edge of the tip: a
    // bubble at the anchor's bottom edge has its arrow on top.
    void pointsAtAnchorFromPlacement_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<int>("side"); // side of the anchor the bubble is on
        QTest::addColumn<QString>("align"); // along that side

        QTest::newRow("65 below, left")
            << int(Wg::TipPlacement_BelowLeft) << int(Qt::BottomEdge) << "left";
        QTest::newRow("66 below, right")
            << int(Wg::TipPlacement_BelowRight) << int(Qt::BottomEdge) << "right";
        QTest::newRow("68 below, centred")
            << int(Wg::TipPlacement_BelowCenter) << int(Qt::BottomEdge) << "center";
        QTest::newRow("33 above, left")
            << int(Wg::TipPlacement_AboveLeft) << int(Qt::TopEdge) << "left";
        QTest::newRow("34 above, right")
            << int(Wg::TipPlacement_AboveRight) << int(Qt::TopEdge) << "right";
        QTest::newRow("36 above, centred")
            << int(Wg::TipPlacement_AboveCenter) << int(Qt::TopEdge) << "center";
        QTest::newRow("129 left side")
            << int(Wg::TipPlacement_LeftSide) << int(Qt::LeftEdge) << "center";
        QTest::newRow("130 right side")
            << int(Wg::TipPlacement_RightSide) << int(Qt::RightEdge) << "center";
        // The last two rows pass bare numbers: 1 alone must mean the left side, where 65 means
        // below and left, and 0 must act like below and centred.
        QTest::newRow("1 left side, no vertical flag") << 1 << int(Qt::LeftEdge) << "center";
        QTest::newRow("0 below, centred") << 0 << int(Qt::BottomEdge) << "center";
    }
    void pointsAtAnchorFromPlacement()
    {
        QFETCH(int, placement);
        QFETCH(int, side);
        QFETCH(QString, align);

        // The wait matters for the positions: before the window is exposed, the window system may
        // still move it.
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(f.pEdit, placement, QStringLiteral("请输入 1 到 100 之间的整数"), 1,
                             300);
        CMessageTip *pTip = CMessageTip::currentTip();
        QVERIFY(pTip);
        QVERIFY(pTip->isVisible());
        QCOMPARE(pTip->text(), QStringLiteral("请输入 1 到 100 之间的整数"));

        const QRect anchor = globalRect(f.pEdit);
        const QRect tip = pTip->geometry();
        // Checked against geometry() and globalRect(), so arrowTip() has to be in screen
        // coordinates, not relative to the tip.
        const QPoint arrow = pTip->arrowTip();
        // The arrow's point lies on the tip, just off the anchor's edge, and
        // within the anchor's extent along that edge.
        QVERIFY(tip.contains(arrow));
        // QRect::bottom() and right() are the last row and column inside the rectangle. An anchor
        // with top 100 and height 24 has bottom 123: a tip below it starts at 124 or later, and
        // its arrow, which lies on the tip, has y from 124 to 126.
        switch (side) {
        case Qt::BottomEdge:
            QCOMPARE(pTip->arrowEdge(), Qt::TopEdge);
            QVERIFY(tip.top() > anchor.bottom());
            QVERIFY(arrow.y() - anchor.bottom() <= 3);
            break;
        // Mirrored case: for an anchor with top 100 the tip ends at 99 or earlier and the arrow's
        // y is 97 to 99.
        case Qt::TopEdge:
            QCOMPARE(pTip->arrowEdge(), Qt::BottomEdge);
            QVERIFY(tip.bottom() < anchor.top());
            QVERIFY(anchor.top() - arrow.y() <= 3);
            break;
        case Qt::LeftEdge:
            QCOMPARE(pTip->arrowEdge(), Qt::RightEdge);
            QVERIFY(tip.right() < anchor.left());
            QVERIFY(anchor.left() - arrow.x() <= 3);
            break;
        case Qt::RightEdge:
            QCOMPARE(pTip->arrowEdge(), Qt::LeftEdge);
            QVERIFY(tip.left() > anchor.right());
            QVERIFY(arrow.x() - anchor.right() <= 3);
            break;
        }
        // Alignment is only compared for tips above or below. Beside the anchor the arrow has to
        // be at the middle of its height, whatever the row says in "align".
        if (side == Qt::BottomEdge || side == Qt::TopEdge) {
            QVERIFY(arrow.x() >= anchor.left() && arrow.x() <= anchor.right());
            if (align == QLatin1String("left")) {
                // Aligned tips share the outer edge with the anchor exactly, while the arrow only
                // has to stay in the matching half of the anchor.
                QCOMPARE(tip.left(), anchor.left());
                QVERIFY(arrow.x() < anchor.center().x());
            } else if (align == QLatin1String("right")) {
                QCOMPARE(tip.right(), anchor.right());
                QVERIFY(arrow.x() > anchor.center().x());
            } else {
                // One pixel of tolerance, since QRect::center() rounds: an anchor from 120 to 279
                // has its middle at 199.5 but reports 199, and a tip of odd width does not round
                // at all.
                QVERIFY(qAbs(arrow.x() - anchor.center().x()) <= 1);
                QVERIFY(qAbs(tip.center().x() - anchor.center().x()) <= 1);
            }
        } else {
            QVERIFY(qAbs(arrow.y() - anchor.center().y()) <= 1);
        }
    }

    // A tip asked for below must appear above when the space under the anchor is too small, with
    // the arrow moved to its bottom edge.
    void goesToTheOtherSideWithoutRoom()
    {
        Fixture f;
        // The edit ends at row 123 of the window, so a window placed 130 above the last available
        // row leaves about 7 pixels under the edit, and less with a title bar. That is too little
        // for a tip.
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // The edit's bottom a few pixels above the screen's bottom.
        f.window.move(f.window.x(), avail.bottom() - 130);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("超出范围"),
                             Wg::TipStyle_Warning, 300);
        CMessageTip *pTip = CMessageTip::currentTip();
        QVERIFY(pTip);
        QCOMPARE(pTip->arrowEdge(), Qt::BottomEdge);
        QVERIFY(pTip->geometry().bottom() < globalRect(f.pEdit).top());
        // Flipping is not enough on its own; the whole tip must also lie in the available area.
        QVERIFY(avail.contains(pTip->geometry()));
    }

    void wrapsLongTextWithinMaximumWidth()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Repeated six times so that the text cannot fit on one line of the permitted width.
        const QString qsLong = QStringLiteral("您输入的数据必须是 0.010 的整数倍，").repeated(6);
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, qsLong, Wg::TipStyle_Warning,
                             300);
        CMessageTip *pTip = CMessageTip::currentTip();
        QVERIFY(pTip);
        // The limit is read from the theme store instead of being written here, so the case keeps
        // working when the theme's size changes.
        const int nMax = Wg::CSingletonT<Wg::CUiResource>::instance()->getSize(
            QStringLiteral("siz_tip_max_width"));
        QVERIFY(pTip->width() <= nMax);
        // The width alone would also be right for text that is cut off. A body higher than two
        // lines of the tip's own font shows that the text went on to further lines.
        QVERIFY(pTip->bodyRect().height() > 2 * pTip->fontMetrics().height());
    }

    void newTipReplacesTheOldOne()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("first"),
                             Wg::TipStyle_Warning, 300);
        // A QPointer becomes null when the tip is deleted, so the old tip can be asked about after
        // its replacement without touching freed memory.
        QPointer<CMessageTip> pFirst = CMessageTip::currentTip();
        QVERIFY(pFirst);
        CMessageTip::showTip(f.pOther, Wg::TipPlacement_BelowCenter, QStringLiteral("second"),
                             Wg::TipStyle_Error, 300);
        QPointer<CMessageTip> pSecond = CMessageTip::currentTip();
        QVERIFY(pSecond && pSecond != pFirst);
        QCOMPARE(pSecond->text(), QStringLiteral("second"));
        QCOMPARE(pSecond->anchor(), f.pOther);
        // Right after the second call the first tip may be deleted already or merely hidden; both
        // are accepted, but it must not be seen beside the new one.
        QVERIFY(!pFirst || !pFirst->isVisible());
        QCOMPARE(visibleTips(), 1);
        // Once the pending deletions have run, the old object must really be gone, and the new tip
        // must not have been swept away with it.
        flushDeletes();
        QVERIFY(!pFirst);
        QVERIFY(pSecond && pSecond->isVisible());
    }

    // Covers a refused request both with no tip on screen and with one showing. In the second case
    // the request must be refused before the old tip is taken down, so "kept" survives a null
    // anchor and then an empty text.
    void nullAnchorOrEmptyTextShowsNothing()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(nullptr, Wg::TipPlacement_BelowLeft, QStringLiteral("x"),
                             Wg::TipStyle_Warning, 300);
        QVERIFY(!CMessageTip::currentTip());

        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("kept"),
                             Wg::TipStyle_Warning, 300);
        CMessageTip::showTip(nullptr, Wg::TipPlacement_BelowLeft, QStringLiteral("x"),
                             Wg::TipStyle_Warning, 300);
        CMessageTip::showTip(f.pOther, Wg::TipPlacement_BelowLeft, QString(), Wg::TipStyle_Warning,
                             300);
        QVERIFY(CMessageTip::currentTip());
        QCOMPARE(CMessageTip::currentTip()->text(), QStringLiteral("kept"));
    }

    void fadesOutAfterItsTime()
    {
        // Has to come before showTip(), otherwise the 50 ms would be raised to the 2000 ms set by
        // init().
        CMessageTip::setMinimumShowTime(0);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("short"),
                             Wg::TipStyle_Info, 50);
        QPointer<CMessageTip> pTip = CMessageTip::currentTip();
        QVERIFY(pTip && pTip->isVisible());
        QCOMPARE(pTip->showTime(), 50);
        // Polls for an opacity below 1.0 to catch the fade while it runs. If the tip vanished
        // without fading, pTip would turn null, the condition would stay false and the check would
        // time out.
        QTRY_VERIFY_WITH_TIMEOUT(pTip && pTip->windowOpacity() < 1.0, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!CMessageTip::currentTip(), 3000);
        // Being no longer current is not the end: the object must be deleted as well, which the
        // polling loop gives it time for.
        QTRY_VERIFY(!pTip);
    }

    void shortTimesStayReadable()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("300 ms asked"),
                             Wg::TipStyle_Warning, 300);
        CMessageTip *pTip = CMessageTip::currentTip();
        QVERIFY(pTip);
        // 300 ms is below the minimum of 2000, so the tip reports 2000 as its time.
        QCOMPARE(pTip->showTime(), CMessageTip::minimumShowTime());
        // Longer than the 300 ms asked for and well short of the 2000 ms minimum: a tip that kept
        // to the requested time would be fading or gone by now.
        QTest::qWait(500);
        // Comes before the opacity check on purpose. pTip is a plain pointer and may only be used
        // while it is still the current tip; a mismatch ends the case here.
        QCOMPARE(CMessageTip::currentTip(), pTip);
        QCOMPARE(pTip->windowOpacity(), 1.0);
        // A longer time than the minimum is kept as given.
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("long"),
                             Wg::TipStyle_Warning, 5000);
        QCOMPARE(CMessageTip::currentTip()->showTime(), 5000);
    }

    void goesWithItsAnchor_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("anchor deleted") << "delete anchor";
        QTest::newRow("anchor's window deleted") << "delete window";
        QTest::newRow("anchor hidden") << "hide anchor";
        QTest::newRow("window closed") << "close window";
    }
    void goesWithItsAnchor()
    {
        QFETCH(QString, how);
        // Created on the heap instead of through Fixture, because one row deletes the window in
        // the middle of the case.
        auto *pWindow = new QWidget;
        pWindow->setGeometry(200, 150, 300, 200);
        auto *pEdit = new QLineEdit(pWindow);
        pEdit->setGeometry(20, 20, 120, 24);
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        CMessageTip::showTip(pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("tip"),
                             Wg::TipStyle_Warning, 300);
        QPointer<CMessageTip> pTip = CMessageTip::currentTip();
        QVERIFY(pTip);

        if (how == QLatin1String("delete anchor"))
            delete pEdit;
        else if (how == QLatin1String("delete window"))
            delete pWindow;
        else if (how == QLatin1String("hide anchor"))
            pEdit->hide();
        else
            pWindow->close();

        // Checked without running any events first, so the tip has to let go of its anchor during
        // the deletion, hide or close itself and not in a later event.
        QVERIFY(!CMessageTip::currentTip());
        QVERIFY(!pTip || !pTip->isVisible());
        flushDeletes();
        QVERIFY(!pTip);
        // The next tip works as usual.
        QLineEdit other;
        // A second anchor, a window of its own, shows that nothing is left over from the first one
        // that would block or break the next tip.
        other.show();
        CMessageTip::showTip(&other, Wg::TipPlacement_BelowLeft, QStringLiteral("next"),
                             Wg::TipStyle_Warning, 300);
        QVERIFY(CMessageTip::currentTip());
        // The tip is taken down while its anchor, a local variable, still exists.
        CMessageTip::hideTip();
        flushDeletes();
        // Closing a window does not delete it by default, so three of the four rows still own it
        // here. Deleting it also removes the edit, unless that was deleted before and has left its
        // parent's child list.
        if (how != QLatin1String("delete window"))
            delete pWindow;
    }

    void tipAskedForWhileItsWindowDiesIsSafe()
    {
        auto *pWindow = new QWidget;
        auto *pEdit = new CTipOnFocusOutEdit(pWindow);
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        pWindow->activateWindow();
        pEdit->setFocus();
        // Without the focus there would be no focus loss to ask for a tip, and the case would pass
        // without testing anything.
        QTRY_VERIFY(pEdit->hasFocus());
        delete pWindow; // the focus loss during destruction asks for a tip
        flushDeletes();
        QTRY_VERIFY(!CMessageTip::currentTip());
        // Also catches a tip that stayed on screen after currentTip() had forgotten it.
        QCOMPARE(visibleTips(), 0);
    }

    void followsItsWindow()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("tip"),
                             Wg::TipStyle_Warning, 300);
        CMessageTip *pTip = CMessageTip::currentTip();
        QVERIFY(pTip);
        // Only the distance moved is compared, so the case does not depend on where the tip was
        // placed.
        const QPoint before = pTip->pos();
        f.window.move(f.window.pos() + QPoint(-30, 20));
        // Polled, as the window system may report the move later than the call that asked for it.
        QTRY_COMPARE(pTip->pos(), before + QPoint(-30, 20));
    }

    // Two themes with four styles each make eight rows. Style 9 stands for a value outside the
    // known ones, which must be painted like info, style 0.
    void paintsTheStyleColours_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("key");
        for (const char *szTheme : { "light", "dark" }) {
            const QString qsTheme = QLatin1String(szTheme);
            QTest::addRow("%s info", szTheme) << qsTheme << 0 << "clr_tip_info_bg";
            QTest::addRow("%s warning", szTheme) << qsTheme << 1 << "clr_tip_warning_bg";
            QTest::addRow("%s error", szTheme) << qsTheme << 2 << "clr_tip_error_bg";
            QTest::addRow("%s unknown style", szTheme) << qsTheme << 9 << "clr_tip_info_bg";
        }
    }
    void paintsTheStyleColours()
    {
        QFETCH(QString, theme);
        QFETCH(int, style);
        QFETCH(QString, key);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        CMessageTip::showTip(f.pEdit, Wg::TipPlacement_BelowLeft, QStringLiteral("颜色"), style,
                             300);
        CMessageTip *pTip = CMessageTip::currentTip();
        QVERIFY(pTip);
        // Switched while the tip shows: it must follow.
        Wg::CSingletonT<Wg::CUiResource>::instance()->loadTheme(theme);
        // grab() renders the tip directly, so there is no need to wait for a paint event after the
        // theme switch.
        const QImage image = pTip->grab().toImage();
        const QPoint inside = pTip->bodyRect().topLeft() + QPoint(5, 3);
        // Read after the switch, so this is the colour of the theme just loaded and not the one
        // the tip was created with.
        const QColor expected = *Wg::CSingletonT<Wg::CUiResource>::instance()->getColor(key);
        // The image counts device pixels: at a ratio of 2 the point (5, 3) is found at (10, 6).
        // name() gives the colour without its alpha value, so only red, green and blue are
        // compared.
        QCOMPARE(image.pixelColor(inside * image.devicePixelRatioF()).name(), expected.name());
    }
};

QTEST_MAIN(tst_CMessageTip)
#include "tst_cmessagetip.moc"
