// Push buttons: the records they send for real mouse and key input (press,
// move, release, click, drag), the down styles, the pop-up menu, sizing and
// the themed faces.

// Mouse events go through the window system, as real input does, so moves
// carry the pressed button and enter and leave events are generated.
#define QTEST_QPA_MOUSE_HANDLING

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <memory>

#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSmallNoNormalButton.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CImage.h"
#include "common/CActingRecorder.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CActingRecorder;
using WgTest::Record;
using WgTest::res;

namespace {

// The button variants that makeButton() can build. The enum is also a test data column type, so
// one click test runs over all of them.
enum EKind { Kind_Image, Kind_JiuGong, Kind_Color, Kind_Small, Kind_Medium };

// Builds one button of the given kind. The button belongs to pParent, so callers don't delete it;
// a null parent would leave it to them.
CPushButton *makeButton(EKind eKind, int nId, QWidget *pParent)
{
    CPushButton *pButton = nullptr;
    switch (eKind) {
    case Kind_Image:
        pButton = new CPushButton(QStringLiteral("img_checkbox_checked"), nId, pParent);
        break;
    case Kind_JiuGong:
        pButton
            = new CPushButton(QStringLiteral("img_btn_small_nonormal"), nId, 4, 4, 4, 4, pParent);
        break;
    case Kind_Color:
        pButton = new CPushButton(CButtonColor(QStringLiteral("clr_accent")), nId, pParent);
        break;
    case Kind_Small:
        pButton = new CSmallNoNormalButton(nId, true, pParent);
        break;
    case Kind_Medium:
        pButton = new CMediumNormalButton(nId, true, pParent);
        break;
    }
    // A mouse press on a focusable button would move focus to it, and a focus change sends record
    // 8. Without this line, exact comparisons such as { 1, 4, 5 } could pick up an extra record.
    // Tests that need keys or focus set Qt::StrongFocus again themselves.
    pButton->setFocusPolicy(Qt::NoFocus);
    return pButton;
}

// Renders the widget into a new image and reads one pixel. grab() also works on a widget that was
// never shown, which the tests with a local button rely on. The position counts image pixels,
// which match widget coordinates at a device pixel ratio of 1.
QColor pixelAt(QWidget *pWidget, const QPoint &pos)
{
    return pWidget->grab().toImage().pixelColor(pos);
}

} // namespace

// QTest keeps data columns in QVariant, so addColumn<EKind>() and QFETCH need the type declared to
// the meta-type system. The macro specialises a Qt template and therefore has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(EKind)

class tst_CPushButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void click_sendsPressReleaseClick_data();
    void click_sendsPressReleaseClick();
    void pressAndMove_reportCursor();
    void smallMove_isStillAClick();
    void drag_endsWithRecord7AndNoClick();
    void releaseOutside_noClick();
    void rightButton_sendsNothing();
    void disabled_sendsNothing();
    void spaceKey_clicksWithoutPressRecords();
    void handlerDeletingButton_isSafe();
    void hiddenOrDisabledWhilePressed_stillReleases_data();
    void hiddenOrDisabledWhilePressed_stillReleases();
    void focus_sendsRecord8();

    void downStyle_data();
    void downStyle();

    void popupMenu_opensUnderButtonAfterClickRecord();
    void popupMenu_notOpenedByDrag();

    void imageButton_takesPictureSizeAndFollowsScale();
    void imageButton_callerSizeIsKept();
    void minWidth_growsWithTextAndMargins();
    void textButtons_themedSizes();
    void autoSize_followsText();

    void colorFace_followsStateAndTheme();
    void jiuGongFace_usesHoverTwin();
    void fixFont_followsSwitchUnlessPinned();

private:
    // Window that holds the button under test and collects the records it sends. init() makes a
    // new one for each test function and data row, so no records or buttons carry over.
    std::unique_ptr<CActingRecorder> m_pRecorder;

    CPushButton *showButton(EKind eKind, int nId);
};

// QTest calls this before each test function and again for each data row. The theme is reset
// before any widget exists, so buttons read their pictures, colours and sizes from a known state.
void tst_CPushButton::init()
{
    WgTest::resetTheme();
    m_pRecorder = std::make_unique<CActingRecorder>();
    m_pRecorder->resize(300, 200);
}

