#pragma once

// The column filter pop-up of the tables: a search field, a select-all box, a
// check list of the column's values and a bottom bar with "确定" and "取消"
// (subclasses add their own buttons to the bar). The caller's callback gets
// the answer as the pop-up closes:
//   "确定": mode 0 with the ticked values among those shown (the search field
//           narrows the list); disabled while none is ticked;
//   Enter in the search field: mode 1 with the search text's space-separated
//           fragments, to be matched as parts of values, ignoring case;
//   "取消", Escape, a click outside: no answer.
// showFilter's bool sorts the values (false keeps the caller's order); its
// last list is a search the column was filtered with before (fragments), put
// back into the search field. The pop-up consumes every record of its own
// controls.

#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>

#include <boost/function.hpp>

#include "CoreWidgets/CFloatWidget.h"

namespace Wg {

class CBaseHpfColumnDrawListWidget;
class CCheckBox;
class CLineEdit;
class CPushButton;
class CWidgetList;

class CBaseTableColumnFilterWidget : public CFloatWidget
{
    Q_OBJECT
public:
    // Callback (column, mode, answer): mode 0 the chosen values, mode 1 the
    // search fragments.
    using FilterCallback = boost::function<void(int, int, QSet<QString> &)>;
    enum EFilterMode {
        FilterMode_Values = 0,
        FilterMode_Search = 1,
    };
    // Ids of the pop-up's own buttons (the check box and the search field use 0).
    enum EButtonId {
        ButtonId_Ok = 1,
        ButtonId_Cancel = 2,
    };

    explicit CBaseTableColumnFilterWidget(QWidget *pParent = nullptr);
    ~CBaseTableColumnFilterWidget() override;

    // Lists listAll, ticks the values of listChecked and shows the pop-up with
    // its top-left corner at ptGlobal (kept on the screen).
    void showFilter(QPoint ptGlobal, int nColumn, bool bSort, QList<QString> &listAll,
                    QList<QString> &listChecked, FilterCallback callback,
                    QList<QString> listSearch);

    int column() const { return m_nColumn; }
    // The values the pop-up was last shown with, as given.
    QList<QString> allNames() const { return m_listAllNames; }
    CWidgetList *buttonBar() const { return m_pButtonBar; }
    CCheckBox *selectAllCheckBox() const { return m_pSelectAllBox; }
    CBaseHpfColumnDrawListWidget *checkList() const { return m_pCheckList; }
    CLineEdit *searchEdit() const { return m_pSearchEdit; }
    CPushButton *okButton() const { return m_pOkButton; }
    CPushButton *cancelButton() const { return m_pCancelButton; }

    void themeChanged() override;
    void scaleChanged() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    // Closes the pop-up and hands the answer to the callback.
    void answer(int nMode, QSet<QString> setAnswer);

    CWidgetList *m_pButtonBar = nullptr;
    CCheckBox *m_pSelectAllBox = nullptr;
    CBaseHpfColumnDrawListWidget *m_pCheckList = nullptr;
    CLineEdit *m_pSearchEdit = nullptr;
    QList<QString> m_listAllNames;

private:
    void buildUi();
    void applySizes();
    void syncControls();
    void onOkClicked();
    void onSearchReturn();

    QWidget *m_pContent = nullptr;
    CPushButton *m_pOkButton = nullptr;
    CPushButton *m_pCancelButton = nullptr;
    FilterCallback m_callback;
    int m_nColumn = -1;
};

} // namespace Wg
