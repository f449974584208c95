#pragma once

// What both table engines offer, whatever holds their cells: the menu and
// behaviour flags, the per-column value filters, copying the selected rows as
// tab-separated text and exporting the shown rows to a CSV file (UTF-8 with a
// byte-order mark, fields quoted by the CSV rule, CRLF line ends, a first line
// of column titles; only shown columns, in their on-screen order).
// The export writes to a temporary file and replaces the target only when
// every row was written, so a failed or cancelled export leaves no half file;
// lines are gathered as UTF-8 bytes and written a megabyte at a time.
// Long exports report progress through exportProgress(), which may cancel.

#include <QMap>
#include <QString>
#include <QVector>

#include "CoreWidgets/CBaseTableModel.h"
#include "CoreWidgets/EBaseTableFlag.h"
#include "CoreWidgets/EBaseTableMenuFlag.h"

namespace Wg {

class CButtonColor;

class IBaseTable
{
public:
    explicit IBaseTable(EBaseTableMenuFlags menuFlags);
    virtual ~IBaseTable();

    EBaseTableMenuFlags menuFlags() const { return m_menuFlags; }
    EBaseTableFlags flag() const { return m_flags; }
    virtual void setFlag(EBaseTableFlags flags);

    // Shown rows and columns as the user sees them.
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString headerText(int nColumn) const = 0;
    virtual QString cellText(int nRow, int nColumn) const = 0;
    // Shown columns in their on-screen order.
    virtual QVector<int> shownColumns() const = 0;
    // Selected rows, ascending.
    virtual QVector<int> selectedRows() const = 0;

    // Writes the shown rows to a CSV file; false (with a WARN line) when the
    // path is empty, the file cannot be written or the user cancelled.
    virtual bool exportData(const QString &qsPath);
    // The selected rows as tab-separated lines (with a title line when
    // TableFlag_CopyWithHeader is on); empty without a selection.
    QString copyText() const;
    // Puts copyText() on the clipboard; nothing without a selection.
    virtual void copyData();

    // The value filters, by column (key order = column order).
    virtual const QMap<int, CBaseTableColumnFilter> &columnFilters() const = 0;
    // Runs every column's value filter again over the current cells.
    virtual void filterColumn() = 0;

    // Look, by theme key; each engine resolves the keys itself.
    virtual void setBackgroundColorKey(const QString &qsBackground, const QString &qsNumber) = 0;
    virtual void setSplitLine(const QString &qsLine, int nRowLineWidth, int nColumnLineWidth,
                              const QString &qsSortLine, const QString &qsSortNoActiveLine,
                              const QString &qsHeaderLine)
        = 0;
    virtual void setHeaderHeight(int nHeight) = 0;
    virtual void setItemHeight(int nHeight) = 0;
    virtual void setHeaderTextInfo(const QString &qsColor, const QString &qsFont) = 0;
    virtual void setNumberTextInfo(const QString &qsColor, const QString &qsFont, int nAlignment)
        = 0;
    virtual void setItemSelectedBackgroundColorKey(const QString &qsFocus, const QString &qsNoFocus)
        = 0;
    virtual void setNumberColumnSelectedBackgroundColorKey(const QString &qsFocus,
                                                           const QString &qsNoFocus)
        = 0;
    virtual void setItemSelectedTextColorKey(const QString &qsColor, bool bBold) = 0;
    virtual void setHeaderColor(const CButtonColor &color) = 0;

protected:
    // Called every few thousand rows of an export; false cancels it.
    virtual bool exportProgress(int nDone, int nTotal);
    // False for a column whose texts never hold a separator, quote or line
    // break (numbers): its cells are written without the quoting scan.
    virtual bool columnNeedsQuoting(int nColumn) const;
    // One shown row as a line of copied text.
    virtual void appendRowLine(QString &qsOut, int nRow, const QVector<int> &vecColumns,
                               const QVector<bool> &vecQuoting, QChar chSeparator) const;
    // One shown row as a line of the CSV file, in UTF-8; an engine may write
    // its store's bytes directly here (the export's inner loop).
    virtual void appendCsvLine(QByteArray &baOut, int nRow, const QVector<int> &vecColumns,
                               const QVector<bool> &vecQuoting) const;

private:
    // One line of copied or exported text; row -1 = the column titles.
    void appendLine(QString &qsOut, int nRow, const QVector<int> &vecColumns,
                    const QVector<bool> &vecQuoting, QChar chSeparator) const;
    QVector<bool> quotingOf(const QVector<int> &vecColumns) const;

    EBaseTableMenuFlags m_menuFlags;
    EBaseTableFlags m_flags;
};

} // namespace Wg