// The recorder goes first and takes its child buttons with it, so no button is left to react to
// the theme reset. A button that a handler has already deleted has left the child list and isn't
// deleted twice.
void tst_CPushButton::cleanup()
{
    m_pRecorder.reset();
    WgTest::resetTheme();
}

// Puts a button on the recorder, shows the window and waits until it is exposed. Returns null if
// that fails, and callers must check the pointer with QVERIFY: a check in here could not end the
// calling test. The button covers x 20 to 79 and y 20 to 43 of the window, so its own point (3, 3)
// is (23, 23) there.
CPushButton *tst_CPushButton::showButton(EKind eKind, int nId)
{
    CPushButton *pButton = makeButton(eKind, nId, m_pRecorder.get());
    pButton->setText(eKind == Kind_Image ? QString() : QStringLiteral("OK"));
    // An explicit size switches off sizing by content, as autoSize_followsText() checks. Later
    // text changes therefore leave the button at 60 by 24, and the fixed points used by the tests
    // stay inside it.
    pButton->setGeometry(20, 20, 60, 24);
    return m_pRecorder->showExposed() ? pButton : nullptr;
}

// The ids include 0 and a negative number, so a button that took either of them for "no id" would
// fail here.
void tst_CPushButton::click_sendsPressReleaseClick_data()
{
    QTest::addColumn<EKind>("kind");
    QTest::addColumn<int>("id");
    QTest::newRow("image") << Kind_Image << 3;
    QTest::newRow("nine-grid") << Kind_JiuGong << 17;
    QTest::newRow("colour") << Kind_Color << -200;
    QTest::newRow("small") << Kind_Small << 0;
    QTest::newRow("medium") << Kind_Medium << 344;
}

void tst_CPushButton::click_sendsPressReleaseClick()
{
    QFETCH(EKind, kind);
    QFETCH(int, id);
    CPushButton *pButton = showButton(kind, id);
    QVERIFY(pButton);

    // The two coordinates differ on purpose: x comes back as the number 7 and y as the text "9",
    // so swapping them would be noticed.
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));

    // 1 is the press, 4 the release and 5 the click. Comparing the whole list checks the order and
    // also rejects extra records, such as a move (3) although the cursor stayed in place.
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 4, 5 }));
    const Record press = m_pRecorder->records.at(0);
    QCOMPARE(press.nParam1, id);
    QCOMPARE(press.nParam2, 7);
    QCOMPARE(press.qsText, QStringLiteral("9"));
    QCOMPARE(press.pData, static_cast<void *>(pButton));
    QCOMPARE(m_pRecorder->records.at(1).nParam1, id);
    QCOMPARE(m_pRecorder->records.at(2).nParam1, id);
    // In a click record the second parameter is the checked state, which is 0 for a button that
    // can't be checked; downStyle() covers the value 1.
    QCOMPARE(m_pRecorder->records.at(2).nParam2, 0);
    QCOMPARE(m_pRecorder->records.at(2).pData, static_cast<void *>(pButton));
}

// Record 3 carries the cursor in the button's own coordinates, x as the second parameter and y as
// decimal text: a move to (13, 12) arrives as 13 and "12". Both moves are reported, so moves are
// not merged.
void tst_CPushButton::pressAndMove_reportCursor()
{
    CPushButton *pButton = showButton(Kind_Color, 2);
    QVERIFY(pButton);
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(pButton, QPoint(13, 12));
    QTest::mouseMove(pButton, QPoint(40, 5));

    const QList<Record> moves = m_pRecorder->recordsOf(3);
    QCOMPARE(moves.size(), 2);
    QCOMPARE(moves.at(0).nParam1, 2);
    QCOMPARE(moves.at(0).nParam2, 13);
    QCOMPARE(moves.at(0).qsText, QStringLiteral("12"));
    QCOMPARE(moves.at(1).nParam2, 40);
    QCOMPARE(moves.at(1).qsText, QStringLiteral("5"));
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));

    // Moves without a pressed button report nothing.
    m_pRecorder->clear();
    QTest::mouseMove(pButton, QPoint(30, 10));
    QCOMPARE(m_pRecorder->count(3), 0);
}

