// A host may delete a foundation widget from the handler of any record that
// widget sends (closing a form on "clicked" or "finished"): the widget must
// not be touched afterwards, by the library or by Qt. Driven by real input.

#include <QtTest>

#include <QPointer>

#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CRadioButton.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Deletes the target when the chosen record arrives, then records the rest.
class CDeletingOwner : public WgTest::CRecordingWidget
{
public:
    // Record id that triggers the delete. It is set only after the target is built, so nothing
    // sent from a constructor can trigger it.
    int m_nDeleteOn = -1;
    // Clears itself when the widget dies. It therefore guards against a second delete if the
    // record comes again, and it is what the test reads to see that the target is gone.
    QPointer<QWidget> m_pTarget;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // Record first, delete second: the base class stores the record while its sender is still
        // alive, and count() can find it afterwards.
        const bool bConsumed
            = WgTest::CRecordingWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
        // A plain delete, not deleteLater(): the sender is destroyed while its own code is still
        // on the call stack, which is the case under test.
        if (nEventID == m_nDeleteOn && m_pTarget)
            delete m_pTarget.data();
        return bConsumed;
    }
};

enum EKind { Kind_Button, Kind_CheckBox, Kind_Radio, Kind_Edit };

} // namespace

class tst_DeleteFromHandler : public QObject
{
    Q_OBJECT

private slots:
    void deleteSenderInItsRecord_data();
    void deleteSenderInItsRecord();
};

void tst_DeleteFromHandler::deleteSenderInItsRecord_data()
{
    // Both enums travel as int, so no metatype has to be declared for the columns.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("record");
    QTest::newRow("button pressed") << int(Kind_Button) << int(CPushButton::Event_Pressed);
    QTest::newRow("button released") << int(Kind_Button) << int(CPushButton::Event_Released);
    QTest::newRow("button clicked") << int(Kind_Button) << int(CPushButton::Event_Clicked);
    QTest::newRow("box toggled") << int(Kind_CheckBox) << int(CCheckBox::Event_Toggled);
    QTest::newRow("box state") << int(Kind_CheckBox) << int(CCheckBox::Event_StateChanged);
    QTest::newRow("box user change") << int(Kind_CheckBox) << int(CCheckBox::Event_UserChanged);
    QTest::newRow("radio checked") << int(Kind_Radio) << int(CRadioButton::Event_CheckedChanged);
    QTest::newRow("radio toggled") << int(Kind_Radio) << int(CRadioButton::Event_Toggled);
    QTest::newRow("edit typed") << int(Kind_Edit) << int(CLineEdit::Event_TextEdited);
    QTest::newRow("edit finished") << int(Kind_Edit) << int(CLineEdit::Event_EditingFinished);
}

void tst_DeleteFromHandler::deleteSenderInItsRecord()
{
    QFETCH(int, kind);
    QFETCH(int, record);
    // Lives on the stack and outlasts the target. A target that was not deleted goes with it as
    // its child.
    CDeletingOwner owner;
    owner.resize(300, 100);
    QWidget *pTarget = nullptr;
    switch (kind) {
    case Kind_Button:
        pTarget = new CPushButton(CButtonColor(), 7, &owner);
        break;
    case Kind_CheckBox:
        pTarget = new CCheckBox(7, QStringLiteral("下单前确认"), &owner);
        break;
    case Kind_Radio:
        pTarget = new CRadioButton(QStringLiteral("限价"), 7, &owner);
        break;
    default:
        pTarget = new CLineEdit(7, &owner);
        break;
    }
    // At 120 x 30 the point (10, 15) used below lies inside the widget, halfway down its left
    // part.
    pTarget->setGeometry(10, 10, 120, 30);
    owner.m_nDeleteOn = record;
    owner.m_pTarget = pTarget;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // Input stops reaching the widget once it is gone, as with a real mouse.
    if (kind == Kind_Edit) {
        // "edit typed" loses the edit at the first key, so 2 and Return are skipped; "edit
        // finished" needs all three, as Return is what ends the entry.
        pTarget->setFocus();
        for (const Qt::Key key : { Qt::Key_1, Qt::Key_2, Qt::Key_Return }) {
            // Ask the QPointer, not pTarget: the raw pointer still holds the old address after the
            // delete.
            if (owner.m_pTarget)
                QTest::keyClick(pTarget, key);
        }
    } else {
        // Press and release are sent apart because "button pressed" deletes the widget between
        // them; a single mouseClick() would go on to release on a dead one.
        QTest::mousePress(pTarget, Qt::LeftButton, {}, QPoint(10, 15));
        if (owner.m_pTarget)
            QTest::mouseRelease(pTarget, Qt::LeftButton, {}, QPoint(10, 15));
    }
    // Runs what was posted during the input, so a late access to the dead widget happens inside
    // the test.
    QCoreApplication::processEvents();
    QVERIFY(owner.m_pTarget.isNull());
    QVERIFY(owner.count(record) >= 1);
}

QTEST_MAIN(tst_DeleteFromHandler)
#include "tst_deletefromhandler.moc"
