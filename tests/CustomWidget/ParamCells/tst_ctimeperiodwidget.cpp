/*
 * Drives a CTimePeriodWidget, which holds either a number of seconds or a start and an end time,
 * through its child controls and its public calls. Cases that need focus or clicks build a
 * PeriodHost and read two channels: the Qt signals gathered by Spies and the numbered records
 * collected by the host window. Cases about values, texts and fonts use a bare widget without a
 * parent. Where a focus move is what gets counted, the Spies are created after the setup focus, so
 * the counts cover only the step under test.
 */
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <climits>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CIntValidator.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using Wg::CTimePeriodWidget;

namespace {

// Opens the message rule to the test.
class CMessageProbe : public CTimePeriodWidget
{
public:
    CMessageProbe()
        : CTimePeriodWidget(0, nullptr)
    {
    }
    QString message(int nBottom, int nTop) { return formatInvalidMessage(nBottom, nTop); }
};

// A shown, active host window with one period widget and a plain edit outside.
struct PeriodHost
{
    explicit PeriodHost(int nId = 31)
    {
        host.resize(420, 90);
        widget = new CTimePeriodWidget(nId, &host);
        widget->setGeometry(10, 10, 300, 24);
        // Called once the widget is in place: a child created before its window is shown appears
        // with it, while one added later stays hidden until its own show().
        other = WgTest::showWithOutsideEdit(&host);
    }

    void clickToggle() { WgTest::clickCenter(widget->toggleButton()); }
    void focus(QWidget *pWidget)
    {
        pWidget->setFocus(Qt::OtherFocusReason);
        // Focus may arrive only after events have been processed, so the check retries. On a
        // timeout the macro returns from this helper, not from the test that called it.
        QTRY_VERIFY(pWidget->hasFocus());
    }

    WgTest::CRecordingWidget host;
    // Owned by host, its Qt parent, and deleted with it, so the pointer is good for as long as the
    // PeriodHost lives.
    CTimePeriodWidget *widget = nullptr;
    QLineEdit *other = nullptr;
};

// The editor signals and the range type switch.
struct Spies : WgTest::CEditorSpies
{
    // The base spies and the type spy attach to the same widget in one step. Signals sent before
    // that are not counted, so the place where a test creates its Spies decides what it measures.
    explicit Spies(CTimePeriodWidget *pWidget)
        : CEditorSpies(pWidget)
        , type(pWidget, &CTimePeriodWidget::changeRangeType)
    {
    }
    QSignalSpy type;
};

bool elapseShown(const CTimePeriodWidget *pWidget)
{
    // isHidden() tells whether the control itself was hidden, even if the window is not on screen.
    // Index 1 is the seconds label and index 0 the separator, an order that
    // construction_startsWithEmptySeconds pins by their texts.
    return !pWidget->secondsEdit()->isHidden()
        && !pWidget->findChildren<Wg::CSimpleTextWidget *>().at(1)->isHidden();
}

bool periodShown(const CTimePeriodWidget *pWidget)
{
    // True only when both edits and the separator are shown, so a negated call says that at least
    // one of the three is hidden.
    return !pWidget->startEdit()->isHidden() && !pWidget->endEdit()->isHidden()
        && !pWidget->findChildren<Wg::CSimpleTextWidget *>().at(0)->isHidden();
}

} // namespace

class tst_CTimePeriodWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each data row, not just once per test function.
    void cleanup();

    void construction_startsWithEmptySeconds();
    void elapse_data();
    void elapse();
    void setElapse_showsTheNumber();
    void times_roundTrip();
    void formatInvalidMessage_data();
    void formatInvalidMessage();
    void typedSecondsOutOfRange_fixedWithTip_data();
    void typedSecondsOutOfRange_fixedWithTip();

    void toggle_switchesTypeAndDelivers96();
    void setTimeRangeType_switchesQuietly();
    void switchToElapse_fixesUpTheSeconds();
    void userSwitch_movesFocusToShownControl();
    void programSwitch_leavesFocusElsewhere();

    void focusBetweenTimes_finishesWithoutClosing();
    void focusLeaving_commitsClosesAndDelivers95();
    void emptySecondsLosingFocus_stillFinishes();
    void focusOnWidget_goesToCurrentControl_data();
    void focusOnWidget_goesToCurrentControl();
    void typing_doesNotClimbAs98();
    void setFontKey_reachesEveryControl();
};

