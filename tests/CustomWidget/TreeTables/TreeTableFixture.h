#pragma once

// A concrete tree table for the tests: it records the rows it is asked to
// fill and marks them filled, and counts the other hooks.

#include <QImage>
#include <QStandardItemModel>
#include <QString>
#include <QTest>

#include "TreeTables/CTreeTable.h"
#include "TreeTables/CTreeTableItem.h"
#include "common/TestCommon.h"

namespace WgTest {

class CTestTreeTable : public Wg::CTreeTable
{
public:
    using Wg::CTreeTable::CTreeTable;

    QList<int> listFilled;
    int nCopies = 0;
    int nExports = 0;
    QList<bool> listAdjusts;
    QList<int> listDoubleClicks;

    using Wg::CTreeTable::onAdjustRowHeightTriggered;

protected:
    void updateItem(int nRow) override
    {
        listFilled << nRow;
        itemAt(nRow)->data()->updated = true;
    }
    void adjustColumnWidth(bool bChecked) override { listAdjusts << bChecked; }
    void copyData() override { ++nCopies; }
    void exportData() override { ++nExports; }
    void headerDoubleClicked(int nRow) override { listDoubleClicks << nRow; }
};

// "" when both images have the same pixels, else where they first differ.
inline QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("first differing pixel at %1,%2").arg(x).arg(y);
        }
    }
    return QString();
}

// A shown table under a recording owner, with three columns.
struct TreeHost
{
    TreeHost()
    {
        owner.resize(520, 400);
        table = new CTestTreeTable(&owner);
        table->setGeometry(owner.rect());
        table->itemModel()->setColumnCount(3);
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
    }

    // An item with a name under pParent (null: the root).
    Wg::CTreeTableItem *add(Wg::CTreeTableItem *pParent, const QString &qsName, bool bData = false)
    {
        Wg::CTreeTableItem *pItem = table->appendItem(pParent);
        pItem->setName(qsName);
        if (bData)
            pItem->setData(new Wg::CTreeTableItemData);
        return pItem;
    }

    QStringList shownNames() const
    {
        QStringList list;
        for (int i = 0; i + 1 < table->itemCount(); ++i) {
            if (!table->isRowHidden(i))
                list << table->itemAt(i)->name();
        }
        return list;
    }

    CRecordingWidget owner;
    CTestTreeTable *table = nullptr;
};

} // namespace WgTest
