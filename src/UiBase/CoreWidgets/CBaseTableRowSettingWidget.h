#pragma once

// The row-height pop-up of the tables: a slider over a range of heights, the
// chosen height in pixels and a "确定" button. "确定" (or Return) delivers
// record 41 (param2 = the height) to the owner and closes the pop-up;
// Escape or a click outside closes it without a record.
// The slider moves by one pixel; the range defaults to 16 to 40.

#include "CoreWidgets/CFloatWidget.h"

class QSlider;

namespace Wg {

class CSimpleTextWidget;
class CSmallNoNormalButton;

class CBaseTableRowSettingWidget : public CFloatWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_RowHeightChosen = 41,
    };
    enum EButtonId {
        ButtonId_Ok = 1,
    };

    explicit CBaseTableRowSettingWidget(QWidget *pParent = nullptr);
    ~CBaseTableRowSettingWidget() override;

    // Heights offered; a reversed range is swapped, the current height clamped.
    void setRange(int nMin, int nMax);
    int minimum() const;
    int maximum() const;
    // The height shown when the pop-up opens (clamped to the range).
    void setItemHeight(int nHeight);
    int itemHeight() const;
    QSlider *slider() const { return m_pSlider; }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void choose();
    void showValue();

    QSlider *m_pSlider;
    CSimpleTextWidget *m_pValueText;
    CSmallNoNormalButton *m_pOkButton;
};

} // namespace Wg