void tst_CPushButton::smallMove_isStillAClick()
{
    CPushButton *pButton = showButton(Kind_Color, 1);
    QVERIFY(pButton);
    // The distance is a setting of the application, so it is read and not assumed. With a value of
    // 10 the cursor goes from x = 10 to x = 19, one pixel short of a drag and still inside the 60
    // pixel wide button.
    const int nBelow = QApplication::startDragDistance() - 1;
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(pButton, QPoint(10 + nBelow, 10));
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10 + nBelow, 10));
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 3, 4, 5 }));
}

// Once the cursor has moved as far as the drag distance, the release is followed by record 7 in
// place of the click record 5. Qt's own clicked signal has to stay silent too, or code connected
// to it would still act on the drag.
void tst_CPushButton::drag_endsWithRecord7AndNoClick()
{
    CPushButton *pButton = showButton(Kind_Color, 6);
    QVERIFY(pButton);
    QSignalSpy clicked(pButton, &QAbstractButton::clicked);
    const int nDistance = QApplication::startDragDistance();
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QTest::mouseMove(pButton, QPoint(5 + nDistance / 2, 10));
    // With a drag distance of 10 the cursor goes from 5 to 10 and then to 15. The second point is
    // exactly 10 away from the press, so reaching the distance is already enough.
    QTest::mouseMove(pButton, QPoint(5 + nDistance, 10));
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(5 + nDistance, 10));

    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 3, 3, 4, 7 }));
    const Record dragEnd = m_pRecorder->records.last();
    QCOMPARE(dragEnd.nParam1, 6);
    QCOMPARE(dragEnd.nParam2, 3);
    QCOMPARE(clicked.count(), 0);
    // Leaving out the click must not leave the button drawn and held as pressed.
    QVERIFY(!pButton->isDown());

    // The next press starts afresh: a plain click again.
    m_pRecorder->clear();
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 4, 5 }));
}

void tst_CPushButton::releaseOutside_noClick()
{
    CPushButton *pButton = showButton(Kind_Color, 1);
    QVERIFY(pButton);
    // Leave the button by less than the drag distance: neither a click nor a drag.
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(57, 10));
    // The button's last column is x = 59, so 62 lies outside, yet only 5 pixels from the press.
    // The button still gets the move and the release because a pressed widget keeps the mouse
    // until the button is let go.
    QTest::mouseMove(pButton, QPoint(62, 10));
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(62, 10));
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 3, 4 }));
}

// Asks for an empty record list, so a press, a release or a click from the right button would each
// fail the test.
void tst_CPushButton::rightButton_sendsNothing()
{
    CPushButton *pButton = showButton(Kind_Color, 1);
    QVERIFY(pButton);
    QTest::mouseClick(pButton, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(m_pRecorder->records.isEmpty());
}

void tst_CPushButton::disabled_sendsNothing()
{
    CPushButton *pButton = showButton(Kind_JiuGong, 1);
    QVERIFY(pButton);
    // Disabling a button that isn't pressed must itself send nothing: the list is not cleared
    // between this line and the final check.
    pButton->setEnabled(false);
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(m_pRecorder->records.isEmpty());
}

// Space sends the click record 5 but neither a press (1) nor a release (4). Handlers that start
// work on record 1 and stop it on record 4 therefore see nothing of a keyboard click.
void tst_CPushButton::spaceKey_clicksWithoutPressRecords()
{
    CPushButton *pButton = showButton(Kind_Small, 9);
    QVERIFY(pButton);
    // Takes back the Qt::NoFocus from makeButton(), since a button gets real key input through
    // focus.
    pButton->setFocusPolicy(Qt::StrongFocus);
    QTest::keyClick(pButton, Qt::Key_Space);
    QCOMPARE(m_pRecorder->recordsOf(5).size(), 1);
    QCOMPARE(m_pRecorder->recordsOf(5).first().nParam1, 9);
    QCOMPARE(m_pRecorder->count(1), 0);
    QCOMPARE(m_pRecorder->count(4), 0);
}

// The handler for record 4 destroys the button while the button's own release handling is still
// running. After that the button may not touch its members or send anything more, so the list ends
// at 4 with no click record 5.
void tst_CPushButton::handlerDeletingButton_isSafe()
{
    CPushButton *pButton = showButton(Kind_Color, 1);
    QVERIFY(pButton);
    // A QPointer turns null when its object is destroyed, so it can be asked about the button
    // after the deletion; pButton itself then dangles.
    QPointer<CPushButton> guard(pButton);
    m_pRecorder->actOn(4, [pButton] { delete pButton; });
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(guard.isNull());
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 4 }));
}

