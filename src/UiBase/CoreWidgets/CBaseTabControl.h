#pragma once

// A tab control: a row of page headers and the body of the active page below
// (or above, for pages whose position has Align_Bottom). Pages are
// CBaseTabPage children; a click on a header activates its page, and
// sigTabActivated reports the change. Page ids are their indices and are
// renumbered with the header positions (resetTabHeaderPositionsAndIDs).
// Header row: from the first offset along the side the position's horizontal
// flag names, one header space between two headers; the row is as high as the
// highest header. Hidden pages take no header. The first page added is active.

#include <QVector>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CBaseTabPage;

class CBaseTabControl : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CBaseTabControl(QWidget *pParent = nullptr);
    ~CBaseTabControl() override;

    // The page becomes a child of the control; null or a page already held is ignored.
    void addTabPage(CBaseTabPage *pPage);
    // Index clamped to [0, count].
    void insertTabPage(int nIndex, CBaseTabPage *pPage);
    // Takes a page out (not deleted; hidden, still a child); false when not held.
    bool takeTabPage(CBaseTabPage *pPage);
    // Takes every page out, in order (hidden, still children).
    QVector<CBaseTabPage *> takeAllTabPages();

    int tabCount() const { return m_vecPages.size(); }
    CBaseTabPage *tabPage(int nIndex) const;
    int indexOf(const CBaseTabPage *pPage) const;
    // Id of the active page, -1 when none.
    int currentTabID() const { return m_nCurrentId; }
    CBaseTabPage *currentTabPage() const { return tabPage(m_nCurrentId); }

    // Makes the page with that id active; an unknown id or a hidden page is ignored.
    virtual void activateTab(int nId);
    void setTabPageVisible(CBaseTabPage *pPage, bool bVisible);

    void setFirstOffset(int nOffset);
    int firstOffset() const { return m_nFirstOffset; }
    // Space between two headers.
    void setTabHeaderSpace(int nSpace);
    int tabHeaderSpace() const { return m_nHeaderSpace; }
    int headerRowHeight() const { return m_nRowHeight; }

    // Renumbers the pages by index and lays the headers and the body out.
    void resetTabHeaderPositionsAndIDs();

    QSize sizeHint() const override;
    void themeChanged() override;
    void scaleChanged() override;

signals:
    void sigTabActivated(int nId);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;

private slots:
    void onPageDestroyed(QObject *pObject);

private:
    void forget(int nIndex);
    // After the active page left or hid: the first visible page takes over.
    void activateFirstVisible();

    QVector<CBaseTabPage *> m_vecPages;
    int m_nCurrentId = -1;
    int m_nFirstOffset = 0;
    int m_nHeaderSpace = 0;
    int m_nRowHeight = 0;
};

} // namespace Wg
