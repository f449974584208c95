#pragma once

// Several tables in one place, switched by a row of radio buttons along the
// top: one button per table, titled by the caller; only the checked button's
// table is shown, filling the space under the row. The group owns its
// buttons and tables: clear() and the destructor schedule them for deletion.
// A table deleted by someone else meanwhile, or a null table, is skipped
// (its button then switches to nothing: every other table is hidden).

#include <QPointer>
#include <QSize>
#include <QString>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"
#include "UiHelpers/CJiuGongBackgroundPainter.h"

class QAbstractButton;

namespace Wg {

class CBaseNormalTable;
class CWidgetList;

class CRadioButtonTableGroup : public CBaseWidget, public CJiuGongBackgroundPainter
{
public:
    explicit CRadioButtonTableGroup(QWidget *pParent = nullptr);
    ~CRadioButtonTableGroup() override;

    // The table should be a child of the group; it is not re-parented.
    void addTable(const QString &qsTitle, CBaseNormalTable *pTable);
    void clear();

    int count() const { return m_vecButtons.size(); }
    QAbstractButton *button(int nIndex) const;
    CBaseNormalTable *table(int nIndex) const;
    CWidgetList *buttonRow() const { return m_pButtonRow; }

    void scaleChanged() override;

protected:
    void resetLayout(QSize size);
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void applySizes();

    CWidgetList *m_pButtonRow = nullptr;
    QVector<QPointer<QAbstractButton>> m_vecButtons;
    QVector<QPointer<CBaseNormalTable>> m_vecTables;
};

} // namespace Wg
