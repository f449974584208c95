#pragma once

// A row of tab-like radio buttons of equal width, exactly one of them current.
// A click on another radio moves the checked look to it and sends record 212
// (param1 the list id, param2 the new current id, empty text, null).
// Radios added to a shown control are laid out at once; a radio added as
// checked unchecks the previous current one.

#include <QVector>

#include <map>
#include <memory>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CJiuGongImage;
class CTabRadio;

class CTabRadioControl : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_RadioClicked = 5, // from a radio of the row
        Event_CurrentChanged = 212,
    };

    CTabRadioControl(int nListId, int nSpacing, QWidget *pParent = nullptr);
    CTabRadioControl(int nListId, const char *szBackgroundKey, int nLeft, int nTop, int nRight,
                     int nBottom, int nSpacing, QWidget *pParent = nullptr);
    ~CTabRadioControl() override;

    CTabRadio *addRadio(const QString &qsText, int nId, bool bChecked = false);
    // As if the user clicked the first radio with that id; nothing for an unknown id.
    void setButtonCheckedByID(int nId);
    void showAllRadio(bool bShow);

    int currentID() const { return m_nCurrentId; }
    int count() const { return m_vecButtons.size(); }
    CTabRadio *radioAt(int nIndex) const { return m_vecButtons.value(nIndex); }
    QSize sizeHint() const override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void resetLayout(const QSize &size);

private:
    QVector<CTabRadio *> m_vecButtons;
    std::map<int, int> m_mapIndex;
    int m_nSpacing;
    int m_nListId;
    int m_nCurrentId = -1;
    std::unique_ptr<CJiuGongImage> m_pBackground;
};

} // namespace Wg