void tst_CPushButton::hiddenOrDisabledWhilePressed_stillReleases_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("hidden") << true;
    QTest::newRow("disabled") << false;
}

void tst_CPushButton::hiddenOrDisabledWhilePressed_stillReleases()
{
    // An arrow that hides itself at the end of its scroll range while held.
    QFETCH(bool, hide);
    CPushButton *pButton = showButton(Kind_Image, 500);
    QVERIFY(pButton);
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    if (hide)
        pButton->hide();
    else
        pButton->setEnabled(false);
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 4 }));
    QCOMPARE(m_pRecorder->records.last().nParam1, 500);
    // A release forced by hiding or disabling has no cursor position, and -1 stands in place of
    // the x coordinate. The record comes straight from the hide() or setEnabled() call, before the
    // mouse button is let go.
    QCOMPARE(m_pRecorder->records.last().nParam2, -1);
    // Point (23, 23) of the window is where the button's (3, 3) was pressed. The window gets the
    // release because the button may be hidden, and the list must stay as it was: one release for
    // one press.
    QTest::mouseRelease(m_pRecorder.get(), Qt::LeftButton, Qt::NoModifier, QPoint(23, 23));
    QCOMPARE(m_pRecorder->ids(), QList<int>({ 1, 4 }));

    // Hiding a button that is not pressed reports nothing.
    m_pRecorder->clear();
    // Each data row changed just one of the two states, so one of these two calls does nothing.
    // Together they bring both rows back to a visible, enabled, unpressed button.
    pButton->show();
    pButton->setEnabled(true);
    pButton->hide();
    QVERIFY(m_pRecorder->records.isEmpty());
}

void tst_CPushButton::focus_sendsRecord8()
{
    CPushButton *pButton = showButton(Kind_Color, 4);
    QVERIFY(pButton);
    pButton->setFocusPolicy(Qt::StrongFocus);
    // A local child widget: it is destroyed at the end of this function and leaves the recorder's
    // child list, so cleanup() doesn't delete it again.
    QWidget other(m_pRecorder.get());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    m_pRecorder->activateWindow();
    // In an inactive window setFocus() just notes the widget for later and no focus event is sent.
    // The test would then see no record 8 at all.
    QVERIFY(QTest::qWaitForWindowActive(m_pRecorder.get()));
    // Activating the window can itself move focus, so counting begins after it.
    m_pRecorder->clear();

    pButton->setFocus(Qt::TabFocusReason);
    other.setFocus(Qt::TabFocusReason);
    const QList<Record> focus = m_pRecorder->recordsOf(8);
    QCOMPARE(focus.size(), 2);
    QCOMPARE(focus.at(0).nParam1, 4);
    // Second parameter of record 8: 1 when focus arrives, 0 when it leaves.
    QCOMPARE(focus.at(0).nParam2, 1);
    QCOMPARE(focus.at(1).nParam2, 0);
}

// Each list holds the checked state after the first, second and third click. Style 0 never stays
// checked, style 1 alternates, and style 2 is checked by the first click and not released by
// further ones.
void tst_CPushButton::downStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<bool>>("checkedAfterClicks");
    QTest::newRow("push") << 0 << QList<bool>({ false, false, false });
    QTest::newRow("toggle") << 1 << QList<bool>({ true, false, true });
    QTest::newRow("latch") << 2 << QList<bool>({ true, true, true });
}

