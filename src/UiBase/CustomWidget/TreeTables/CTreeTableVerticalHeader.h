#pragma once

// The tree column of CTreeTable: its vertical header, one section per row,
// drawing the row's item indented by level with guide lines, an expander box
// for items with children, an optional picture and the name. A press on the
// box folds or expands the branch, a press elsewhere selects the row, a
// double click off the box emits sigDoubleClicked, a right click opens the
// table's setting menu. getMaxItemLength() is the width the names need:
// widest name + 22 per level of the deepest item + 26, plus 26 when some item
// has an icon key, plus the widest picture + 4 when some item has a picture.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QRect>
#include <QStaticText>

#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CTreeTable;
class CTreeTableItem;

class CTreeTableVerticalHeader : public QHeaderView, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CTreeTableVerticalHeader(CTreeTable *pTable);
    ~CTreeTableVerticalHeader() override;

    int getMaxItemLength() const;
    // The table fixes this column's width (it follows the names): the hint is
    // that width, not the base class's walk over the sections, which passes
    // every hidden row of a folded tree on each layout of the view.
    QSize sizeHint() const override;
    // The table is going away: draw and report nothing more.
    void detachTable() { m_pTable = nullptr; }

    // Geometry of a row at a level, in section coordinates (rect = section).
    static QRect expanderBox(const QRect &rect, int nLevel);
    static int guideLineX(int nLevel);
    static int textLeft(int nLevel, const CTreeTableItem *pItem);

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    void sigDoubleClicked(int nRow);

protected:
    void paintSection(QPainter *pPainter, const QRect &rect, int nLogicalIndex) const override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;

private:
    // True when pt lies in the hit box of the row's expander.
    bool onExpander(int nRow, const QPoint &pt) const;
    void resolveLook();
    // Draws a name in the default font as drawText(rect, AlignLeft |
    // AlignVCenter) would, from a laid-out text kept per name: names repeat
    // on every paint and laying them out again was most of a row's cost.
    void drawName(QPainter *pPainter, const QRect &textRect, const QString &qsName) const;

    struct Look
    {
        QColor background, selected, grid, expander, text;
        QFont font;
    };
    CTreeTable *m_pTable;
    Look m_look;
    // Laid-out names in m_look.font; emptied on a change of look and when
    // it holds kMaxCachedNames.
    mutable QHash<QString, QStaticText> m_hashNames;
};

} // namespace Wg
