/*
 * Keeps an ordered list of tab pages, lays their headers out in one row, paints them and switches
 * the active page on a click. Adding, taking, hiding or destroying a page corrects m_nCurrentId,
 * which is an index into m_vecPages or -1, and resetTabHeaderPositionsAndIDs renumbers the pages
 * and places headers and bodies. Painting and hit testing read the header rectangles that pass
 * left in the pages. After the list has changed, page ids match the indices again only once it has
 * run, so activation by getID() has to wait for it.
 */
#include "CoreWidgets/CBaseTabControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "CoreWidgets/CBaseTabPage.h"

namespace Wg {

CBaseTabControl::CBaseTabControl(QWidget *pParent)
    : CBaseWidget(QStringLiteral("core_basetabcontrol"), false, pParent)
{
}

CBaseTabControl::~CBaseTabControl()
{
    // Pages die after this body as Qt children: they must not call back.
    for (CBaseTabPage *pPage : m_vecPages)
        disconnect(pPage, nullptr, this, nullptr);
    m_vecPages.clear();
}

void CBaseTabControl::addTabPage(CBaseTabPage *pPage)
{
    insertTabPage(m_vecPages.size(), pPage);
}

void CBaseTabControl::insertTabPage(int nIndex, CBaseTabPage *pPage)
{
    if (!pPage || m_vecPages.contains(pPage))
        return;
    nIndex = qBound(0, nIndex, m_vecPages.size());
    // With page 1 active, an insertion at 1 makes it 2; with none active the -1 stays below the
    // clamped index and is left alone.
    const int nCurrent = m_nCurrentId;
    if (pPage->parentWidget() != this)
        pPage->setParent(this);
    m_vecPages.insert(nIndex, pPage);
    connect(pPage, &QObject::destroyed, this, &CBaseTabControl::onPageDestroyed);
    connect(pPage, &CBaseTabPage::sigHeaderChanged, this,
            &CBaseTabControl::resetTabHeaderPositionsAndIDs);
    // The active page keeps being active under its new id.
    if (nCurrent >= nIndex)
        m_nCurrentId = nCurrent + 1;
    resetTabHeaderPositionsAndIDs();
    if (m_nCurrentId < 0)
        activateTab(pPage->getID());
}

bool CBaseTabControl::takeTabPage(CBaseTabPage *pPage)
{
    const int nIndex = indexOf(pPage);
    if (nIndex < 0)
        return false;
    // forget() leaves the ids of later pages stale, so the renumbering must come before
    // activateFirstVisible(), which activates by id.
    forget(nIndex);
    resetTabHeaderPositionsAndIDs();
    if (m_nCurrentId < 0)
        activateFirstVisible();
    return true;
}

QVector<CBaseTabPage *> CBaseTabControl::takeAllTabPages()
{
    // The copy is what the caller gets; forgetting every page leaves none active, and
    // sigTabActivated is not emitted.
    QVector<CBaseTabPage *> vecPages = m_vecPages;
    while (!m_vecPages.isEmpty())
        forget(m_vecPages.size() - 1);
    resetTabHeaderPositionsAndIDs();
    return vecPages;
}

void CBaseTabControl::forget(int nIndex)
{
    CBaseTabPage *pPage = m_vecPages.takeAt(nIndex);
    // Cut off first, so later changes of the page no longer lay out this control. The empty header
    // rectangle below also hides the page's header buttons.
    disconnect(pPage, nullptr, this, nullptr);
    pPage->setActiveTab(false);
    pPage->setHeaderRect(QRect());
    if (m_nCurrentId == nIndex)
        m_nCurrentId = -1;
    else if (m_nCurrentId > nIndex)
        --m_nCurrentId;
}

CBaseTabPage *CBaseTabControl::tabPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_vecPages.size() ? m_vecPages.at(nIndex) : nullptr;
}

int CBaseTabControl::indexOf(const CBaseTabPage *pPage) const
{
    for (int i = 0; i < m_vecPages.size(); ++i) {
        if (m_vecPages.at(i) == pPage)
            return i;
    }
    return -1;
}

void CBaseTabControl::activateTab(int nId)
{
    CBaseTabPage *pPage = tabPage(nId);
    if (!pPage || !pPage->isTabVisible() || nId == m_nCurrentId)
        return;
    // Headers keep their places (they are measured in both looks): only the
    // two that change their look are painted again.
    if (CBaseTabPage *pOld = currentTabPage()) {
        pOld->setActiveTab(false);
        update(pOld->headerRect());
    }
    // Set before the signal, so a slot asking currentTabID() gets the new id.
    m_nCurrentId = nId;
    pPage->setActiveTab(true);
    update(pPage->headerRect());
    emit sigTabActivated(nId);
}

void CBaseTabControl::setTabPageVisible(CBaseTabPage *pPage, bool bVisible)
{
    if (indexOf(pPage) < 0 || pPage->isTabVisible() == bVisible)
        return;
    pPage->setTabVisible(bVisible);
    if (!bVisible && pPage->getID() == m_nCurrentId) {
        // Switched off here because activateTab() finds the old page through m_nCurrentId, which
        // is -1 by then. If no visible page is left it stays -1.
        pPage->setActiveTab(false);
        m_nCurrentId = -1;
        activateFirstVisible();
    } else if (bVisible && m_nCurrentId < 0) {
        activateTab(pPage->getID());
    }
    resetTabHeaderPositionsAndIDs();
}

