#pragma once

// The themed context and pop-up menu: its style sheet comes from
// CStyleSheetCenter (context-menu kind) and its font from the theme, and both
// are re-read when the theme, the scale or the fixed-font switch changes.
// A style sheet that a caller sets on the menu itself is left alone.

#include <QMenu>
#include <QString>

#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CMenu : public QMenu, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CMenu(QWidget *pParent = nullptr);
    CMenu(const QString &qsTitle, QWidget *pParent = nullptr);
    ~CMenu() override;

    // A themed sub-menu with the title, owned by this menu and added at its end.
    CMenu *addSubMenu(const QString &qsTitle);

    void setTextFontKey(const QString &qsKey);
    QString textFontKey() const { return m_qsFontKey; }

    void setFixFont() override;
    void themeChanged() override;
    void scaleChanged() override;

protected:
    virtual void resetStyle();

private:
    QString m_qsFontKey;
    // The sheet this menu applied last; a different current sheet is a caller's.
    QString m_qsOwnSheet;
};

} // namespace Wg
