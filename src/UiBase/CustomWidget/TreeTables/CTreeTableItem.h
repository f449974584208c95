#pragma once

// One row of a tree table: the name drawn in the tree column, the ordered
// children, a folded/expanded flag and two optional records the caller
// attaches (the lazy-filling data and the drawing style). Items are plain
// objects and know nothing of the table: changing links or the flag directly
// does not change what a table shows.
// Ownership: an item owns its data and style records (setData/setStyle
// destroy a record set before); it never destroys its children. The table
// that created an item destroys it (CTreeTable). A copy duplicates the records,
// so each record is destroyed exactly once; it shares the child pointers.

#include <QPixmap>
#include <QString>
#include <QVector>

#include <cstdint>

namespace Wg {

// What the tree table needs to fill a row lazily.
struct CTreeTableItemData
{
    CTreeTableItemData() = default;
    // The row's cells have been filled; the table asks only while false.
    bool updated = false;
    // The caller's own value; never read or written by the library.
    std::intptr_t userData = 0;
};

enum ETTItemStyle {
    // Guide lines, connector and, with children, an expander box.
    TreeItem = 0,
    // No guide lines and no box; an optional 8x8 icon and an own font.
    TitleItem = 1,
};

// How the tree column draws a row. The pixmap is not owned.
struct CTreeTableItemStyle
{
    CTreeTableItemStyle(const ETTItemStyle &eStyle = TreeItem, const QString &qsIconKey = QString(),
                        const QString &qsFontKey = QString());

    QString iconKey;
    QString fontKey;
    ETTItemStyle itemStyle = TreeItem;
    QPixmap *pixmap = nullptr;
};

class CTreeTableItem
{
public:
    explicit CTreeTableItem(CTreeTableItem *pParent = nullptr, const QString &qsName = QString());
    CTreeTableItem(const CTreeTableItem &other);
    CTreeTableItem &operator=(const CTreeTableItem &other);
    ~CTreeTableItem();

    void appendChild(CTreeTableItem *pChild);
    // Before position nIndex when 0 <= nIndex < size(), else appended.
    void insertChild(int nIndex, CTreeTableItem *pChild);
    // Removes the first occurrence; the child's parent link stays.
    bool removeChild(CTreeTableItem *pChild);
    CTreeTableItem *childAt(int nIndex) const;
    CTreeTableItem *firstChild() const;
    CTreeTableItem *lastChild() const;
    int size() const { return m_vecChildren.size(); }
    bool isEmpty() const { return m_vecChildren.isEmpty(); }
    const QVector<CTreeTableItem *> &children() const { return m_vecChildren; }

    // Ancestors minus one: -1 for a root, 0 directly under it.
    int level() const;
    CTreeTableItem *parent() const { return m_pParent; }
    void setParent(CTreeTableItem *pParent) { m_pParent = pParent; }
    bool expanded() const { return m_bExpanded; }
    void setExpanded(bool bExpanded) { m_bExpanded = bExpanded; }
    QString name() const { return m_qsName; }
    void setName(const QString &qsName) { m_qsName = qsName; }

    CTreeTableItemData *data() const { return m_pData; }
    // Takes the record over; a different record set before is destroyed.
    void setData(CTreeTableItemData *pData);
    CTreeTableItemStyle *style() const { return m_pStyle; }
    void setStyle(CTreeTableItemStyle *pStyle);

    // Empties the child list (children are not destroyed) and destroys the
    // records; name, parent link and flag stay.
    void clear();

private:
    CTreeTableItem *m_pParent;
    QVector<CTreeTableItem *> m_vecChildren;
    bool m_bExpanded = true;
    QString m_qsName;
    CTreeTableItemData *m_pData = nullptr;
    CTreeTableItemStyle *m_pStyle = nullptr;
};

} // namespace Wg
