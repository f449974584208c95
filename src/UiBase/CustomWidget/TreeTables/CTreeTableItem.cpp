/*
 * Maintains the two-way links of a tree and the records attached to each node. appendChild and
 * insertChild set both the child list and the parent pointer, while the constructor, setParent and
 * removeChild change one side only. level climbs the parent pointers and never consults the lists.
 * Replacing a record goes through setData or setStyle, which free the old one.
 */
#include "TreeTables/CTreeTableItem.h"

namespace Wg {

CTreeTableItemStyle::CTreeTableItemStyle(const ETTItemStyle &eStyle, const QString &qsIconKey,
                                         const QString &qsFontKey)
    : iconKey(qsIconKey)
    , fontKey(qsFontKey)
    , itemStyle(eStyle)
{
}

CTreeTableItem::CTreeTableItem(CTreeTableItem *pParent, const QString &qsName)
    : m_pParent(pParent)
    , m_qsName(qsName)
{
}

// The copied children still name the original as their parent, and the parent's child list does
// not gain the copy.
CTreeTableItem::CTreeTableItem(const CTreeTableItem &other)
    : m_pParent(other.m_pParent)
    , m_vecChildren(other.m_vecChildren)
    , m_bExpanded(other.m_bExpanded)
    , m_qsName(other.m_qsName)
    , m_pData(other.m_pData ? new CTreeTableItemData(*other.m_pData) : nullptr)
    , m_pStyle(other.m_pStyle ? new CTreeTableItemStyle(*other.m_pStyle) : nullptr)
{
}

CTreeTableItem &CTreeTableItem::operator=(const CTreeTableItem &other)
{
    if (this == &other)
        return *this;
    m_pParent = other.m_pParent;
    m_vecChildren = other.m_vecChildren;
    m_bExpanded = other.m_bExpanded;
    m_qsName = other.m_qsName;
    // The duplicate is built before setData deletes the old record.
    setData(other.m_pData ? new CTreeTableItemData(*other.m_pData) : nullptr);
    setStyle(other.m_pStyle ? new CTreeTableItemStyle(*other.m_pStyle) : nullptr);
    return *this;
}

CTreeTableItem::~CTreeTableItem()
{
    delete m_pData;
    delete m_pStyle;
}

void CTreeTableItem::appendChild(CTreeTableItem *pChild)
{
    if (!pChild)
        return;
    // A former parent is not told, so call its removeChild first or the child stays in both lists.
    pChild->m_pParent = this;
    m_vecChildren.append(pChild);
}

void CTreeTableItem::insertChild(int nIndex, CTreeTableItem *pChild)
{
    if (!pChild)
        return;
    pChild->m_pParent = this;
    if (nIndex >= 0 && nIndex < m_vecChildren.size())
        m_vecChildren.insert(nIndex, pChild);
    else
        m_vecChildren.append(pChild);
}

bool CTreeTableItem::removeChild(CTreeTableItem *pChild)
{
    const int nIndex = m_vecChildren.indexOf(pChild);
    if (nIndex < 0)
        return false;
    m_vecChildren.remove(nIndex);
    return true;
}

CTreeTableItem *CTreeTableItem::childAt(int nIndex) const
{
    // value() yields nullptr for a negative or too large index.
    return m_vecChildren.value(nIndex, nullptr);
}

CTreeTableItem *CTreeTableItem::firstChild() const
{
    return m_vecChildren.isEmpty() ? nullptr : m_vecChildren.first();
}

CTreeTableItem *CTreeTableItem::lastChild() const
{
    return m_vecChildren.isEmpty() ? nullptr : m_vecChildren.last();
}

int CTreeTableItem::level() const
{
    // Starting at -1 discounts the root: an item two links below it takes two steps and gets 1.
    int nLevel = -1;
    for (const CTreeTableItem *pItem = m_pParent; pItem; pItem = pItem->m_pParent)
        ++nLevel;
    return nLevel;
}

void CTreeTableItem::setData(CTreeTableItemData *pData)
{
    // Without this check, setting the current record again would delete it and keep a dangling
    // pointer.
    if (pData == m_pData)
        return;
    delete m_pData;
    m_pData = pData;
}

void CTreeTableItem::setStyle(CTreeTableItemStyle *pStyle)
{
    if (pStyle == m_pStyle)
        return;
    delete m_pStyle;
    m_pStyle = pStyle;
}

void CTreeTableItem::clear()
{
    m_vecChildren.clear();
    setData(nullptr);
    setStyle(nullptr);
}

} // namespace Wg
