/*
 * Keeps the live cells in a vector in registration order, with a hash from each cell to its slot.
 * Leaving therefore costs one lookup and a blanked slot, and the order of the rest stays.
 * compact() closes the gaps later, at a removal or at the end of a walk.
 */
#include "ParamCells/CParameterCellManager.h"

namespace Wg {

CParameterCellManager::CParameterCellManager() = default;

CParameterCellManager::~CParameterCellManager() = default;

void CParameterCellManager::registerCell(CParameterCell *pCell)
{
    if (!pCell || m_hashSlots.contains(pCell))
        return;
    m_hashSlots.insert(pCell, static_cast<int>(m_vecCells.size()));
    m_vecCells.push_back(pCell);
}

void CParameterCellManager::removeCell(CParameterCell *pCell)
{
    const auto it = m_hashSlots.find(pCell);
    if (it == m_hashSlots.end())
        return;
    m_vecCells[static_cast<size_t>(it.value())] = nullptr;
    m_hashSlots.erase(it);
    compact();
}

void CParameterCellManager::compact()
{
    // Empty slots are reclaimed in one pass once they are the majority, and
    // never while a walk is using them.
    if (m_nWalking > 0 || m_vecCells.size() < 64
        || size_t(m_hashSlots.size()) * 2 > m_vecCells.size())
        return;
    // Live cells move down in place and their slots are rewritten; the write index never passes
    // the read position. With 100 slots this runs at 50 live cells, but not at 51.
    size_t nLive = 0;
    for (CParameterCell *pLive : m_vecCells) {
        if (!pLive)
            continue;
        m_hashSlots[pLive] = static_cast<int>(nLive);
        m_vecCells[nLive++] = pLive;
    }
    m_vecCells.resize(nLive);
}

void CParameterCellManager::forEachCell(const std::function<void(CParameterCell *)> &fn)
{
    ++m_nWalking;
    // Indexing, not iterators, because fn may register cells and make the vector reallocate.
    const size_t nCount = m_vecCells.size();
    for (size_t i = 0; i < nCount; ++i) {
        if (CParameterCell *pCell = m_vecCells[i])
            fn(pCell);
    }
    --m_nWalking;
    compact();
}

QSet<CParameterCell *> CParameterCellManager::getCells() const
{
    QSet<CParameterCell *> setCells;
    setCells.reserve(m_hashSlots.size());
    for (auto it = m_hashSlots.cbegin(); it != m_hashSlots.cend(); ++it)
        setCells.insert(it.key());
    return setCells;
}

} // namespace Wg
