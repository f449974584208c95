#pragma once

// The themed, event-capable radio button. Its look is a style sheet built from
// the theme (indicator pictures, font, text colour) and rebuilt on theme,
// scale and fixed-font notices; a style sheet a caller or subclass sets
// replaces it and is never overwritten.
// Every change of the checked state, whether the user's (mouse, Space, arrow
// keys) or the program's (setChecked, the exclusive unchecking of a sibling),
// delivers 92 and then 93 with param1 = button id, param2 = new state 0/1,
// text = button text, data = the button. Owners thus never hold a stale
// checked id; the record of the button losing its check comes first.

#include <QRadioButton>
#include <QString>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CRadioButton : public CEventWidgetT<QRadioButton>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    enum EEventId {
        Event_CheckedChanged = 92,
        Event_Toggled = 93,
    };

    CRadioButton(const QString &qsText, int nId, QWidget *pParent = nullptr);
    explicit CRadioButton(int nId, QWidget *pParent = nullptr);
    ~CRadioButton() override;

    int id() const { return m_nId; }
    int getID() const { return m_nId; }

    void setTextFontKey(const QString &qsKey);
    QString textFontKey() const { return m_qsFontKey; }
    void setTextColorKey(const QString &qsKey);
    QString textColorKey() const { return m_qsColorKey; }

    void setFixFont() override;
    void themeChanged() override;
    void scaleChanged() override;

protected:
    virtual void resetStyleSheet();
    void nextCheckState() override;

private slots:
    void onToggled(bool bChecked);

private:
    void deliverCheckRecords(bool bChecked);

    // A click's records wait until Qt's click handling is done with the
    // button, so that a handler may delete it.
    bool m_bHoldRecords = false;
    bool m_bHeldToggle = false;
    bool m_bHeldChecked = false;
    int m_nId;
    QString m_qsFontKey;
    QString m_qsColorKey;
    QString m_qsOwnSheet;
};

} // namespace Wg
