#pragma once

// A radio button whose indicator pictures, font and text colour come from the
// theme through a style sheet rebuilt on every theme change, and, with scale
// on, on every display-scale change together with its themed size.
// The sheet also fixes the indicator's size ("siz_radio_button_indicator"),
// so the pictures keep their size at every scale.

#include <QString>

#include "CoreWidgets/CRadioButton.h"

namespace Wg {

class CStandardRadioButton : public CRadioButton
{
    Q_OBJECT
public:
    CStandardRadioButton(const QString &qsText, int nId, QWidget *pParent = nullptr,
                         bool bScale = false);
    ~CStandardRadioButton() override;

    bool isScale() const { return m_bScale; }

    void themeChanged() override;
    void scaleChanged() override;

protected:
    void setStandardStyleSheet();
    // The base's sheet is replaced by the standard one.
    void resetStyleSheet() override;

private:
    bool m_bScale;
};

} // namespace Wg
