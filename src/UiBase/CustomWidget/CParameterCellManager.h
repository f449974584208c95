#pragma once

// The registry of every live parameter cell, so that a setting (bold digits)
// can be applied to all of them at once. Reach it through
// CSingletonT<CParameterCellManager>::instance(); cells register themselves
// from their constructor and leave in their destructor. GUI thread only.

#include <QObject>
#include <QSet>

#include <memory>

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

private:
    friend class CSingletonT<CParameterCellManager>;
    friend std::default_delete<CParameterCellManager>;
    CParameterCellManager();
    ~CParameterCellManager() override;

    QSet<CParameterCell *> m_setCells;
};

} // namespace Wg
