/*
 * Exercises a pop-up list of preset quantities that writes the picked number into the line edit it
 * is attached to. Tests attach an edit, set quantities and call display(), then press a row or the
 * settings button and check the edit's text, the signals and the pop-up's visibility. Sizes and
 * position derive from the edit, so a shown window with an edit of known geometry is the common
 * fixture. Apart from the test of the shared instance, keyboards are built on the stack. Theme and
 * scale live in a singleton that outlasts a single test, so a test that changes them has to put
 * them back.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "BaseUtils/EFormatNumberFlag.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "BaseUtils/CSingletonT.h"
#include "ParamCells/CConstKeyboard.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CConstKeyboard;

namespace {

// A shown window with an edit field the keyboard can serve.
struct EditHost
{
    // The edit's 180 x 26 is the base of the sizes checked later: one row is as large as the edit,
    // so nine rows and the settings row make 260 pixels. The wait matters because tests compare
    // global positions, which are settled only once the window is on screen. A timeout merely
    // warns and the test goes on.
    EditHost()
    {
        window.resize(300, 60);
        edit = new Wg::CLineEdit(1, &window);
        edit->setGeometry(10, 10, 180, 26);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }

    // Owns the edit as its parent, so destroying the host destroys the edit too. The
    // destroyed-edit test relies on this.
    QWidget window;
    Wg::CLineEdit *edit = nullptr;
};

// Returns the quantity rows including hidden ones, in child order. The settings button is told
// apart by its caption alone, so changing that caption in the keyboard means changing it here and
// in settingsButton().
QList<QPushButton *> rowButtons(CConstKeyboard *pKeyboard)
{
    QList<QPushButton *> list;
    for (QPushButton *pButton :
         pKeyboard->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (pButton->text() != QStringLiteral("常用量设置"))
            list << pButton;
    return list;
}

// Returns null when no button bears the caption. The construction test checks for that; the other
// tests use the result directly.
QPushButton *settingsButton(CConstKeyboard *pKeyboard)
{
    for (QPushButton *pButton : pKeyboard->findChildren<QPushButton *>())
        if (pButton->text() == QStringLiteral("常用量设置"))
            return pButton;
    return nullptr;
}

// Asks isVisibleTo() rather than isVisible(), so a row counts as shown even while the keyboard
// itself is still hidden. Tests that never call display() need this.
QList<QPushButton *> visibleRows(CConstKeyboard *pKeyboard)
{
    QList<QPushButton *> list;
    for (QPushButton *pButton : rowButtons(pKeyboard))
        if (pButton->isVisibleTo(pKeyboard))
            list << pButton;
    return list;
}

// The row must have a caption child, since the result of findChild() is used unchecked. The
// construction test proves that each of the nine rows has one.
QString caption(QPushButton *pRow)
{
    return pRow->findChild<Wg::CSimpleTextWidget *>()->getText();
}

} // namespace

class tst_CConstKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void instance_isSharedAndKeepsFirstParent();
    void construction_toolWindowWithNineRows();
    void emptyKeyboard_showsNineEmptyRowsAndWritesEmptyText();
    void quantities_zeroRowsHiddenAndCaptionsNumbered();
    void quantities_onlyFirstNineShown();
    void quantities_followTheEditsNumberFlag();
    void display_underTheEditOrAboveNearTheBottom();
    void pick_writesTheQuantityAndHides();
    void pickOnCaption_picksItsRow();
    void settingsButton_requestsThePageThenEmitsEmpty();
    void hover_clearsTheHideFlag();
    void attach_ignoresNullAndRepeatsAndFollowsTheEditsSize();
    void withoutEdit_nothingHappens();
    void shift_movesByTheOffset();
    void destroyedEdit_hidesTheKeyboard();
    void themeAndScaleChanges_endAsAFreshKeyboard();
};

// Runs once before the first test, so the tests start from a known theme.
void tst_CConstKeyboard::initTestCase()
{
    WgTest::resetTheme();
}

// The second call passes a parent, yet must return the same object and leave it without one;
// otherwise the local widget would take the shared keyboard down with it. The instance belongs to
// the caller here, and deleting the third one leaves nothing behind for the later tests.
void tst_CConstKeyboard::instance_isSharedAndKeepsFirstParent()
{
    CConstKeyboard *pFirst = CConstKeyboard::instance(nullptr);
    QWidget other;
    CConstKeyboard *pSecond = CConstKeyboard::instance(&other);
    QCOMPARE(pSecond, pFirst);
    QVERIFY(!pSecond->parentWidget());
    delete pFirst;
    // A deleted keyboard is made anew.
    CConstKeyboard *pThird = CConstKeyboard::instance(nullptr);
    QVERIFY(pThird);
    delete pThird;
}

void tst_CConstKeyboard::construction_toolWindowWithNineRows()
{
    CConstKeyboard keyboard;
    QCOMPARE(keyboard.objectName(), QStringLiteral("lyda_elsinor_basewidget"));
    // A frameless tool window (2059) that never takes the focus from its edit.
    QCOMPARE(int(keyboard.windowFlags() & ~Qt::WindowDoesNotAcceptFocus), 2059);
    QVERIFY(keyboard.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QCOMPARE(keyboard.focusPolicy(), Qt::NoFocus);
    QCOMPARE(rowButtons(&keyboard).size(), 9);
    QVERIFY(settingsButton(&keyboard));
    QVERIFY(keyboard.getBoolHide());
    QVERIFY(!keyboard.getAttachEdit());
    for (QPushButton *pRow : rowButtons(&keyboard)) {
        QVERIFY(pRow->isFlat());
        QVERIFY(pRow->styleSheet().contains(QStringLiteral("text-align : right;")));
        auto *pCaption = pRow->findChild<Wg::CSimpleTextWidget *>();
        QVERIFY(pCaption);
        QCOMPARE(pCaption->colorKey(), QStringLiteral("clr_disable_color"));
    }
}

// With no quantities set, the rows are shown but blank, and the height is ten times the edit's: 26
// * 10 = 260. Pressing a blank row still counts as a pick: it replaces "300" with empty text and
// emits the signal once.
void tst_CConstKeyboard::emptyKeyboard_showsNineEmptyRowsAndWritesEmptyText()
{
    EditHost h;
    h.edit->setString(QStringLiteral("300"));
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.display();
    QCOMPARE(visibleRows(&keyboard).size(), 9);
    QCOMPARE(keyboard.size(), QSize(h.edit->width(), h.edit->height() * 10));
    QSignalSpy picked(&keyboard, &CConstKeyboard::sigValueSelected);
    // A press without a release is enough, because the keyboard acts on the press.
    QTest::mousePress(visibleRows(&keyboard).at(4), Qt::LeftButton);
    QCOMPARE(h.edit->text(), QString());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toString(), QString());
}

// A zero hides its row but keeps its number. In { 100, 0, 500 } the 500 is the second visible row
// and is still captioned as the third constant.
void tst_CConstKeyboard::quantities_zeroRowsHiddenAndCaptionsNumbered()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 100, 0, 500 });
    keyboard.display();
    const QList<QPushButton *> rows = visibleRows(&keyboard);
    QCOMPARE(rows.size(), 2);
    // The row's text ends in a space that belongs to the display only; the pick test shows that
    // the edit receives the bare number.
    QCOMPARE(rows.at(0)->text(), QStringLiteral("100 "));
    QCOMPARE(caption(rows.at(0)), QStringLiteral("常量一"));
    QCOMPARE(rows.at(1)->text(), QStringLiteral("500 "));
    QCOMPARE(caption(rows.at(1)), QStringLiteral("常量三"));
    // Rows in order, each the edit's size, the settings row last.
    QCOMPARE(rows.at(0)->size(), h.edit->size());
    QVERIFY(rows.at(0)->y() < rows.at(1)->y());
    QVERIFY(rows.at(1)->y() < settingsButton(&keyboard)->y());
    // Two visible rows plus the settings row: 3 * 26 = 78 pixels.
    QCOMPARE(keyboard.height(), h.edit->height() * 3);
    auto *pCaption = rows.at(0)->findChild<Wg::CSimpleTextWidget *>();
    QCOMPARE(pCaption->pos(), QPoint(1, 1));
    // For the 180 x 26 edit this is 60 x 24: a third of the width, and one pixel left free above
    // and below.
    QCOMPARE(pCaption->size(), QSize(h.edit->width() / 3, h.edit->height() - 2));
}

// Eleven quantities go in and the tenth and eleventh are dropped. There is no display() call, so
// setting quantities on an attached keyboard must arrange the rows by itself.
void tst_CConstKeyboard::quantities_onlyFirstNineShown()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });
    const QList<QPushButton *> rows = visibleRows(&keyboard);
    QCOMPARE(rows.size(), 9);
    QCOMPARE(rows.last()->text(), QStringLiteral("9 "));
    QCOMPARE(caption(rows.last()), QStringLiteral("常量九"));
}

void tst_CConstKeyboard::quantities_followTheEditsNumberFlag()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 1000, 20000 });
    QCOMPARE(visibleRows(&keyboard).first()->text(), QStringLiteral("1000 "));
    // The flag changes after the quantities were set, so display() has to leave the rows formatted
    // by the edit's present flag without another setConstsNums(). 1000 turns from "1000 " into
    // "1,000 ".
    h.edit->setNumberFlag(Wg::FormatNumber_Group);
    keyboard.display();
    QCOMPARE(visibleRows(&keyboard).first()->text(), QStringLiteral("1,000 "));
    QCOMPARE(visibleRows(&keyboard).last()->text(), QStringLiteral("20,000 "));
}

// Normally the keyboard's top left corner sits on the edit's bottom left corner. When there is too
// little room below, it flips so that its bottom edge meets the edit's top.
void tst_CConstKeyboard::display_underTheEditOrAboveNearTheBottom()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 100, 200, 300 });
    keyboard.display();
    QVERIFY(keyboard.isVisible());
    QCOMPARE(keyboard.pos(), h.edit->mapToGlobal(QPoint(0, h.edit->height())));

    const QRect rcAvail = QGuiApplication::primaryScreen()->availableGeometry();
    // Three quantities and the settings row need 4 * 26 = 104 pixels. With the edit's top less
    // than 60 pixels from the bottom of the available area they can't fit below.
    h.window.move(h.window.x(), rcAvail.bottom() - 60);
    // The window system may carry out the move later, so the test polls until the edit has arrived
    // before it asks for a new position.
    QTRY_VERIFY(h.edit->mapToGlobal(QPoint(0, 0)).y() > rcAvail.bottom() - 60);
    keyboard.display();
    QCOMPARE(keyboard.pos(), h.edit->mapToGlobal(QPoint(0, -keyboard.height())));
}

void tst_CConstKeyboard::pick_writesTheQuantityAndHides()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 100, 0, 500 });
    keyboard.display();
    QSignalSpy picked(&keyboard, &CConstKeyboard::sigValueSelected);
    QSignalSpy page(&keyboard, &CConstKeyboard::sig_showSettingPageWithSubPage);
    // Index 1 counts visible rows only, so it is the 500 and not the zero between. The pick must
    // leave the hide flag set and must not ask for the settings page.
    QTest::mousePress(visibleRows(&keyboard).at(1), Qt::LeftButton);
    QCOMPARE(h.edit->text(), QStringLiteral("500"));
    QVERIFY(!keyboard.isVisible());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toString(), QStringLiteral("500"));
    QCOMPARE(page.count(), 0);
    QVERIFY(keyboard.getBoolHide());
}

// The caption is a child widget lying over part of the row, so a press there reaches the caption
// first. It must pick the quantity of the row it lies on.
void tst_CConstKeyboard::pickOnCaption_picksItsRow()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 100, 200 });
    keyboard.display();
    QPushButton *pRow = visibleRows(&keyboard).at(1);
    QTest::mousePress(pRow->findChild<Wg::CSimpleTextWidget *>(), Qt::LeftButton);
    QCOMPARE(h.edit->text(), QStringLiteral("200"));
    QVERIFY(!keyboard.isVisible());
}

// Fixes the order of events: the page request is emitted while the keyboard is still visible, then
// the keyboard hides, then an empty value is emitted. Unlike a blank row, the settings button
// leaves the edit's text alone, here "42".
void tst_CConstKeyboard::settingsButton_requestsThePageThenEmitsEmpty()
{
    EditHost h;
    h.edit->setString(QStringLiteral("42"));
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 100 });
    keyboard.display();
    QStringList order;
    connect(&keyboard, &CConstKeyboard::sig_showSettingPageWithSubPage, this,
            [&](int nPage, int nSubPage) {
                // A failed QVERIFY returns from the lambda only. The entry is then missing from
                // the list, so the comparison after the press fails as well.
                QVERIFY(keyboard.isVisible());
                order << QStringLiteral("page %1 %2").arg(nPage).arg(nSubPage);
            });
    connect(&keyboard, &CConstKeyboard::sigValueSelected, this, [&](const QString &qsValue) {
        QVERIFY(!keyboard.isVisible());
        order << QStringLiteral("value '%1'").arg(qsValue);
    });
    QTest::mousePress(settingsButton(&keyboard), Qt::LeftButton);
    QCOMPARE(order, (QStringList { "page 500 506", "value ''" }));
    QCOMPARE(h.edit->text(), QStringLiteral("42"));
}

void tst_CConstKeyboard::hover_clearsTheHideFlag()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setConstsNums({ 100 });
    keyboard.display();
    QPushButton *pRow = visibleRows(&keyboard).first();
    auto *pCaption = pRow->findChild<Wg::CSimpleTextWidget *>();
    // Events are sent by hand so that the sequence does not depend on where the real pointer is.
    // getBoolHide() is false while the pointer is over the keyboard and true again once it leaves
    // a button.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pRow, &enter);
    QVERIFY(!keyboard.getBoolHide());
    // From the caption back onto its own button: still over the keyboard.
    QApplication::sendEvent(pCaption, &enter);
    QApplication::sendEvent(pCaption, &leave);
    QVERIFY(!keyboard.getBoolHide());
    QApplication::sendEvent(pRow, &leave);
    QVERIFY(keyboard.getBoolHide());
    QApplication::sendEvent(settingsButton(&keyboard), &enter);
    QVERIFY(!keyboard.getBoolHide());
    QApplication::sendEvent(settingsButton(&keyboard), &leave);
    QVERIFY(keyboard.getBoolHide());
}

void tst_CConstKeyboard::attach_ignoresNullAndRepeatsAndFollowsTheEditsSize()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.setAttachWidget(nullptr);
    QCOMPARE(keyboard.getAttachEdit(), h.edit);

    // This edit is on the stack and also has a parent. Being declared after the host it is
    // destroyed first and detaches itself; in the opposite order the window would delete a stack
    // object.
    Wg::CLineEdit wide(2, &h.window);
    wide.setGeometry(0, 0, 260, 30);
    keyboard.setConstsNums({ 100 });
    keyboard.setAttachWidget(&wide);
    QCOMPARE(keyboard.getAttachEdit(), &wide);
    // Attaching another edit resizes at once, with no display() call: 260 wide, and two rows of 30
    // for the one quantity and the settings row.
    QCOMPARE(keyboard.size(), QSize(260, 60));

    // A wider edit later: refreshWidth follows it.
    wide.resize(280, 30);
    keyboard.refreshWidth();
    QCOMPARE(keyboard.width(), 280);
    QCOMPARE(visibleRows(&keyboard).first()->width(), 280);
}

// An unattached keyboard accepts quantities, but display() leaves it hidden, refreshWidth() has no
// effect to trip over, and pressing a row emits nothing.
void tst_CConstKeyboard::withoutEdit_nothingHappens()
{
    CConstKeyboard keyboard;
    keyboard.setConstsNums({ 100 });
    keyboard.display();
    keyboard.refreshWidth();
    QVERIFY(!keyboard.isVisible());
    QSignalSpy picked(&keyboard, &CConstKeyboard::sigValueSelected);
    QTest::mousePress(rowButtons(&keyboard).first(), Qt::LeftButton);
    QCOMPARE(picked.count(), 0);
}

// The argument is an offset from the current position, not a new position.
void tst_CConstKeyboard::shift_movesByTheOffset()
{
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(h.edit);
    keyboard.display();
    const QPoint pt = keyboard.pos();
    keyboard.shift(QPoint(15, -4));
    QCOMPARE(keyboard.pos(), pt + QPoint(15, -4));
}

void tst_CConstKeyboard::destroyedEdit_hidesTheKeyboard()
{
    // Allocated on the heap so the edit can die while the keyboard lives on. The keyboard has to
    // notice by itself, hide, and forget the edit, after which display() behaves as if none had
    // been attached.
    auto *pHost = new EditHost;
    CConstKeyboard keyboard;
    keyboard.setAttachWidget(pHost->edit);
    keyboard.display();
    QVERIFY(keyboard.isVisible());
    delete pHost;
    QVERIFY(!keyboard.isVisible());
    QVERIFY(!keyboard.getAttachEdit());
    keyboard.display();
    QVERIFY(!keyboard.isVisible());
}

void tst_CConstKeyboard::themeAndScaleChanges_endAsAFreshKeyboard()
{
    // 125 % -> dark -> 100 %, the edit resized by its layout after each
    // notice, as in a form: the open keyboard ends with the sizes and digits
    // of one opened fresh at 100 %.
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    EditHost h;
    CConstKeyboard keyboard;
    keyboard.setConstsNums({ 100, 500 });
    keyboard.setAttachWidget(h.edit);
    keyboard.display();
    pRes->setScale(1.25);
    // 180 * 1.25 is 225, and 26 * 1.25 is 32.5, taken here as 33.
    h.edit->resize(225, 33);
    pRes->loadTheme(QStringLiteral("dark"));
    pRes->setScale(1.0);
    h.edit->resize(180, 26);
    // Handles events still queued from the changes above, so that the sizes compared below are the
    // final ones.
    QCoreApplication::processEvents();

    // The reference is built with the dark theme still loaded and the scale back at 1.0, so both
    // keyboards are compared under the same conditions.
    EditHost fresh;
    CConstKeyboard freshKeyboard;
    freshKeyboard.setConstsNums({ 100, 500 });
    freshKeyboard.setAttachWidget(fresh.edit);
    freshKeyboard.display();
    QCOMPARE(keyboard.size(), freshKeyboard.size());
    QCOMPARE(visibleRows(&keyboard).first()->size(), visibleRows(&freshKeyboard).first()->size());
    QCOMPARE(visibleRows(&keyboard).first()->font(), visibleRows(&freshKeyboard).first()->font());
    QCOMPARE(visibleRows(&keyboard).first()->styleSheet(),
             visibleRows(&freshKeyboard).first()->styleSheet());
    pRes->loadTheme(QStringLiteral("light"));
}

// The macro supplies main() with the application object that widgets need. The moc include below
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_CConstKeyboard)
#include "tst_cconstkeyboard.moc"