void tst_CTimePeriodWidget::initTestCase()
{
    WgTest::initCellTestCase();
}

void tst_CTimePeriodWidget::cleanup()
{
    WgTest::cleanupCellTest();
}

void tst_CTimePeriodWidget::construction_startsWithEmptySeconds()
{
    PeriodHost h;
    CTimePeriodWidget *w = h.widget;
    QCOMPARE(w->id(), 31);
    QCOMPARE(w->timeRangeType(), Wg::WgTimeRange_Elapse);
    QVERIFY(elapseShown(w));
    QVERIFY(!periodShown(w));
    // The field starts out blank, although elapse() reads a blank field as 1, as the "empty" row
    // of elapse_data() shows.
    QVERIFY(w->secondsEdit()->text().isEmpty());
    // The inner field keeps id 0 while the widget has 31. The records 95 and 96 checked further
    // down carry 31, so a host sees the widget and not its parts.
    QCOMPARE(w->secondsEdit()->id(), 0);
    QCOMPARE(w->focusPolicy(), Qt::StrongFocus);

    const auto *pValidator = qobject_cast<const Wg::CIntValidator *>(w->secondsEdit()->validator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->bottom(), 1);
    QCOMPARE(pValidator->top(), 86400);

    QCOMPARE(w->startEdit()->displayFormat(), QStringLiteral("hh:mm:ss"));
    QCOMPARE(w->endEdit()->displayFormat(), QStringLiteral("hh:mm:ss"));
    QCOMPARE(w->startEdit()->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(w->toggleButton()->image(), QStringLiteral("img_time_peroid_collapsed"));
    // A toggle that took the focus on a click would pull it out of the field being edited, and the
    // click would then look like the end of an entry.
    QCOMPARE(w->toggleButton()->focusPolicy(), Qt::NoFocus);

    const QList<Wg::CSimpleTextWidget *> labels = w->findChildren<Wg::CSimpleTextWidget *>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->getText(), QStringLiteral(" - "));
    QCOMPARE(labels.at(1)->getText(), QStringLiteral("秒"));
    // Seconds, their label, then the toggle at the right end.
    QVERIFY(w->secondsEdit()->geometry().right() < labels.at(1)->x());
    // QRect::right() is the last column inside the rectangle, one less than left plus width. For
    // the 300 wide widget of PeriodHost that is 299, so the button touches the edge.
    QCOMPARE(w->toggleButton()->geometry().right(), w->width() - 1);
}

void tst_CTimePeriodWidget::elapse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("zero") << QStringLiteral("0") << 1;
    QTest::newRow("negative") << QStringLiteral("-5") << 1;
    QTest::newRow("no number") << QStringLiteral("abc") << 1;
    QTest::newRow("one") << QStringLiteral("1") << 1;
    QTest::newRow("half an hour") << QStringLiteral("1800") << 1800;
    QTest::newRow("a day") << QStringLiteral("86400") << 86400;
    // Too big for a 32-bit int, which ends at 2147483647. The expected answer is the bottom 1 and
    // not the top 86400, so an overflow counts as "no number".
    QTest::newRow("overflows int") << QStringLiteral("99999999999") << 1;
}

void tst_CTimePeriodWidget::elapse()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    CTimePeriodWidget widget(1, nullptr);
    // The text is set by code, not typed, so the rows can hold strings that key presses might not
    // get past the validator. elapse() must still return at least 1.
    widget.secondsEdit()->setText(text);
    QCOMPARE(widget.elapse(), seconds);
}

void tst_CTimePeriodWidget::setElapse_showsTheNumber()
{
    CTimePeriodWidget widget(1, nullptr);
    widget.setElapse(600);
    QCOMPARE(widget.secondsEdit()->text(), QStringLiteral("600"));
    QCOMPARE(widget.elapse(), 600);
}

void tst_CTimePeriodWidget::times_roundTrip()
{
    CTimePeriodWidget widget(1, nullptr);
    widget.setStartTime(QTime(9, 30, 0));
    widget.setEndTime(QTime(11, 30, 0));
    QCOMPARE(widget.startTime(), QTime(9, 30, 0));
    QCOMPARE(widget.endTime(), QTime(11, 30, 0));
    QCOMPARE(widget.startEdit()->text(), QStringLiteral("09:30:00"));
    QCOMPARE(widget.endEdit()->text(), QStringLiteral("11:30:00"));
}

