#pragma once

// The registry of every live parameter cell, so that a setting (bold digits)
// can be applied to all of them at once. Reach it through
// CSingletonT<CParameterCellManager>::instance(); cells register themselves
// from their constructor and leave in their destructor. GUI thread only.

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

#include "BaseUtils/CSingletonT.h"

namespace Wg {

class CParameterCell;

class CParameterCellManager : public QObject
{
    Q_OBJECT
public:
    void registerCell(CParameterCell *pCell);
    void removeCell(CParameterCell *pCell);
    // A copy, so callers may create or destroy cells while walking it.
    QSet<CParameterCell *> getCells() const;
    // Calls fn for every cell registered when the walk starts, in the order
    // they registered (the order their memory was taken in). Cells destroyed
    // during the walk are skipped; cells created during it are not visited.
    void forEachCell(const std::function<void(CParameterCell *)> &fn);

private:
    friend class CSingletonT<CParameterCellManager>;
    friend std::default_delete<CParameterCellManager>;
    CParameterCellManager();
    ~CParameterCellManager() override;

    // Registration order with empty slots for cells that left (reclaimed
    // now and then), and each live cell's slot.
    std::vector<CParameterCell *> m_vecCells;
    QHash<CParameterCell *, int> m_hashSlots;
    int m_nWalking = 0;

    void compact();
};

} // namespace Wg
