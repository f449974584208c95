#pragma once

// The widget both table engines share: an item view over a CBaseTableModel
// with the engine's headers, look, setting menu, value filters, copy and
// export. CBaseNormalTable and CBaseHighPerformanceTable add their stores.
// Records: 53 after a column filter was applied or dropped by the user
// (param1 the table id, param2 the column); 227 from the view when a row is
// activated, passed on unchanged; 41 from the row-height pop-up, consumed.
// A header click sorts ascending, then descending, then back to the given
// order (with TableFlag_HeaderSort). The filter pop-up lists at most
// kMaxFilterValues distinct values of a column. Exports of more than
// kProgressRows rows show a cancellable progress dialog.

#include <QMap>
#include <QPointer>
#include <QVector>

#include <QProgressDialog>

#include "CoreWidgets/CBaseTableColumnFilterWidget.h"
#include "CoreWidgets/CBaseTableLook.h"
#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/IBaseTable.h"

class QAction;

namespace Wg {

class CBaseTableModel;
class CBaseTableRowSettingWidget;
class CBaseTableView;
class CMenu;
class CStandScrollBar;

class CBaseTableEngine : public CBaseWidget, public IBaseTable
{
    Q_OBJECT
public:
    enum EEventId {
        Event_FilterChanged = 53,
    };
    static constexpr int kMaxFilterValues = 100000;
    static constexpr int kProgressRows = 100000;
    // Tallest row or header a host may set; other heights (and 0 or less)
    // are refused with a WARN line.
    static constexpr int kMaxItemHeight = 1000;

    ~CBaseTableEngine() override;

    int id() const { return m_nId; }
    CBaseTableView *view() const { return m_pView; }
    CBaseTableModel *tableModel() const { return m_pModel; }
    CMenu *getSettingMenu() const { return m_pMenu; }
    // The setting menu's entry of a menu flag; null when the flags leave it out.
    QAction *menuAction(EBaseTableMenuFlag eEntry) const { return m_mapActions.value(eEntry); }
    // The scroll bars, vertical (0) and horizontal (1).
    CStandScrollBar *scrollBar(int nIndex) const;

    // Columns.
    void setHeaders(const QStringList &listHeaders);
    void setColumnWidth(int nColumn, int nWidth);
    int columnWidth(int nColumn) const;
    void setColumnHidden(int nColumn, bool bHidden);
    bool isColumnHidden(int nColumn) const;

    // Sorting and filtering (what the header and the filter pop-up do).
    void sortByColumn(int nColumn, Qt::SortOrder order);
    void clearSort();
    void setColumnFilter(int nColumn, const CBaseTableColumnFilter &filter);
    void clearColumnFilters();
    // Opens the value filter pop-up of a column under its header.
    void showColumnFilter(int nColumn);
    CBaseTableColumnFilterWidget *filterWidget() const { return m_pFilterWidget.data(); }

    // Layout lock (the "锁定布局" entry).
    void setLayoutLocked(bool bLocked);
    bool isLayoutLocked() const { return m_bLocked; }
    void adjustColumnWidths();
    void resetLayout();
    // Opens the row-height pop-up under the header.
    void showRowSetting();
    CBaseTableRowSettingWidget *rowSettingWidget() const { return m_pRowSetting; }

    // Statistics row, one text per column; an empty list hides it.
    void setStatTexts(const QStringList &listTexts);
    QStringList statTexts() const { return m_listStatTexts; }