void tst_CTimePeriodWidget::formatInvalidMessage_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("message");
    QTest::newRow("range") << 1 << 86400 << QStringLiteral("请输入 1 到 86400 之间的整数");
    // Equal limits leave one legal value, so the message names 5 alone instead of a range from 5
    // to 5.
    QTest::newRow("one value") << 5 << 5 << QStringLiteral("只能输入整数 5");
    // INT_MAX as the top means that there is no upper limit. The message then gives only the
    // bottom, 1, and does not print 2147483647.
    QTest::newRow("no top") << 1 << INT_MAX << QStringLiteral("请输入不小于 1 的整数");
    QTest::newRow("negative range") << -10 << 10 << QStringLiteral("请输入 -10 到 10 之间的整数");
}

void tst_CTimePeriodWidget::formatInvalidMessage()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, message);
    CMessageProbe probe;
    QCOMPARE(probe.message(bottom, top), message);
}

void tst_CTimePeriodWidget::typedSecondsOutOfRange_fixedWithTip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1");
    // A refused number moves to the nearer limit: 99999 goes down to 86400, as 0 in the row above
    // goes up to 1.
    QTest::newRow("above a day") << QStringLiteral("99999") << QStringLiteral("86400");
}

void tst_CTimePeriodWidget::typedSecondsOutOfRange_fixedWithTip()
{
    QFETCH(QString, typed);
    QFETCH(QString, fixed);
    PeriodHost h;
    h.focus(h.widget->secondsEdit());
    // Drops whatever the setup focus may have recorded, so that the count of record 95 below comes
    // from the typing and the Return key alone.
    h.host.clear();
    Spies spies(h.widget);
    QTest::keyClicks(h.widget->secondsEdit(), typed);
    QTest::keyClick(h.widget->secondsEdit(), Qt::Key_Return);

    QCOMPARE(h.widget->secondsEdit()->text(), fixed);
    QCOMPARE(h.widget->elapse(), fixed.toInt());
    Wg::CMessageTip *pTip = Wg::CMessageTip::currentTip();
    QVERIFY(pTip);
    QCOMPARE(pTip->text(), QStringLiteral("请输入 1 到 86400 之间的整数"));
    // QCOMPARE needs both arguments to have the same type, hence the cast to QWidget pointer.
    QCOMPARE(pTip->anchor(), static_cast<QWidget *>(h.widget->secondsEdit()));
    QCOMPARE(pTip->placement(), 65);
    QCOMPARE(pTip->tipStyle(), 1);
    // The corrected value ends the entry; the focus stayed inside.
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(h.host.count(95), 1);
    QCOMPARE(spies.commit.count(), 0);
}

void tst_CTimePeriodWidget::toggle_switchesTypeAndDelivers96()
{
    PeriodHost h;
    Spies spies(h.widget);
    h.clickToggle();
    QCOMPARE(h.widget->timeRangeType(), Wg::WgTimeRange_StartEnd);
    QVERIFY(periodShown(h.widget));
    QVERIFY(!elapseShown(h.widget));
    h.clickToggle();
    QCOMPARE(h.widget->timeRangeType(), Wg::WgTimeRange_Elapse);
    QVERIFY(elapseShown(h.widget));
    QVERIFY(!periodShown(h.widget));

    QCOMPARE(spies.type.count(), 2);
    // The signal argument is the new type: 1 for start and end after the first click, 0 for
    // elapsed seconds after the second.
    QCOMPARE(spies.type.at(0).at(0).toInt(), 1);
    QCOMPARE(spies.type.at(1).at(0).toInt(), 0);
    const QList<WgTest::Record> switched = h.host.recordsOf(96);
    QCOMPARE(switched.size(), 2);
    for (const WgTest::Record &r : switched) {
        // The record tells only which widget was switched, by its id 31. The new type is in the
        // signal argument or has to be asked from timeRangeType().
        QCOMPARE(r.nParam1, 31);
        QCOMPARE(r.nParam2, 0);
        QVERIFY(r.qsText.isEmpty());
        QVERIFY(!r.pData);
    }
    // The button's own click record stays inside.
    QCOMPARE(h.host.count(5), 0);
}

