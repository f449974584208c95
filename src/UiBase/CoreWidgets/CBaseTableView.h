#pragma once

// The item view inside the table engines: a CEventTableView with uniform row
// heights (a fixed default section size, so a million rows cost no per-row
// measuring), cells painted from the engine's look (only the cells in view),
// the themed CStandScrollBars (id 0 vertical, 1 horizontal) and the engine's
// headers. A double click on a cell, or Return on the current cell, delivers
// record 227 (param1 the display row, param2 the column, text the cell text).
// Ctrl+C asks the engine to copy (sigCopyRequested).

#include "CoreWidgets/CEventTableView.h"

namespace Wg {

class CBaseTableHeaderView;
class CStandScrollBar;
struct CBaseTableLook;

class CBaseTableView : public CEventTableView
{
    Q_OBJECT
public:
    enum EEventId {
        Event_RowActivated = 227,
    };

    CBaseTableView(const CBaseTableLook *pLook, QWidget *pParent = nullptr);
    ~CBaseTableView() override;

    CBaseTableHeaderView *columnHeader() const { return m_pColumnHeader; }
    CBaseTableHeaderView *rowNumberHeader() const { return m_pRowHeader; }
    CStandScrollBar *verticalBar() const { return m_pVerticalBar; }
    CStandScrollBar *horizontalBar() const { return m_pHorizontalBar; }
    void setOddEvenRows(bool bOn);
    bool oddEvenRows() const { return m_bOddEven; }
    // The display rows at least partly in view, [first, last]; -1, -1 for none.
    QPair<int, int> rowsInView() const;

signals:
    void sigCopyRequested();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;

private:
    void activate(const QModelIndex &index);

    CBaseTableHeaderView *m_pColumnHeader;
    CBaseTableHeaderView *m_pRowHeader;
    CStandScrollBar *m_pVerticalBar;
    CStandScrollBar *m_pHorizontalBar;
    bool m_bOddEven = false;
};

} // namespace Wg
