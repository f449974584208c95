#pragma once

// The check list of the column filter pop-ups: one row per distinct value with
// a check box picture and the value's text, drawn by hand so that a column of
// a hundred thousand distinct values scrolls as smoothly as one of ten (only
// the rows in view are painted; ticks are kept in a flat vector).
// A filter text narrows the rows shown to the values that contain any of its
// space-separated fragments, ignoring case; ticks of rows narrowed out are
// kept. Click or Space toggles a row; Up/Down/PageUp/PageDown/Home/End move
// the current row; the wheel scrolls.
// Theme: "img_checkbox_unchecked"/"img_checkbox_checked", "fnt_default_normal",
// "clr_text_default", "clr_combo_list_item_hover_bg" (row under the pointer),
// "clr_accent" (frame of the current row while the list has the focus),
// "siz_column_filter_row_height".

#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CStandScrollBar;

class CBaseHpfColumnDrawListWidget : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CBaseHpfColumnDrawListWidget(QWidget *pParent = nullptr);
    ~CBaseHpfColumnDrawListWidget() override;

    // Replaces the values (a repeated value is listed once); all unticked, no
    // filter text. bSort lists them in ascending natural order ("9" before
    // "10", text in the locale's order).
    void setItems(const QList<QString> &listItems, bool bSort = false);
    QList<QString> items() const;
    int count() const { return m_vecItems.size(); }

    // Ticks exactly the given values (unknown ones are ignored).
    void setCheckList(const QSet<QString> &setChecked);
    // Every ticked value, shown or narrowed out.
    QSet<QString> getCheckList() const;
    // The ticked values among the rows shown.
    QSet<QString> getShownCheckList() const;
    bool isChecked(const QString &qsItem) const;
    void setChecked(const QString &qsItem, bool bChecked);

    void setFilterText(const QString &qsText);
    QString filterText() const { return m_qsFilterText; }
    // The rows shown under the filter text, in list order.
    QList<QString> shownItems() const;
    int shownCount() const { return m_vecShown.size(); }
    // Ticks or unticks every row shown.
    void setAllShownChecked(bool bChecked);
    // True when there is a row shown and every row shown is ticked.
    bool isAllShownChecked() const;
    int shownCheckedCount() const;

    // Height of one row in pixels.
    int rowHeight() const { return m_nRowHeight; }
    // The row under a point of the widget, -1 for none (index into the shown rows).
    int rowAt(const QPoint &pt) const;
    // Rectangle of a shown row in widget coordinates (may lie outside the view).
    QRect rowRect(int nShownRow) const;
    void scrollToRow(int nShownRow);
    CStandScrollBar *scrollBar() const { return m_pScrollBar; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    // The ticks changed, by the user or the program.
    void sigCheckChanged();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    void rebuildShown();
    void updateScrollBar();
    void toggleShownRow(int nShownRow);
    void setCurrentRow(int nShownRow);
    int visibleRowCount() const;
    int listWidth() const;

    QVector<QString> m_vecItems;
    QVector<bool> m_vecChecked; // parallel to m_vecItems
    QVector<int> m_vecShown; // indices into m_vecItems
    QString m_qsFilterText;
    CStandScrollBar *m_pScrollBar;
    int m_nRowHeight = 22;
    int m_nHoverRow = -1;
    int m_nCurrentRow = -1;
    QString m_qsFontKey;
};

} // namespace Wg