void tst_CTimePeriodWidget::setTimeRangeType_switchesQuietly()
{
    PeriodHost h;
    Spies spies(h.widget);
    h.widget->setTimeRangeType(Wg::WgTimeRange_StartEnd);
    QCOMPARE(h.widget->timeRangeType(), Wg::WgTimeRange_StartEnd);
    QVERIFY(periodShown(h.widget));
    QVERIFY(!elapseShown(h.widget));
    // Start, separator and end fill the room left of the toggle.
    QVERIFY(h.widget->startEdit()->geometry().right() < h.widget->endEdit()->x());
    QVERIFY(h.widget->endEdit()->geometry().right() < h.widget->toggleButton()->x());
    // Neither the signal nor record 96 follows a switch made by code. Both report the user's
    // click, so a host that applies a type itself does not get its own change back.
    QCOMPARE(spies.type.count(), 0);
    QCOMPARE(h.host.count(96), 0);
}

void tst_CTimePeriodWidget::switchToElapse_fixesUpTheSeconds()
{
    CTimePeriodWidget widget(1, nullptr);
    widget.setTimeRangeType(Wg::WgTimeRange_StartEnd);
    // Set while the seconds are hidden. The switch back to elapsed time must leave a legal number
    // in the field, here 1 in place of 0.
    widget.setElapse(0);
    widget.setTimeRangeType(Wg::WgTimeRange_Elapse);
    QCOMPARE(widget.secondsEdit()->text(), QStringLiteral("1"));
    widget.setElapse(100000);
    // The type is Elapse already, yet the text must end at 86400 and not at 100000. An early
    // return for an unchanged type would break this unless setElapse() did the correction itself.
    widget.setTimeRangeType(Wg::WgTimeRange_Elapse);
    QCOMPARE(widget.secondsEdit()->text(), QStringLiteral("86400"));
}

void tst_CTimePeriodWidget::userSwitch_movesFocusToShownControl()
{
    PeriodHost h;
    h.focus(h.widget->secondsEdit());
    h.clickToggle();
    // The seconds field had the focus and is now hidden, so the widget has to hand the focus to
    // the control that takes its place.
    QTRY_VERIFY(h.widget->startEdit()->hasFocus());
    h.clickToggle();
    QTRY_VERIFY(h.widget->secondsEdit()->hasFocus());
}

void tst_CTimePeriodWidget::programSwitch_leavesFocusElsewhere()
{
    PeriodHost h;
    h.focus(h.other);
    // The focus is outside the widget, so the switch has no reason to move it. Taking it would
    // interrupt typing in another field of the form.
    h.widget->setTimeRangeType(Wg::WgTimeRange_StartEnd);
    QVERIFY(h.other->hasFocus());
    // Built hidden in an active window: nothing is taken either.
    auto *pLate = new CTimePeriodWidget(2, &h.host);
    pLate->setTimeRangeType(Wg::WgTimeRange_StartEnd);
    QVERIFY(h.other->hasFocus());
}

void tst_CTimePeriodWidget::focusBetweenTimes_finishesWithoutClosing()
{
    PeriodHost h;
    // The time edits must be shown first, because a hidden widget cannot take the focus.
    h.widget->setTimeRangeType(Wg::WgTimeRange_StartEnd);
    h.focus(h.widget->startEdit());
    h.host.clear();
    Spies spies(h.widget);
    h.focus(h.widget->endEdit());

    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(h.host.count(95), 1);
    const WgTest::Record finished = h.host.recordsOf(95).first();
    QCOMPARE(finished.nParam1, 31);
    QCOMPARE(finished.nParam2, 0);
    QVERIFY(finished.qsText.isEmpty());
    QVERIFY(!finished.pData);
    // Leaving the start time ends that entry, but the focus is still inside the widget. Asking a
    // view to commit and close here would remove the editor before the end time could be entered.
    QCOMPARE(spies.commit.count(), 0);
    QCOMPARE(spies.close.count(), 0);
}

