#pragma once

// A segmented row (or column) of numbered buttons, one of them selected: the
// selected one shows the common caption with its number and takes the spare
// length; the others share the rest evenly. Clicks select (and climb on to the
// owner as the buttons' own record 5).
// Buttons become children of the group and are held by guarded pointers.

#include <QList>
#include <QPointer>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CPushButton;

class CGroupButtons : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId { Event_Clicked = 5 };
    static constexpr int kMinButtonLength = 22;

    explicit CGroupButtons(Qt::Orientation orientation, QWidget *pParent = nullptr);
    ~CGroupButtons() override;

    // The caption shows nNumber + 1. Null is ignored.
    void addButton(int nNumber, CPushButton *pButton);
    void setCheckedByID(int nId);
    // Id of the selected button, -1 when none.
    int selectedButton() const;
    void setCommonText(const QString &qsText);
    QString commonText() const { return m_qsCommonText; }
    void setJiuGongImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    void cancelCheck();

    QSize sizeHint() const override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void resetLayout(const QSize &size);

private:
    Qt::Orientation m_orientation;
    QString m_qsCommonText;
    QList<QPointer<CPushButton>> m_listButtons;
    QList<int> m_listNumbers;
    int m_nSelected = -1;
};

} // namespace Wg
