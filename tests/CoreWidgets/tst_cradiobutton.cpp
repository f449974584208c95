// Radio buttons: every change of the checked state, the user's or the
// program's, arrives as 92 and then 93, the unchecked sibling first; and the
// themed style sheet gives way to a caller's.

#define QTEST_QPA_MOUSE_HANDLING

#include <QtTest>

#include <memory>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CRadioButton.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;
using WgTest::Record;

namespace {

// (id, param1, param2) of each record, for compact comparisons.
QList<QList<int>> triples(const QList<Record> &records)
{
    // Leaves out the text and the data pointer, which recordsCarryTextAndSender() checks by
    // itself.
    QList<QList<int>> list;
    for (const Record &r : records)
        list << QList<int>({ r.nEventID, r.nParam1, r.nParam2 });
    return list;
}

enum EInput { Input_Mouse, Input_Space, Input_Program };

} // namespace

// QTest::addColumn() and QFETCH need the enum as a meta type. The macro has to stand in the global
// namespace, hence after the unnamed one is closed.
Q_DECLARE_METATYPE(EInput)

class tst_CRadioButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void check_sends92Then93_data();
    void check_sends92Then93();
    void arrowKey_movesCheckAndReports();
    void recordsCarryTextAndSender();
    void clickingCheckedButton_sendsNothing();

    void styleSheet_followsTheme();
    void callerStyleSheet_isKept();

private:
    // Parent of both buttons and receiver of their records. The two raw pointers are valid from
    // init() until cleanup() resets it.
    std::unique_ptr<CRecordingWidget> m_pRecorder;
    CRadioButton *m_pFirst = nullptr;
    CRadioButton *m_pSecond = nullptr;
};

void tst_CRadioButton::init()
{
    WgTest::resetTheme();
    m_pRecorder = std::make_unique<CRecordingWidget>();
    m_pRecorder->resize(300, 80);
    // The ids 10 and 11 come back as the first parameter of the records, which is how the cases
    // tell the buttons apart.
    m_pFirst = new CRadioButton(QStringLiteral("Trading"), 10, m_pRecorder.get());
    m_pSecond = new CRadioButton(QStringLiteral("Fund"), 11, m_pRecorder.get());
    m_pFirst->move(10, 10);
    m_pSecond->move(150, 10);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    // Every case starts with the first button checked. This change sends records of its own, so
    // the list is emptied afterwards.
    m_pFirst->setChecked(true);
    m_pRecorder->clear();
}

void tst_CRadioButton::cleanup()
{
    m_pRecorder.reset();
    WgTest::resetTheme();
}

void tst_CRadioButton::check_sends92Then93_data()
{
    QTest::addColumn<EInput>("input");
    QTest::newRow("mouse") << Input_Mouse;
    QTest::newRow("space") << Input_Space;
    QTest::newRow("setChecked") << Input_Program;
}

// The three ways of checking the second button must give the same four records.
void tst_CRadioButton::check_sends92Then93()
{
    QFETCH(EInput, input);
    switch (input) {
    case Input_Mouse:
        // QRadioButton only accepts clicks on its indicator and label, so the click goes to the
        // left end at half height.
        QTest::mouseClick(m_pSecond, Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, m_pSecond->height() / 2));
        break;
    case Input_Space:
        QTest::keyClick(m_pSecond, Qt::Key_Space);
        break;
    case Input_Program:
        m_pSecond->setChecked(true);
        break;
    }
    QVERIFY(m_pSecond->isChecked());
    QVERIFY(!m_pFirst->isChecked());
    // Button 10 loses its check first and sends 92 and 93 with state 0, then button 11 sends both
    // with state 1. The whole list is compared, so one extra record fails as well.
    const QList<QList<int>> expected
        = { { 92, 10, 0 }, { 93, 10, 0 }, { 92, 11, 1 }, { 93, 11, 1 } };
    QCOMPARE(triples(m_pRecorder->records), expected);
}

void tst_CRadioButton::arrowKey_movesCheckAndReports()
{
    // Keys go to the focus widget of the active window, so the window is activated before the
    // focus is set.
    m_pRecorder->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pRecorder.get()));
    m_pFirst->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_pFirst, Qt::Key_Right);
    QVERIFY(m_pSecond->isChecked());
    // One 93 for the button that lost the check and one for the button that gained it; the last
    // must be from 11.
    QCOMPARE(m_pRecorder->recordsOf(93).size(), 2);
    QCOMPARE(m_pRecorder->recordsOf(93).last().nParam1, 11);
    QCOMPARE(m_pRecorder->recordsOf(93).last().nParam2, 1);
}

void tst_CRadioButton::recordsCarryTextAndSender()
{
    m_pSecond->setChecked(true);
    // The unchecked sibling reports first, so the last 92 is that of the second button.
    const Record checked = m_pRecorder->recordsOf(92).last();
    QCOMPARE(checked.qsText, QStringLiteral("Fund"));
    QCOMPARE(checked.pData, static_cast<void *>(m_pSecond));
    QCOMPARE(m_pSecond->id(), 11);
    QCOMPARE(m_pSecond->getID(), 11);
}

void tst_CRadioButton::clickingCheckedButton_sendsNothing()
{
    // The button is checked already, so the click changes nothing and nothing may be reported.
    QTest::mouseClick(m_pFirst, Qt::LeftButton, Qt::NoModifier, QPoint(5, m_pFirst->height() / 2));
    QVERIFY(m_pFirst->isChecked());
    QVERIFY(m_pRecorder->records.isEmpty());
}

void tst_CRadioButton::styleSheet_followsTheme()
{
    const QString qsLight = m_pFirst->styleSheet();
    QVERIFY(qsLight.contains(
        Wg::uiResource()->getImagePath(QStringLiteral("img_radio_button_checked"))));
    QVERIFY(qsLight.contains(
        Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_radio_button_text"))));
    WgTest::resetTheme(QStringLiteral("dark"));
    const QString qsDark = m_pFirst->styleSheet();
    QVERIFY(qsDark != qsLight);
    // The path is asked for again after the switch, so this looks for the dark theme's image.
    QVERIFY(qsDark.contains(
        Wg::uiResource()->getImagePath(QStringLiteral("img_radio_button_checked"))));

    // The indicator follows the display scale.
    const int nBefore = m_pFirst->sizeHint().height();
    // Done on a button that already exists: its size must grow without creating it anew.
    Wg::uiResource()->setScale(2.0);
    QVERIFY(m_pFirst->sizeHint().height() > nBefore);
}

void tst_CRadioButton::callerStyleSheet_isKept()
{
    const QString qsOwn = QStringLiteral("QRadioButton{color:red;}");
    m_pFirst->setStyleSheet(qsOwn);
    WgTest::resetTheme(QStringLiteral("dark"));
    // Theme, font and scale are each changed once, and the caller's sheet must come through all
    // three unaltered.
    Wg::uiResource()->setFixFont(true);
    Wg::uiResource()->setScale(1.5);
    QCOMPARE(m_pFirst->styleSheet(), qsOwn);
}

QTEST_MAIN(tst_CRadioButton)
#include "tst_cradiobutton.moc"
