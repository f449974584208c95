#pragma once

// The headers of the table engines, painted from the engine's look. The
// horizontal header shows the column titles, the sort mark of the sorted
// column (and a thicker line under it) and, while column filters are on, a
// filter mark at each section's right end (in the sort colour while that
// column is filtered); a press on the mark asks for the column's filter
// pop-up instead of sorting. The vertical header is the row-number column
// (1-based display row numbers, highlighted for selected rows).

#include <QHeaderView>
#include <QPointer>
#include <QRect>

namespace Wg {

class CBaseTableModel;
struct CBaseTableLook;

class CBaseTableHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    // Width of the filter mark area at a section's right end, unscaled.
    static constexpr int kFilterMarkWidth = 14;

    CBaseTableHeaderView(Qt::Orientation orientation, const CBaseTableLook *pLook,
                         QWidget *pParent = nullptr);
    ~CBaseTableHeaderView() override;

    void setTableModel(CBaseTableModel *pModel);
    void setFilterMarks(bool bOn);
    bool filterMarks() const { return m_bFilterMarks; }
    // The filter mark of a section in header coordinates; empty without marks.
    QRect filterMarkRect(int nLogical) const;

signals:
    // A press on a section's filter mark; ptGlobal under the section.
    void sigFilterClicked(int nLogical, const QPoint &ptGlobal);

protected:
    void paintSection(QPainter *pPainter, const QRect &rect, int nLogical) const override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    QSize sectionSizeFromContents(int nLogical) const override;

private:
    void paintColumnSection(QPainter *pPainter, const QRect &rect, int nLogical) const;
    void paintRowNumber(QPainter *pPainter, const QRect &rect, int nLogical) const;

    const CBaseTableLook *m_pLook;
    QPointer<CBaseTableModel> m_pModel;
    bool m_bFilterMarks = false;
    int m_nHover = -1;
};

} // namespace Wg