    // IBaseTable (its flag(), not the base widget's construction flag)
    using IBaseTable::flag;
    void setFlag(EBaseTableFlags flags) override;
    int rowCount() const override;
    int columnCount() const override;
    QString headerText(int nColumn) const override;
    QString cellText(int nRow, int nColumn) const override;
    QVector<int> shownColumns() const override;
    QVector<int> selectedRows() const override;
    const QMap<int, CBaseTableColumnFilter> &columnFilters() const override;
    void filterColumn() override;
    void setBackgroundColorKey(const QString &qsBackground, const QString &qsNumber) override;
    void setSplitLine(const QString &qsLine, int nRowLineWidth, int nColumnLineWidth,
                      const QString &qsSortLine, const QString &qsSortNoActiveLine,
                      const QString &qsHeaderLine) override;
    void setHeaderHeight(int nHeight) override;
    void setItemHeight(int nHeight) override;
    int itemHeight() const { return m_look.nItemHeight; }
    void setHeaderTextInfo(const QString &qsColor, const QString &qsFont) override;
    void setNumberTextInfo(const QString &qsColor, const QString &qsFont, int nAlignment) override;
    void setItemSelectedBackgroundColorKey(const QString &qsFocus,
                                           const QString &qsNoFocus) override;
    void setNumberColumnSelectedBackgroundColorKey(const QString &qsFocus,
                                                   const QString &qsNoFocus) override;
    void setItemSelectedTextColorKey(const QString &qsColor, bool bBold) override;
    void setHeaderColor(const CButtonColor &color) override;
    void setItemTextInfo(const QString &qsColor, const QString &qsFont);
    // Nine-grid picture behind the column titles, with its insets.
    void setHeaderImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    void setStatSplitLine(const QString &qsColor, int nWidth);
    void setStatItemHeight(int nHeight);
    void setStatBackgroundColorKey(const QString &qsBackground, const QString &qsTitle);
    void setStatStatTextInfo(const QString &qsColor, const QString &qsFont);
    void setStatStatTextMargin(int nMargin);
    const CBaseTableLook &look() const { return m_look; }

    // Styles the scroll bars; the engine runs it once it is built and on
    // every theme change.
    virtual void setScrollStyle();

    void themeChanged() override;
    // Sizes and fonts follow the scale and the fixed-font switch: both run
    // the (possibly derived) theme change again.
    void scaleChanged() override;
    void setFixFont() override;

protected:
    CBaseTableEngine(int nId, EBaseTableMenuFlags menuFlags, CBaseTableModel *pModel,
                     QWidget *pParent);

    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    bool exportProgress(int nDone, int nTotal) override;
    bool columnNeedsQuoting(int nColumn) const override;
    void appendRowLine(QString &qsOut, int nRow, const QVector<int> &vecColumns,
                       const QVector<bool> &vecQuoting, QChar chSeparator) const override;
    void appendCsvLine(QByteArray &baOut, int nRow, const QVector<int> &vecColumns,
                       const QVector<bool> &vecQuoting) const override;
    // Asks where to export; empty = cancelled.
    virtual QString askExportPath();
    // Repaints a data row's cell when it is in view (the stores' single-cell
    // updates come here).
    void repaintDataCell(int nDataRow, int nColumn);

private:
    void buildMenu();
    void refreshMenu();
    void onHeaderClicked(int nColumn);
    void applyFlags();
    void applySectionModes();
    void onFilterAnswer(int nColumn, int nMode, QSet<QString> &setAnswer);
    void layoutStatRow();
    // Re-reads the look's keys and repaints (not virtual: setters run it
    // from inside a derived table's own theme change).
    void refreshLook();

    int m_nId;
    CBaseTableLook m_look;
    CBaseTableModel *m_pModel;
    CBaseTableView *m_pView;
    QWidget *m_pStatRow;
    CMenu *m_pMenu;
    CMenu *m_pColumnMenu = nullptr;
    QMap<int, QAction *> m_mapActions;
    CBaseTableRowSettingWidget *m_pRowSetting;
    QPointer<CBaseTableColumnFilterWidget> m_pFilterWidget;
    QPointer<QProgressDialog> m_pProgress;
    QVector<int> m_vecDefaultWidths;
    QStringList m_listStatTexts;
    bool m_bLocked = false;
};

} // namespace Wg