void CBaseTabControl::activateFirstVisible()
{
    for (CBaseTabPage *pPage : m_vecPages) {
        if (pPage->isTabVisible()) {
            activateTab(pPage->getID());
            return;
        }
    }
}

void CBaseTabControl::setFirstOffset(int nOffset)
{
    if (nOffset == m_nFirstOffset)
        return;
    m_nFirstOffset = nOffset;
    resetTabHeaderPositionsAndIDs();
}

void CBaseTabControl::setTabHeaderSpace(int nSpace)
{
    if (nSpace == m_nHeaderSpace)
        return;
    m_nHeaderSpace = nSpace;
    resetTabHeaderPositionsAndIDs();
}

void CBaseTabControl::resetTabHeaderPositionsAndIDs()
{
    int nRowWidth = 0;
    int nRowHeight = 0;
    int nVisible = 0;
    bool bBottom = false;
    EAligns position = Align_Top;
    for (int i = 0; i < m_vecPages.size(); ++i) {
        CBaseTabPage *pPage = m_vecPages.at(i);
        pPage->setID(i);
        if (!pPage->isTabVisible())
            continue;
        // The first visible page decides side and alignment for the whole row.
        if (nVisible == 0) {
            position = pPage->tabPosition();
            bBottom = pPage->headersAtBottom();
        }
        const QSize size = pPage->headerSize();
        // Widths 50, 60 and 40 with a space of 2 make 154; in a control 400 wide with offset 10,
        // Align_Right starts the row at 236 and Align_HCenter at 123, where the offset does not
        // count.
        nRowWidth += size.width() + (nVisible > 0 ? m_nHeaderSpace : 0);
        nRowHeight = qMax(nRowHeight, size.height());
        ++nVisible;
    }
    m_nRowHeight = nRowHeight;
    int nX = m_nFirstOffset;
    if (position.testFlag(Align_Right))
        nX = width() - m_nFirstOffset - nRowWidth;
    else if (position.testFlag(Align_HCenter))
        nX = (width() - nRowWidth) / 2;
    // In a control 300 high with a row of 30, bottom headers start at 270 and the body takes 0 to
    // 269; otherwise the body starts at 30.
    const int nRowTop = bBottom ? height() - nRowHeight : 0;
    const QRect body = bBottom ? QRect(0, 0, width(), height() - nRowHeight)
                               : QRect(0, nRowHeight, width(), height() - nRowHeight);
    for (CBaseTabPage *pPage : m_vecPages) {
        if (!pPage->isTabVisible()) {
            pPage->setHeaderRect(QRect());
            continue;
        }
        const QSize size = pPage->headerSize();
        // Headers of one row share its height, aligned to the body.
        const int nY = bBottom ? nRowTop : nRowTop + nRowHeight - size.height();
        pPage->setHeaderRect(QRect(nX, nY, size.width(), size.height()));
        // Inactive pages are sized too, so activateTab() needs no layout.
        pPage->setGeometry(body);
        nX += size.width() + m_nHeaderSpace;
    }
    updateGeometry();
    update();
}

QSize CBaseTabControl::sizeHint() const
{
    QSize size(0, m_nRowHeight);
    for (CBaseTabPage *pPage : m_vecPages) {
        // Inactive pages count too: widgets of 200x100 and 150x180 with a row of 30 give 200x210.
        if (pPage->widget())
            size = size.expandedTo(pPage->widget()->sizeHint() + QSize(0, m_nRowHeight));
    }
    return size;
}

void CBaseTabControl::themeChanged()
{
    resetTabHeaderPositionsAndIDs();
}

void CBaseTabControl::scaleChanged()
{
    resetTabHeaderPositionsAndIDs();
}

void CBaseTabControl::paintEvent(QPaintEvent *pEvent)
{
    QPainter painter(this);
    const QRect dirty = pEvent->rect();
    // Inactive headers first, so the active one is drawn over its neighbours.
    for (CBaseTabPage *pPage : m_vecPages) {
        if (pPage->isTabVisible() && !pPage->isActiveTab() && dirty.intersects(pPage->headerRect()))
            pPage->paintHeader(&painter);
    }
    if (CBaseTabPage *pCurrent = currentTabPage())
        pCurrent->paintHeader(&painter);
}

void CBaseTabControl::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetTabHeaderPositionsAndIDs();
}

void CBaseTabControl::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        for (CBaseTabPage *pPage : m_vecPages) {
            // A press on the active header ends here too, as activateTab() ignores the current id.
            if (pPage->isTabVisible() && pPage->headerRect().contains(pEvent->pos())) {
                activateTab(pPage->getID());
                return;
            }
        }
    }
    CBaseWidget::mousePressEvent(pEvent);
}

void CBaseTabControl::onPageDestroyed(QObject *pObject)
{
    for (int i = 0; i < m_vecPages.size(); ++i) {
        if (m_vecPages.at(i) == pObject) {
            // The page is half destroyed: only its pointer is dropped.
            m_vecPages.removeAt(i);
            // The same shift as in forget(), repeated because forget() calls methods of the page.
            if (m_nCurrentId == i)
                m_nCurrentId = -1;
            else if (m_nCurrentId > i)
                --m_nCurrentId;
            resetTabHeaderPositionsAndIDs();
            if (m_nCurrentId < 0)
                activateFirstVisible();
            return;
        }
    }
}

} // namespace Wg
