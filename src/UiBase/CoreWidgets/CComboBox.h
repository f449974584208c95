#pragma once

// The themed, event-capable combo box: colours, arrow and list from the theme,
// re-read on theme, scale and fixed-font notices. Emits commitData(this) when
// the user picks an entry, so it can serve as an item-view editor.
// setFixFont(): on the theme store's notice the box follows the fixed-font
// switch (the key's "_fix" twin while it is on); called by a caller while the
// switch has not changed, it pins the box to the fixed-size "_fix" font, as
// the editors of tables that do not scale their fonts want.
// removeView() gives the list up to the caller: the box stops styling its
// pop-up list, so a view installed with setView() keeps its own look.

#include <QComboBox>
#include <QString>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CComboBox : public CEventWidgetT<QComboBox>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CComboBox(int nId, QWidget *pParent = nullptr);
    ~CComboBox() override;

    int id() const { return m_nId; }
    int getID() const { return m_nId; }

    void setTextFontKey(const QString &qsKey);
    QString textFontKey() const { return m_qsFontKey; }
    // False pins the font to the key's "_fix" twin whatever the switch says.
    void setFontScale(bool bScale);
    bool isFontScale() const { return m_bFontScale; }

    void removeView();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setFixFont() override;
    void themeChanged() override;
    void scaleChanged() override;

signals:
    void commitData(QWidget *pEditor);

protected:
    virtual void resetStyleSheet();

private slots:
    void onActivated(int nIndex);

private:
    QString effectiveFontKey() const;

    int m_nId;
    QString m_qsFontKey;
    bool m_bFontScale = true;
    bool m_bStyleView = true;
    // The fixed-font switch as this box last saw it; tells a notice from a call.
    bool m_bSeenFixFont = false;
    QString m_qsOwnSheet;
};

} // namespace Wg