void tst_CTimePeriodWidget::focusLeaving_commitsClosesAndDelivers95()
{
    PeriodHost h;
    h.widget->setElapse(30);
    h.focus(h.widget->secondsEdit());
    h.host.clear();
    Spies spies(h.widget);
    h.focus(h.other);

    QCOMPARE(spies.commit.count(), 1);
    // The signal has to name the whole period widget, not its inner field, because the widget is
    // the editor a view would know.
    QCOMPARE(spies.commit.first().at(0).value<QWidget *>(), static_cast<QWidget *>(h.widget));
    QCOMPARE(spies.close.count(), 1);
    // NoHint closes the editor without asking the view to open a neighbouring one.
    QCOMPARE(spies.close.first().at(1).value<QAbstractItemDelegate::EndEditHint>(),
             QAbstractItemDelegate::NoHint);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(h.host.count(95), 1);
    QCOMPARE(h.widget->elapse(), 30);
}

void tst_CTimePeriodWidget::emptySecondsLosingFocus_stillFinishes()
{
    PeriodHost h;
    h.widget->setElapse(30);
    h.focus(h.widget->secondsEdit());
    // One Backspace for each digit of "30".
    QTest::keyClick(h.widget->secondsEdit(), Qt::Key_Backspace);
    QTest::keyClick(h.widget->secondsEdit(), Qt::Key_Backspace);
    QVERIFY(h.widget->secondsEdit()->text().isEmpty());
    h.host.clear();
    Spies spies(h.widget);
    // QLineEdit emits editingFinished on losing the focus only if its text is acceptable or can be
    // fixed up, and a blank field lies outside 1 to 86400. The end of the entry must not depend on
    // that signal alone.
    h.focus(h.other);

    // An editor left empty must still be closed, reading 1 second.
    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(spies.close.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(h.host.count(95), 1);
    QCOMPARE(h.widget->elapse(), 1);
}

void tst_CTimePeriodWidget::focusOnWidget_goesToCurrentControl_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("elapse: seconds") << int(Wg::WgTimeRange_Elapse);
    QTest::newRow("period: start") << int(Wg::WgTimeRange_StartEnd);
}

void tst_CTimePeriodWidget::focusOnWidget_goesToCurrentControl()
{
    QFETCH(int, type);
    PeriodHost h;
    // The data column holds a plain int, so the value is cast back to the enum here.
    h.widget->setTimeRangeType(Wg::EWgTimeRangeType(type));
    h.focus(h.other);
    Spies spies(h.widget);
    // As a view focuses an editor it has just opened.
    h.widget->setFocus(Qt::OtherFocusReason);
    QWidget *pExpected = type == Wg::WgTimeRange_Elapse
        ? static_cast<QWidget *>(h.widget->secondsEdit())
        : static_cast<QWidget *>(h.widget->startEdit());
    QTRY_COMPARE(QApplication::focusWidget(), pExpected);
    // Passing the focus on from the widget to its inner control must not count as leaving the
    // editor. Otherwise a view would close it in the moment of opening it.
    QCOMPARE(spies.commit.count(), 0);
    QCOMPARE(spies.close.count(), 0);
}

void tst_CTimePeriodWidget::typing_doesNotClimbAs98()
{
    PeriodHost h;
    h.focus(h.widget->secondsEdit());
    QTest::keyClicks(h.widget->secondsEdit(), QStringLiteral("120"));
    QCOMPARE(h.widget->elapse(), 120);
    // Three digits were typed and elapse() already reads 120, but the host hears nothing of the
    // single edits.
    QCOMPARE(h.host.count(98), 0);
}

void tst_CTimePeriodWidget::setFontKey_reachesEveryControl()
{
    CTimePeriodWidget widget(1, nullptr);
    const QString qsKey = QStringLiteral("fnt_default_normal_fix");
    widget.setFontKey(qsKey);
    // The edits are compared by the font that the key resolves to, the labels by the key they
    // keep.
    const QFont font = *WgTest::res()->getFont(qsKey);
    QCOMPARE(widget.startEdit()->font(), font);
    QCOMPARE(widget.endEdit()->font(), font);
    QCOMPARE(widget.secondsEdit()->font(), font);
    for (Wg::CSimpleTextWidget *pLabel : widget.findChildren<Wg::CSimpleTextWidget *>())
        QCOMPARE(pLabel->fontKey(), qsKey);
}

QTEST_MAIN(tst_CTimePeriodWidget)
#include "tst_ctimeperiodwidget.moc"