void tst_CPushButton::downStyle()
{
    QFETCH(int, style);
    QFETCH(QList<bool>, checkedAfterClicks);
    CPushButton *pButton = showButton(Kind_JiuGong, 5);
    QVERIFY(pButton);
    pButton->setButtonDownStyle(style);
    QCOMPARE(pButton->buttonDownStyle(), style);
    for (bool bExpected : checkedAfterClicks) {
        m_pRecorder->clear();
        QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(pButton->isChecked(), bExpected);
        // One click record for each click, with the new checked state in it. This also holds for
        // the second and third click of the latch style, where the state doesn't change.
        QCOMPARE(m_pRecorder->recordsOf(5).size(), 1);
        QCOMPARE(m_pRecorder->recordsOf(5).first().nParam2, bExpected ? 1 : 0);
    }
    // A latched button is released by the program only.
    if (style == 2) {
        pButton->setChecked(false);
        QVERIFY(!pButton->isChecked());
    }
}

void tst_CPushButton::popupMenu_opensUnderButtonAfterClickRecord()
{
    CPushButton *pButton = showButton(Kind_Small, 11);
    QVERIFY(pButton);
    // This local menu is destroyed before the button, which lives until cleanup(). The button must
    // not hold on to a menu that is gone; the second half of the test checks that.
    QMenu menu;
    menu.addAction(QStringLiteral("First"));
    menu.addAction(QStringLiteral("Second"));
    pButton->setPopupMenu(&menu);
    QCOMPARE(pButton->popupMenu(), &menu);

    // Starts as true so that the check below fails if the handler never runs.
    bool bMenuShownAtClick = true;
    // Runs while record 5 is being delivered, which shows the order: the owner hears of the click
    // first and can still change the menu before it opens.
    m_pRecorder->actOn(5, [&] { bMenuShownAtClick = menu.isVisible(); });
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    QCOMPARE(m_pRecorder->count(5), 1);
    QVERIFY(!bMenuShownAtClick);
    // Polls the event loop, so the menu may open after mouseClick() has returned.
    QTRY_VERIFY(menu.isVisible());
    // The point just below the button's left edge: (0, 24) in the button, (20, 44) in the window,
    // then turned into screen coordinates because the menu is a window of its own.
    const QPoint under = pButton->mapToGlobal(QPoint(0, pButton->height()));
    QCOMPARE(menu.geometry().topLeft(), under);
    // An open pop-up takes the mouse input, so it is closed before the button is clicked again.
    menu.hide();

    // A menu deleted by its owner is forgotten, not shown.
    QMenu *pGone = new QMenu;
    pButton->setPopupMenu(pGone);
    delete pGone;
    QVERIFY(!pButton->popupMenu());
    // Nothing is compared afterwards: the click just has to run through with the deleted menu out
    // of the way.
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

void tst_CPushButton::popupMenu_notOpenedByDrag()
{
    CPushButton *pButton = showButton(Kind_Small, 11);
    QVERIFY(pButton);
    QMenu menu;
    menu.addAction(QStringLiteral("Only"));
    pButton->setPopupMenu(&menu);
    const int nDistance = QApplication::startDragDistance();
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
    QTest::mouseMove(pButton, QPoint(2 + nDistance, 10));
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(2 + nDistance, 10));
    // The menu can open after the release has returned, so a check made at once would pass even if
    // an opening were still pending. The wait gives it time to happen.
    QTest::qWait(20);
    QVERIFY(!menu.isVisible());
    // Confirms that the input really counted as a drag; otherwise the missing menu would prove
    // nothing.
    QCOMPARE(m_pRecorder->count(7), 1);
}

void tst_CPushButton::imageButton_takesPictureSizeAndFollowsScale()
{
    const QString qsKey = QStringLiteral("img_radio_button_checked");
    CPushButton button(qsKey, 0);
    const QSize natural = CImage(qsKey).size();
    // Without this check a picture that failed to load would pass: an empty size would equal an
    // empty size.
    QVERIFY(!natural.isEmpty());
    QCOMPARE(button.size(), natural);

    // A button without a size from its caller takes its picture's size again when the scale
    // changes, with no call on the button itself. Going back to 1.0 checks that the size isn't
    // scaled up from its last value.
    res()->setScale(2.0);
    QCOMPARE(button.size(), natural * 2);
    res()->setScale(1.0);
    QCOMPARE(button.size(), natural);

    // An empty key draws nothing and needs no room.
    CPushButton blank(QString(), 2);
    QCOMPARE(blank.getMinWidth(), 0);
}

