#pragma once

// The strip a collapsed side panel leaves at its owner's left edge: a column
// of picture buttons. Any of its buttons asks to lock the panel (record 174,
// param2 1).

#include <QList>
#include <QSize>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CPushButton;

class CNavigationBarControl : public CBaseWidget
{
    Q_OBJECT
public:
    static constexpr int BarWidth = 27;

    explicit CNavigationBarControl(QWidget *pParent = nullptr);
    ~CNavigationBarControl() override;

    void addButton(const QString &qsImageKey, int nId);
    QList<CPushButton *> buttons() const { return m_listButtons; }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void resizeLayout(QSize size);

private:
    QList<CPushButton *> m_listButtons;
};

} // namespace Wg
