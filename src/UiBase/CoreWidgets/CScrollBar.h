#pragma once

// A slim, themed scroll bar without arrow buttons that reports every change of
// its value through the event chain as record 17 (param1 = the bar's id,
// param2 = the new value, data = the bar). The colours come from five theme
// keys that setScrollStyleSheet() replaces; the thickness from a size key.

#include <QScrollBar>
#include <QString>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CScrollBar : public CEventWidgetT<QScrollBar>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // Record delivered on every value change, by the user or the program.
    enum EEventId { Event_ValueChanged = 17 };
    // Former name of Event_ValueChanged.
    static constexpr int kEventValueChanged = Event_ValueChanged;

    CScrollBar(int nId, Qt::Orientation orientation, QWidget *pParent = nullptr);
    ~CScrollBar() override;

    int getID() const { return m_nId; }

    // Colour keys of the track, the handle (normal, under the pointer, pressed)
    // and of the track part that is pressed for a page step.
    void setScrollStyleSheet(const QString &qsBackgroundKey, const QString &qsNormalKey,
                             const QString &qsHoverKey, const QString &qsPressKey,
                             const QString &qsAddSubPagePressKey);
    // Size key of the bar's thickness.
    void setThicknessKey(const QString &qsKey);
    // Thickness in pixels at the current display scale.
    int thickness() const { return m_nThickness; }

    void themeChanged() override;
    void scaleChanged() override;

protected:
    void sliderChange(SliderChange change) override;

private:
    void applyStyle();

    int m_nId;
    int m_nThickness = 0;
    int m_nLastDelivered;
    QString m_qsBackgroundKey;
    QString m_qsNormalKey;
    QString m_qsHoverKey;
    QString m_qsPressKey;
    QString m_qsPagePressKey;
    QString m_qsThicknessKey;
};

} // namespace Wg