void tst_CPushButton::imageButton_callerSizeIsKept()
{
    CPushButton button(QStringLiteral("img_radio_button_checked"), 0);
    // From here on the size belongs to the caller. Neither a new scale nor another picture may
    // change it, unlike in imageButton_takesPictureSizeAndFollowsScale().
    button.resize(40, 30);
    res()->setScale(2.0);
    QCOMPARE(button.size(), QSize(40, 30));
    button.setImage(QStringLiteral("img_checkbox_checked"));
    QCOMPARE(button.size(), QSize(40, 30));
    QCOMPARE(button.image(), QStringLiteral("img_checkbox_checked"));
}

void tst_CPushButton::minWidth_growsWithTextAndMargins()
{
    CPushButton button(CButtonColor(QStringLiteral("clr_accent")), 0);
    button.setText(QStringLiteral("A"));
    const int nShort = button.getMinWidth();
    button.setText(QStringLiteral("AAAAAAAA"));
    const int nLong = button.getMinWidth();
    QVERIFY(nLong > nShort);
    button.setTextMargin(0, 0, 12, 0);
    // The right margin is added in full to the text width. The widths are compared with one
    // another and not with fixed numbers, so the test doesn't depend on the installed fonts.
    QCOMPARE(button.getMinWidth(), nLong + 12);
    QCOMPARE(button.textMargin(), QMargins(0, 0, 12, 0));

    // Vertical text is as wide as one character, not the whole line.
    button.setHorizontalText(false);
    // The right margin of 12 is still set here while nLong was measured without it, so one
    // character plus 12 pixels has to be narrower than eight characters.
    QVERIFY(button.getMinWidth() < nLong);
    QVERIFY(button.sizeHint().height() > CImage().size().height());
}

void tst_CPushButton::textButtons_themedSizes()
{
    CSmallNoNormalButton small(0);
    QCOMPARE(small.size(),
             QSize(res()->getSize(QStringLiteral("siz_small_nonormal_button")),
                   res()->getSize(QStringLiteral("siz_small_nonormal_button_height"))));
    CMediumNormalButton medium(0, true, nullptr);
    QCOMPARE(medium.size(),
             QSize(res()->getSize(QStringLiteral("siz_medium_normal_button")),
                   res()->getSize(QStringLiteral("siz_medium_normal_button_height"))));
    res()->setScale(1.5);
    // Both sides are read after the scale change: the button made at the old scale must have taken
    // the new height by itself.
    QCOMPARE(medium.height(), res()->getSize(QStringLiteral("siz_medium_normal_button_height")));

    // The fourth argument makes the button checkable. Without it the button is not, as the check
    // on small shows.
    CSmallNoNormalButton checkable(0, true, nullptr, true);
    QVERIFY(checkable.isCheckable());
    QVERIFY(!small.isCheckable());
}

void tst_CPushButton::autoSize_followsText()
{
    CPushButton button(CButtonColor(QStringLiteral("clr_accent")), 0);
    button.setText(QStringLiteral("Buy"));
    QCOMPARE(button.size(), button.sizeHint());
    QVERIFY(button.width() >= button.getMinWidth());
    button.setText(QStringLiteral("Buy at market"));
    QCOMPARE(button.size(), button.sizeHint());

    // Text set through the Qt base is picked up when the button is shown.
    static_cast<QAbstractButton &>(button).setText(QStringLiteral("Sell"));
    // QAbstractButton::setText() isn't virtual, so the call above goes round CPushButton's own
    // setText() and its resizing. The button has to catch up when it is shown.
    button.show();
    QCOMPARE(button.size(), button.sizeHint());

    // Once the caller sizes the button, the size is the caller's.
    button.resize(90, 30);
    button.setText(QStringLiteral("Cancel all orders"));
    QCOMPARE(button.size(), QSize(90, 30));
}

