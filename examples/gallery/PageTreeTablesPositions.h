#pragma once

// The gallery's positions tree: accounts (title rows) > markets > securities
// in a CTreeTable whose cells are filled only as rows come into view; a
// counter shows how many rows have been filled so far.

#include <QString>
#include <QVector>

#include "TreeTables/CTreeTable.h"

class CPositionsTree : public Wg::CTreeTable
{
public:
    explicit CPositionsTree(QWidget *pParent);

    int filledRows() const { return m_nFilled; }
    int securityRows() const { return m_vecPositions.size(); }
    // Called after every fill with the new count.
    void setFilledHandler(std::function<void(int)> handler) { m_onFilled = std::move(handler); }

protected:
    void updateItem(int nRow) override;
    void adjustColumnWidth(bool bChecked) override;
    void copyData() override;
    void themeChanged() override;
    void scaleChanged() override;

private:
    struct Position
    {
        QString qsCode;
        int nQuantity = 0;
        int nAvailable = 0;
        double dCost = 0;
        double dLast = 0;
    };
    void build();
    void applyLook();

    QVector<Position> m_vecPositions;
    int m_nFilled = 0;
    std::function<void(int)> m_onFilled;
};
