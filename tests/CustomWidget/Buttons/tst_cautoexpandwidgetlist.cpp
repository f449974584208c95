// Auto-expand widget list: folded to its expand button, unfolded while
// hovered, pinned by a click and unpinned by the next, and the fold-on-leave
// switch.

#include <QtTest>

#include <memory>

#include "CoreWidgets/CPushButton.h"
#include "CustomWidget/Buttons/CAutoExpandWidgetList.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;

namespace {

// sendEvent() delivers at once and takes no ownership, so the event can live on the stack and a
// test can compare the list's status on the very next line.
void sendEnter(QWidget *pWidget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(pWidget, &event);
}

// The cursor moves before the event goes out, so a handler that reads the pointer position already
// finds it outside the widget.
void sendLeave(QWidget *pWidget)
{
    // The pointer is far away: the list folds.
    QCursor::setPos(QPoint(-1000, -1000));
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(pWidget, &event);
}

// A tool that, like a text button, grows with the display scale; it hears of
// a scale change after the list that holds it, as a tool made after its list
// does.
class CScalingTool : public CBaseWidget
{
public:
    CScalingTool()
        : CBaseWidget(QStringLiteral("scaling_tool"), false, nullptr)
    {
        // A virtual call inside a constructor stops at the class being built, so it reaches the
        // override below and the tool has its size from the start.
        scaleChanged();
    }
    // Only the width follows the scale: 60 at scale 1, qRound(60 * 1.5) = 90 at 1.5. The height
    // stays 20.
    void scaleChanged() override { setFixedSize(qRound(60 * WgTest::res()->scale()), 20); }
};

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, and once
// per row where a matching _data() slot adds rows.
class tst_CAutoExpandWidgetList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folded_isExpandButtonWide();
    void hover_unfolds_leave_folds();
    void click_pins_secondClick_unpins();
    void foldOnLeaveOff_staysUnfolded();
    void otherClicks_climbOn();
    void expandButton_followsStatus_data();
    void expandButton_followsStatus();
    void unfolded_followsToolsGrownByScale_data();
    void unfolded_followsToolsGrownByScale();

private:
    std::unique_ptr<CRecordingWidget> m_pRecorder;
    CAutoExpandWidgetList *m_pList = nullptr;
    QWidget *m_pTool = nullptr;
};

void tst_CAutoExpandWidgetList::init()
{
    // The scale test leaves 1.5 set and cleanup() does not touch the theme, so the reset comes
    // before any widget is built.
    WgTest::resetTheme();
    m_pRecorder.reset(new CRecordingWidget);
    m_pRecorder->resize(400, 60);
    m_pList = new CAutoExpandWidgetList(Qt::Horizontal, m_pRecorder.get());
    m_pList->setMargin(2, 2, 2, 2);
    m_pTool = new CPushButton(QStringLiteral("img_btn_small_nonormal"), 9, 4, 4, 4, 4);
    m_pTool->setFixedSize(60, 20);
    m_pList->addFixedWidget(m_pTool);
    // Tests that set no status of their own rely on starting folded.
    m_pList->setExpandStatus(ExpandStatus_Folded);
}

// The list and its tool hang below the recorder, so the raw pointers are stale from here until the
// next init() assigns them.
void tst_CAutoExpandWidgetList::cleanup()
{
    m_pRecorder.reset();
}

void tst_CAutoExpandWidgetList::folded_isExpandButtonWide()
{
    // The 4 is the left and the right margin of 2 each, set in init().
    QCOMPARE(m_pList->width(), m_pList->expandButton()->width() + 4);
}

void tst_CAutoExpandWidgetList::hover_unfolds_leave_folds()
{
    sendEnter(m_pList);
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Hover);
    QCOMPARE(m_pList->width(), m_pList->minimumSizeHint().width());
    // The 60 is the tool's fixed width. This is a lower bound because margins and spacing are left
    // out.
    QVERIFY(m_pList->width() >= m_pList->expandButton()->width() + 60);
    sendLeave(m_pList);
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Folded);
}

void tst_CAutoExpandWidgetList::click_pins_secondClick_unpins()
{
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    sendEnter(m_pList);
    m_pList->expandButton()->click();
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Pinned);
    sendLeave(m_pList);
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Pinned);
    m_pList->expandButton()->click();
    // Unpinning goes back to hover, not straight to folded; it takes the next leave to fold the
    // list.
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Hover);
    sendLeave(m_pList);
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Folded);
    // Clicks on the expand button stay inside the list. The recorder must see none, unlike a
    // tool's click in otherClicks_climbOn().
    QCOMPARE(m_pRecorder->count(CAutoExpandWidgetList::Event_Clicked), 0);
}

void tst_CAutoExpandWidgetList::foldOnLeaveOff_staysUnfolded()
{
    m_pList->setFoldOnLeave(false);
    sendEnter(m_pList);
    sendLeave(m_pList);
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Hover);
}

void tst_CAutoExpandWidgetList::otherClicks_climbOn()
{
    m_pList->setExpandStatus(ExpandStatus_Pinned);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    // The member is a plain QWidget pointer; the cast holds because init() always creates a
    // CPushButton here.
    static_cast<CPushButton *>(m_pTool)->click();
    QCOMPARE(m_pRecorder->count(CAutoExpandWidgetList::Event_Clicked), 1);
    QCOMPARE(m_pList->expandStatus(), ExpandStatus_Pinned);
}

void tst_CAutoExpandWidgetList::expandButton_followsStatus_data()
{
    // The status travels as an int, a type Qt Test can store in a column as it is, and is cast
    // back after QFETCH.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("key");
    QTest::newRow("folded") << int(ExpandStatus_Folded) << "img_exp_widget_list_fold";
    QTest::newRow("hover") << int(ExpandStatus_Hover) << "img_exp_widget_list_hover";
    QTest::newRow("pinned") << int(ExpandStatus_Pinned) << "img_exp_widget_list_expand";
}

void tst_CAutoExpandWidgetList::expandButton_followsStatus()
{
    QFETCH(int, status);
    QFETCH(QString, key);
    m_pList->setExpandStatus(static_cast<EExpandStatus>(status));
    QCOMPARE(m_pList->expandButton()->image(), key);
}

void tst_CAutoExpandWidgetList::unfolded_followsToolsGrownByScale_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("pinned") << int(ExpandStatus_Pinned);
    QTest::newRow("hover") << int(ExpandStatus_Hover);
}

void tst_CAutoExpandWidgetList::unfolded_followsToolsGrownByScale()
{
    QFETCH(int, status);
    auto *pTool = new CScalingTool;
    m_pList->addFixedWidget(pTool);
    // The list is unfolded before the scale changes, so it has to widen in place and cannot pick
    // up the new size through a later change of status.
    m_pList->setExpandStatus(static_cast<EExpandStatus>(status));
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    WgTest::res()->setScale(1.5);
    // Qt posts layout requests instead of running them at once, so they are delivered here before
    // the widths are compared.
    QCoreApplication::sendPostedEvents();
    // The list unfolds over every tool at its new size, as a list made at 150 %.
    QCOMPARE(pTool->width(), 90);
    QCOMPARE(m_pList->width(), m_pList->minimumSizeHint().width());
    QVERIFY(m_pList->rect().contains(pTool->geometry()));
}

// The test class is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_CAutoExpandWidgetList)
#include "tst_cautoexpandwidgetlist.moc"
