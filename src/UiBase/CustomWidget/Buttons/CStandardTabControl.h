#pragma once

// The themed page-tab control: each page gets the standard header and body
// pictures, spaces, font and colours; tabs are added, inserted, hidden and
// cleared by their content widget. Handles no records of its own.
// clear() hides the pages it drops and deletes them later (deleteLater), with
// their content widgets, instead of keeping them for the control's life.
// setHeaderSpace only stores its values; nothing reads them.

#include <QFlags>
#include <QString>

#include "CoreWidgets/CBaseTabControl.h"
#include "CoreWidgets/EAlign.h"
#include "CoreWidgets/TabCustomBtnInfo.h"

namespace Wg {

class CBaseTabPage;

class CStandardTabControl : public CBaseTabControl
{
    Q_OBJECT
public:
    // Headers above the body, from the left.
    static constexpr int kDefaultTabPosition = Align_Top;

    explicit CStandardTabControl(QWidget *pParent = nullptr);
    ~CStandardTabControl() override;

    CBaseTabPage *addTabWidget(const QString &qsTitle, QWidget *pWidget,
                               TabCustomBtnInfo *pInfo = nullptr);
    CBaseTabPage *insertTabWidget(int nIndex, const QString &qsTitle, QWidget *pWidget,
                                  TabCustomBtnInfo *pInfo = nullptr);
    // Content widget of the page at the index; null when there is none.
    QWidget *getTabWidget(int nIndex) const;
    void setTabVisible(QWidget *pWidget, bool bVisible);
    void clear();

    // First active, other active, first inactive, other inactive header keys,
    // for pages created afterwards.
    void setTabHeaderImage(const QString &qsFirstActive, const QString &qsOtherActive,
                           const QString &qsFirstInactive, const QString &qsOtherInactive);
    void setTabPosition(QFlags<EAlign> position);
    void setDrawActiveLine(bool bDraw);
    void setHeaderFixedSize(int nWidth, int nHeight);
    void setHeaderSpace(int nX, int nY);

    void themeChanged() override;
    // Pages take the themed header and widget spaces of the new scale.
    void scaleChanged() override;

protected:
    CBaseTabPage *createTabPage(const QString &qsTitle, QWidget *pWidget, TabCustomBtnInfo *pInfo);

private:
    void applyTextInfo(CBaseTabPage *pPage) const;
    void applySpaces(CBaseTabPage *pPage) const;

    QString m_qsFirstActive;
    QString m_qsOtherActive;
    QString m_qsFirstInactive;
    QString m_qsOtherInactive;
    QFlags<EAlign> m_tabPosition;
    int m_nHeaderSpaceX = 0;
    int m_nHeaderSpaceY = 0;
    bool m_bDrawActiveLine = false;
    bool m_bFixedHeader = false;
    int m_nFixedWidth = 0;
    int m_nFixedHeight = 0;
};

} // namespace Wg
