/*
 * Turns a fixed table of event ids into a sorted list that can be searched by number and printed
 * as names. The table is written by subsystem, so its order says nothing about ids; buildSorted
 * copies and orders it once, and all() keeps that result for the rest of the run. entriesOf
 * filters the list, and nameOf builds its text from what entriesOf returns, so both inherit the
 * sort order. Nothing changes the list after it is built.
 */
#include "EventChain/EventIds.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace Wg {
namespace EventIds {

namespace {

// Each subsystem keeps its own block; add entries inside your block only.
const EventIdInfo kEntries[] = {
    // -- CoreWidgets --
    { 0, "CEventTableView", "Event_FocusIn", "the table view took the focus" },
    { 1, "CPushButton", "Event_Pressed", "param1 button id, param2 cursor x" },
    { 3, "CPushButton", "Event_Moved", "moved while pressed; param2 x, text y" },
    { 4, "CPushButton", "Event_Released", "param1 button id" },
    { 5, "CPushButton", "Event_Clicked", "param1 button id, param2 checked state" },
    { 7, "CPushButton", "Event_DragEnd", "end of a drag, param2 3" },
    { 8, "CPushButton", "Event_Focus", "focus changed; param2 1 in, 0 out" },
    { 10, "CSimpleTextWidget", "Event_Clicked", "param1 widget id" },
    { 17, "CScrollBar", "Event_ValueChanged", "param2 the new value" },
    { 67, "CCheckBox", "Event_Toggled", "user toggled; param2 new state 0/1" },
    { 68, "CCheckBox", "Event_StateChanged", "state changed by anyone; param2 state" },
    { 70, "CCheckBox", "Event_FocusOut", "the box lost the focus" },
    { 77, "CCheckBox", "Event_UserChanged", "the user changed the box" },
    { 92, "CRadioButton", "Event_CheckedChanged", "param1 button id, param2 state" },
    { 93, "CRadioButton", "Event_Toggled", "as 92, sent right after it" },
    { 98, "CLineEdit", "Event_TextEdited", "user changed the text" },
    { 99, "CLineEdit", "Event_EditingFinished", "Return, Enter or focus loss" },
    { 102, "CLineEdit", "Event_FocusOut", "the edit lost the focus" },
    { 113, "CLineEdit", "Event_LabelChanged", "user changed the unit; text the unit" },
    // -- ParamCells --
    { 95, "CTimePeriodWidget", "Event_EditingFinished", "period entry finished; param1 widget id" },
    { 96, "CTimePeriodWidget", "Event_RangeTypeSwitched", "user switched seconds/period" },
    { 112, "CCheckParamUnitCell", "Event_ValueCommitted", "value committed; param1 cell id" },
    { 112, "CCheckParameterCell", "Event_ValueCommitted", "value committed; param1 cell id" },
    { 112, "CParameterCell", "Event_ValueCommitted", "value committed; param1 cell id" },
    { 112, "CRangeParameterCell", "Event_ValueCommitted", "a field committed; param1 cell id" },
    { 116, "CParameterCell", "Event_TextEdited", "user typed in the edit" },
    { 117, "CParameterCell", "Event_UnitChanged", "user switched the unit; unit() tells it" },
    { 120, "CParameterCell", "Event_RawText", "end of editing; text the unformatted entry" },
    { 235, "CParameterCell", "Event_Navigate", "move on; param2 1 next, 0 previous; data cell" },
    { 271, "CMultipleCombox", "Event_CheckedChanged", "checked entries changed; text joined" },
    // -- ParamTables --
    { 58, "CMultiParamsWithDeleteTable", "Event_EntryDeleted",
      "entry deleted; param1 its row, param2 entries left" },
    { 112, "CMultiParamsWithDeleteTable", "Event_EditingFinished",
      "edit finished; param1 id of the row added last" },
    { 71, "CMultiParamsTable", "Event_ComboIndexChanged",
      "combo row changed; param2 index, text entry" },
    { 85, "CMultiParamsTable", "Event_SpinValueChanged", "spin-box row stepped; param2 value" },
    { 91, "CMultiParamsTable", "Event_ComboEditFinished", "combo row committed; param1 0" },
    { 95, "CMultiParamsTable", "Event_TimeEditingFinished", "time row committed; param1 item id" },
    { 112, "CMultiParamsTable", "Event_EditingFinished",
      "value row committed; param1 item id, param2 -1 + text for text rows" },
    { 113, "CMultiParamsTable", "Event_UnitClicked", "a row's unit picked; text the unit" },
    { 118, "CMultiParamsTable", "Event_FilterApplied",
      "row filter applied; param1 1 when the pop-up is hidden" },
    { 239, "CMultiParamFilterWidget", "Event_FilterButton", "a filter pop-up button clicked" },
    // -- TreeTables --
    { 37, "CDragableList", "Event_DragStep", "drag step; data bool*, true = step taken over" },
    { 38, "CDragableList", "Event_DragMoved", "the dragged column row moved" },
    { 41, "CBaseTableRowSettingWidget", "Event_RowHeightChosen", "param2 the row height" },
    { 53, "CBaseTableEngine", "Event_FilterChanged", "param1 table id, param2 column or 0" },
    { 59, "CTreeTable", "Event_LockLayout", "param2 1 lock, 0 unlock the layout" },
    { 227, "CBaseTableView", "Event_RowActivated", "param1 row, param2 column (or table id)" },
    // -- TimeLine --
    { 166, "CTimeLineOverviewWidget", "Event_SetDispOffsets",
      "display region as offsets from the overview start; text 1 = splitter" },
    { 167, "CTimeLineOverviewWidget", "Event_MovePage", "param1 -1 to start, 1 to end, 0 pages" },
    { 168, "CTimeLineOverviewWidget", "Event_StartAutoScroll", "param1 direction, param2 power" },
    { 169, "CTimeLineOverviewWidget", "Event_StopAutoScroll", "stop auto-scrolling" },
    { 170, "CTimeLineWidget", "Event_DispRegionChanged",
      "display start/end low 32 bits; text overview start; data SRegions" },
    // -- Navigation --
    { 213, "CNaviItem", "Event_ItemPressed", "user picked an entry; param1 entry id, data it" },
    { 214, "CNaviItem", "Event_ItemChanged", "entry added, expanded or collapsed" },
    { 222, "CTreeNode", "Event_Changed", "children or expansion changed; data the node" },
    { 223, "CTreeNode", "Event_Picked", "user picked a node; data the node" },
    { 223, "CExpandTree", "Event_NodePicked", "pick to the owner; param1 tree id, data node" },
    { 224, "CTreeNode", "Event_DescendantSelected", "a descendant became selected" },
    // -- Windows --
    { 174, "CExpandHeaderWidget", "Event_LockChanged", "side panel lock toggled; param2 1 lock" },
    { 174, "CNavigationBarControl", "Event_LockChanged", "bar button: lock the panel, param2 1" },
    { 176, "CExpandHeaderWidget", "Event_DoubleClicked", "side panel header double-clicked" },
    { 251, "CWidgetSplitter", "Event_Dragged", "splitter dragged; param2 the distance" },
    { 252, "CWidgetSplitter", "Event_FirstSide", "open (param2 1) or close the first pane" },
    { 253, "CWidgetSplitter", "Event_SecondSide", "open (param2 1) or close the second pane" },
    // -- Buttons --
    { 94, "CRadioButtonGroup", "Event_CheckedChanged",
      "user checked another; param1 id, param2 group" },
    { 5, "CComboPushButton", "Event_Chosen",
      "item chosen or button clicked; param1 item id, param2 button id" },
    { 5, "CDropDownButtonGroup", "Event_Clicked", "choice applied; param1 current button id" },
    { 212, "CButtonWidgetList", "Event_CurrentChanged", "param1 list id, param2 new current id" },
    { 212, "CTabRadioControl", "Event_CurrentChanged", "param1 list id, param2 new current id" },
    { 240, "CDropDownButtonGroup", "Event_HelpClicked", "the help button was clicked" },
    { 242, "CDropDownWidget", "Event_Hidden", "the drop-down list hid; the group applies it" },
    // -- Web --
    { 158, "CModifyPasswordWidget", "Event_ModifyPassword",
      "valid change; data the password record" },
    { 159, "CCheckPasswordWidget", "Event_CheckPassword", "entries to verify; data the record" },
};

// Runs once, from the static in all(). It needs no duplicate check, because the same id under
// several senders is normal: 112 stands in both the ParamCells and the ParamTables blocks, and all
// of its entries must survive.
QList<EventIdInfo> buildSorted()
{
    // Copies only the ids and the pointers. The texts are string literals that live as long as the
    // program, so neither these copies nor those handed out by entriesOf own or free anything.
    QList<EventIdInfo> list(std::begin(kEntries), std::end(kEntries));
    // The comparison is strict, as the sort requires: two entries with equal id and sender compare
    // as neither less, and the stable sort then leaves them in table order.
    std::stable_sort(list.begin(), list.end(), [](const EventIdInfo &a, const EventIdInfo &b) {
        if (a.nEventID != b.nEventID)
            return a.nEventID < b.nEventID;
        // Compares bytes, so capitals sort before small letters: for 112, CCheckParamUnitCell
        // comes before CCheckParameterCell because 'U' is less than 'e'. The pointers are passed
        // to strcmp unchecked, so a table entry must never have a null sender.
        return std::strcmp(a.pszSender, b.pszSender) < 0;
    });
    return list;
}

} // namespace

// Hands out a reference to the one shared list, so calls after the first cost no copy or sort.
const QList<EventIdInfo> &all()
{
    // Built on the first call, not at program start; the language guarantees a single
    // initialisation even when several threads arrive together. The table is constant, so the
    // cached list cannot go out of date.
    static const QList<EventIdInfo> s_list = buildSorted();
    return s_list;
}

QList<EventIdInfo> entriesOf(int nEventID)
{
    QList<EventIdInfo> list;
    // Scans the whole list, which is short enough for lookups made by logs and tools. Matches are
    // appended in list order, so the result is already sorted by sender. For id 5 that gives
    // CComboPushButton, CDropDownButtonGroup, CPushButton, although CPushButton stands first in
    // the table.
    for (const EventIdInfo &info : all())
        if (info.nEventID == nEventID)
            list << info;
    return list;
}

// For 95 the result is "CMultiParamsTable::Event_TimeEditingFinished /
// CTimePeriodWidget::Event_EditingFinished". The number alone does not pick one sender, so the
// text lists each candidate.
QString nameOf(int nEventID)
{
    QStringList names;
    // The list returned by entriesOf is a temporary, but the range-for keeps it alive until the
    // loop ends. Both names go into a single arg() call, which replaces the two markers in one
    // pass, so a percent sign inside a name could not be taken for a marker.
    for (const EventIdInfo &info : entriesOf(nEventID))
        names << QStringLiteral("%1::%2").arg(QLatin1String(info.pszSender),
                                              QLatin1String(info.pszName));
    // An unknown id leaves names empty, and joining an empty list yields an empty string, so no
    // special case is needed.
    return names.join(QStringLiteral(" / "));
}

} // namespace EventIds
} // namespace Wg
