#include "CustomWidget/CParameterCellManager.h"

namespace Wg {

CParameterCellManager::CParameterCellManager() = default;

CParameterCellManager::~CParameterCellManager() = default;

void CParameterCellManager::registerCell(CParameterCell *pCell)
{
    if (pCell)
        m_setCells.insert(pCell);
}

void CParameterCellManager::removeCell(CParameterCell *pCell)
{
    m_setCells.remove(pCell);
}

QSet<CParameterCell *> CParameterCellManager::getCells() const
{
    return m_setCells;
}

} // namespace Wg
