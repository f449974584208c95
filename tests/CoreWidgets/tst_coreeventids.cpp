// The registry rows of the foundation widgets name the constants their
// senders declare.

#include <QtTest>

#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CEventTableView.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CRadioButton.h"
#include "CoreWidgets/CScrollBar.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "EventChain/EventIds.h"

using namespace Wg;

// Ties three things together for each event: the number behind the constant, the sender's class
// name and the constant's name as text.
class tst_CoreEventIds : public QObject
{
    Q_OBJECT

private slots:
    void registryMatchesSenders_data();
    void registryMatchesSenders();
};

void tst_CoreEventIds::registryMatchesSenders_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("name");
    // The number comes from the constant itself while both names are typed by hand, so a renamed
    // constant stops the build here but its text has to be adapted separately. QTestData stores a
    // const char * as QString, which suits the column types.
    auto row = [](int nId, const char *szSender, const char *szName) {
        QTest::addRow("%s::%s", szSender, szName) << nId << szSender << szName;
    };
    row(CEventTableView::Event_FocusIn, "CEventTableView", "Event_FocusIn");
    row(CPushButton::Event_Pressed, "CPushButton", "Event_Pressed");
    row(CPushButton::Event_Moved, "CPushButton", "Event_Moved");
    row(CPushButton::Event_Released, "CPushButton", "Event_Released");
    row(CPushButton::Event_Clicked, "CPushButton", "Event_Clicked");
    row(CPushButton::Event_DragEnd, "CPushButton", "Event_DragEnd");
    row(CPushButton::Event_Focus, "CPushButton", "Event_Focus");
    row(CSimpleTextWidget::Event_Clicked, "CSimpleTextWidget", "Event_Clicked");
    row(CScrollBar::Event_ValueChanged, "CScrollBar", "Event_ValueChanged");
    row(CCheckBox::Event_Toggled, "CCheckBox", "Event_Toggled");
    row(CCheckBox::Event_StateChanged, "CCheckBox", "Event_StateChanged");
    row(CCheckBox::Event_FocusOut, "CCheckBox", "Event_FocusOut");
    row(CCheckBox::Event_UserChanged, "CCheckBox", "Event_UserChanged");
    row(CRadioButton::Event_CheckedChanged, "CRadioButton", "Event_CheckedChanged");
    row(CRadioButton::Event_Toggled, "CRadioButton", "Event_Toggled");
    row(CLineEdit::Event_TextEdited, "CLineEdit", "Event_TextEdited");
    row(CLineEdit::Event_EditingFinished, "CLineEdit", "Event_EditingFinished");
    row(CLineEdit::Event_FocusOut, "CLineEdit", "Event_FocusOut");
    row(CLineEdit::Event_LabelChanged, "CLineEdit", "Event_LabelChanged");
}

void tst_CoreEventIds::registryMatchesSenders()
{
    QFETCH(int, id);
    QFETCH(QString, sender);
    QFETCH(QString, name);
    bool bFound = false;
    // An id can have several entries, so all are searched. Sender and name must match within the
    // same entry: the right name under another sender does not count, and an id without entries
    // leaves bFound false.
    for (const EventIdInfo &info : EventIds::entriesOf(id))
        bFound = bFound
            || (sender == QLatin1String(info.pszSender) && name == QLatin1String(info.pszName));
    // On failure the message shows the name the registry has for the id.
    QVERIFY2(bFound, qPrintable(EventIds::nameOf(id)));
}

// No application object is created, as the case only reads constants and registry entries.
QTEST_APPLESS_MAIN(tst_CoreEventIds)
#include "tst_coreeventids.moc"