// Of the four colour keys the first is drawn at rest, the third while pressed or checked and the
// fourth while disabled. The button has no text, so the corner pixel shows the plain face.
void tst_CPushButton::colorFace_followsStateAndTheme()
{
    CPushButton button(CButtonColor(QStringLiteral("clr_menu_bg"), QString(),
                                    QStringLiteral("clr_accent"), QStringLiteral("clr_rise")),
                       0);
    button.resize(40, 20);
    const QPoint corner(1, 1);
    QCOMPARE(pixelAt(&button, corner), *res()->getColor(QStringLiteral("clr_menu_bg")));
    button.setDown(true);
    QCOMPARE(pixelAt(&button, corner), *res()->getColor(QStringLiteral("clr_accent")));
    button.setDown(false);
    button.setEnabled(false);
    QCOMPARE(pixelAt(&button, corner), *res()->getColor(QStringLiteral("clr_rise")));
    button.setEnabled(true);
    // Style 1 makes the button checkable. Qt ignores setChecked(true) on a button that isn't, so
    // this line has to come before the next one.
    button.setButtonDownStyle(1);
    button.setChecked(true);
    // Checked draws as pressed.
    QCOMPARE(pixelAt(&button, corner), *res()->getColor(QStringLiteral("clr_accent")));

    // Unchecked again, or the sample below would show the pressed colour and not the one at rest.
    button.setChecked(false);
    WgTest::resetTheme(QStringLiteral("dark"));
    QCOMPARE(pixelAt(&button, corner), *res()->getColor(QStringLiteral("clr_menu_bg")));
    // The comparison above reads both sides from the current theme, so it would also hold if the
    // switch had no effect. This one asks for a colour other than white.
    QVERIFY(*res()->getColor(QStringLiteral("clr_menu_bg")) != QColor("#ffffff"));
}

void tst_CPushButton::jiuGongFace_usesHoverTwin()
{
    CPushButton *pButton = showButton(Kind_JiuGong, 0);
    QVERIFY(pButton);
    // The sampled centre would otherwise fall on the letters of "OK" and not on the face.
    pButton->setText(QString());
    const QPoint centre(30, 12);
    // Earlier tests can leave the cursor over the button's place. It is first sent to an empty
    // part of the window, so that the later move really enters the button.
    QTest::mouseMove(m_pRecorder.get(), QPoint(250, 150));
    QTRY_COMPARE(pButton->buttonState(), CPushButton::ButtonState_Normal);
    const QColor rest = pixelAt(pButton, centre);
    QTest::mouseMove(pButton, centre);
    QTRY_COMPARE(pButton->buttonState(), CPushButton::ButtonState_Hover);
    const QColor hover = pixelAt(pButton, centre);
    // The test asks for different pixels and names no colour, so the pictures can change as long
    // as the states can be told apart.
    QVERIFY(hover != rest);
    QTest::mousePress(pButton, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(pButton->buttonState(), CPushButton::ButtonState_Pressed);
    QVERIFY(pixelAt(pButton, centre) != hover);
    QTest::mouseRelease(pButton, Qt::LeftButton, Qt::NoModifier, centre);
    // The cursor is still over the button, so this also shows that disabled wins over hover.
    pButton->setEnabled(false);
    QCOMPARE(pButton->buttonState(), CPushButton::ButtonState_Disabled);
}

void tst_CPushButton::fixFont_followsSwitchUnlessPinned()
{
    CPushButton plain(CButtonColor(QStringLiteral("clr_accent")), 0);
    CSmallNoNormalButton pinned(0, false);
    QCOMPARE(plain.textFontKey(), QStringLiteral("fnt_default_normal"));
    QCOMPARE(pinned.textFontKey(), QStringLiteral("fnt_btn_small_fix"));
    // Existing buttons follow the switch with no call on them: fnt_default_normal becomes
    // fnt_default_normal_fix and goes back when it is turned off.
    res()->setFixFont(true);
    QCOMPARE(plain.textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    res()->setFixFont(false);
    QCOMPARE(plain.textFontKey(), QStringLiteral("fnt_default_normal"));
    // This key ends in _fix from the start. Turning the switch off must not cut the ending away as
    // it does for the plain button.
    QCOMPARE(pinned.textFontKey(), QStringLiteral("fnt_btn_small_fix"));

    // A key whose twin the theme lacks stays as given.
    plain.setTextFontKey(QStringLiteral("fnt_gallery_title"));
    plain.setFixFont();
    QCOMPARE(plain.textFontKey(), QStringLiteral("fnt_gallery_title"));
}

// QTEST_MAIN supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is
// defined in this source file, so its moc output is included here, after the class.
QTEST_MAIN(tst_CPushButton)
#include "tst_cpushbutton.moc"
