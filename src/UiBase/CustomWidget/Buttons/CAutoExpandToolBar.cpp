/*
 * Keeps tools in a row and, when the bar is narrower than they need, lets them move into a pop-up
 * and back. The tools sit in one of two lists, chosen by m_bExpanded through holder(), and adding,
 * removing, counting and measuring go through that list. Changes to the items or sizes end in
 * updateActualWidth(), which measures the holder, informs the parent's layout and calls fold() to
 * show or hide the tip. showExpandToolBar() and hideExpandToolBar() flip m_bExpanded and carry the
 * items across with moveItems(). Separators and invisible tools are tracked through guarded
 * pointers, which prune() clears of deleted widgets.
 */
#include "CustomWidget/Buttons/CAutoExpandToolBar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CImageWidget.h"
#include "CoreWidgets/CWidgetList.h"
#include "CustomWidget/Buttons/CExpandTip.h"
#include "CustomWidget/Buttons/CExpandTool.h"
#include "FormatKit/ScreenGeometry.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

const char kDefaultBackground[] = "clr_auto_expand_toolbar_bg";

} // namespace

CAutoExpandToolBar::CAutoExpandToolBar(QWidget *pParent, int nBarHeight)
    : CBaseWidget(QStringLiteral("lyda_aldenvoss_autoexpandtoolbar"), false, pParent)
    , CJiuGongBackgroundPainter(true, QString(), -1, -1, -1, -1)
    , m_bThemedHeight(nBarHeight < 0)
    , m_qsBackgroundKey(QLatin1String(kDefaultBackground))
{
    createUi(nBarHeight);
}

// szBackgroundKey goes to the nine-grid painter alone; the plain fill colour starts from the
// default key here too and is changed by setBackgroundColor().
CAutoExpandToolBar::CAutoExpandToolBar(const char *szBackgroundKey, int nLeft, int nTop, int nRight,
                                       int nBottom, QWidget *pParent, int nBarHeight)
    : CBaseWidget(QStringLiteral("lyda_aldenvoss_autoexpandtoolbar"), false, pParent)
    , CJiuGongBackgroundPainter(true, QLatin1String(szBackgroundKey), nLeft, nTop, nRight, nBottom)
    , m_bThemedHeight(nBarHeight < 0)
    , m_qsBackgroundKey(QLatin1String(kDefaultBackground))
{
    createUi(nBarHeight);
}

CAutoExpandToolBar::~CAutoExpandToolBar()
{
    // The pop-up's leave event must not reach a half-destroyed bar.
    m_pPopup->m_pBar = nullptr;
}

void CAutoExpandToolBar::createUi(int nBarHeight)
{
    m_nBarHeight = nBarHeight;
    m_pTip = new CExpandTip(this);
    m_pTip->hide();
    m_pPopup = new CExpandTool(this);
    m_pPopup->hide();
    m_pRow = new CWidgetList(Qt::Horizontal, this);
    // Last, because it sets sizes on the tip, the pop-up and the row and then measures the row.
    readSizes();
}

void CAutoExpandToolBar::readSizes()
{
    m_nMargin = uiResource()->getSize(QStringLiteral("siz_tool_bar_item_margin"));
    m_nSpacing = uiResource()->getSize(QStringLiteral("siz_tool_bar_item_spacing"));
    // A height given by the caller stays as it is on a scale change; only a negative one is
    // replaced by the theme's size.
    if (m_bThemedHeight)
        m_nBarHeight = uiResource()->getSize(QStringLiteral("siz_tool_bar_size"));
    setFixedHeight(m_nBarHeight);
    m_pTip->setFixedSize(kTipWidth, m_nBarHeight);
    m_pPopup->setMargin(m_nMargin);
    m_pPopup->setSpacing(m_nSpacing);
    m_pRow->setMargin(m_nMargin, m_nMargin, m_nMargin, m_nMargin);
    m_pRow->setSpacing(m_nSpacing);
    // Measured after the margins and spacing are set, since both are part of the needed width.
    updateActualWidth();
}

CWidgetList *CAutoExpandToolBar::holder() const
{
    return m_bExpanded ? m_pPopup->list() : m_pRow;
}

void CAutoExpandToolBar::addToolItem(QWidget *pWidget, bool bFlag)
{
    // Both lists are searched, so a second add is refused whether the tools are in the row or in
    // the pop-up.
    if (!pWidget || m_pRow->indexOf(pWidget) >= 0 || m_pPopup->list()->indexOf(pWidget) >= 0)
        return;
    holder()->addFixedWidget(pWidget, WidgetListAnchor_Center, bFlag);
    updateActualWidth();
}

void CAutoExpandToolBar::addSeperator()
{
    auto *pSeparator = new CImageWidget(0, QStringLiteral("img_toolbar_seperator"), m_pRow);
    pSeparator->setFixedHeight(kSeparatorHeight);
    pSeparator->setVisible(m_bSeparatorsVisible);
    m_vecSeparators.append(pSeparator);
    // Flag true: a hidden separator keeps its room.
    holder()->addFixedWidget(pSeparator, WidgetListAnchor_Center, true);
    updateActualWidth();
}

void CAutoExpandToolBar::addFixedSpace(int nLength)
{
    holder()->addFixedSpace(nLength);
    updateActualWidth();
}

int CAutoExpandToolBar::removeToolItem(QWidget *pWidget)
{
    if (!pWidget)
        return -1;
    const int nIndex = holder()->removeWidget(pWidget);
    if (nIndex < 0)
        return nIndex;
    // Hidden at once, because the deferred delete waits for the event loop.
    pWidget->hide();
    pWidget->deleteLater();
    // Neither list may keep the widget until the deferred delete clears its pointer.
    m_vecInvisible.removeAll(pWidget);
    // The cast gives null for a widget that is no CImageWidget; the call then removes nothing but
    // entries already cleared by a delete.
    m_vecSeparators.removeAll(qobject_cast<CImageWidget *>(pWidget));
    prune();
    updateActualWidth();
    return nIndex;
}

void CAutoExpandToolBar::clear()
{
    m_pRow->clear();
    m_pPopup->list()->clear();
    m_vecSeparators.clear();
    m_vecInvisible.clear();
    updateActualWidth();
}

void CAutoExpandToolBar::reset()
{
    // Resets the row even while the tools are in the pop-up.
    m_pRow->reset();
}

int CAutoExpandToolBar::count() const
{
    // Fixed spaces and separators count as items too, so an index here is a position in the list,
    // not the number of a tool.
    return holder()->count();
}

QWidget *CAutoExpandToolBar::getToolItem(int nIndex) const
{
    return holder()->widgetAt(nIndex);
}

void CAutoExpandToolBar::updateItemLength(const QWidget *pWidget)
{
    holder()->updateWidgetLength(pWidget);
    updateActualWidth();
}

void CAutoExpandToolBar::updateItemLength()
{
    holder()->updateWidgetLength();
    holder()->reset();
    updateActualWidth();
}

void CAutoExpandToolBar::doOperationInvisibleList(QWidget *pWidget, bool bRemove)
{
    if (!pWidget)
        return;
    prune();
    const bool bHeld = m_vecInvisible.contains(pWidget);
    // Membership is kept single: adding a widget twice leaves one entry. Nothing is shown or
    // hidden here; moveItems() reads the list.
    if (!bRemove && !bHeld)
        m_vecInvisible.append(pWidget);
    else if (bRemove)
        m_vecInvisible.removeAll(pWidget);
}

void CAutoExpandToolBar::setSeperatorVisible(bool bVisible)
{
    m_bSeparatorsVisible = bVisible;
    // The loop below uses the pointers without a check, so entries of deleted separators have to
    // go first.
    prune();
    for (const QPointer<CImageWidget> &pSeparator : m_vecSeparators)
        pSeparator->setVisible(bVisible);
    update();
}

void CAutoExpandToolBar::prune()
{
    // A QPointer turns null when its widget is deleted, so removing the entries equal to a null
    // pointer drops just the dead ones.
    m_vecSeparators.removeAll(QPointer<CImageWidget>());
    m_vecInvisible.removeAll(QPointer<QWidget>());
}

void CAutoExpandToolBar::setBackgroundColor(const char *szColorKey)
{
    // Null becomes an empty key, for which paintEvent() leaves out the fill.
    const QString qsKey = szColorKey ? QLatin1String(szColorKey) : QString();
    if (qsKey == m_qsBackgroundKey)
        return;
    m_qsBackgroundKey = qsKey;
    update();
}

void CAutoExpandToolBar::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void CAutoExpandToolBar::setShowBorder(bool bShow)
{
    if (bShow == m_bShowBorder)
        return;
    m_bShowBorder = bShow;
    update();
}

bool CAutoExpandToolBar::isFolded() const
{
    // Asks for the tip's own hidden flag, so the answer also holds while the bar itself is not on
    // screen.
    return !m_pTip->isHidden();
}

bool CAutoExpandToolBar::isExpanded() const
{
    return m_bExpanded;
}

void CAutoExpandToolBar::updateActualWidth()
{
    m_nActualWidth = holder()->sizeHint().width();
    // An empty list has no margins to show, but the bar keeps them.
    m_nActualWidth = qMax(m_nActualWidth, 2 * m_nMargin);
    updateGeometry();
    fold();
}

void CAutoExpandToolBar::fold()
{
    // A bar 200 wide whose tools need 300 gives the row 180 and puts the tip at x 180. At exactly
    // the needed width nothing is folded.
    if (width() < m_nActualWidth) {
        m_pRow->setGeometry(0, 0, width() - kTipWidth, m_nBarHeight);
        m_pTip->move(width() - kTipWidth, 0);
        m_pTip->show();
        m_pTip->raise();
    } else {
        m_pRow->setGeometry(rect());
        m_pTip->hide();
    }
}

void CAutoExpandToolBar::moveItems(CWidgetList *pFrom, CWidgetList *pTo)
{
    // Each item keeps its flag; spaces keep their length.
    while (pFrom->count() > 0) {
        // Flag and length are read before popWidgetAt() takes the item out. Taking index 0 until
        // the list is empty keeps the order.
        const CWidgetListItem *pItem = pFrom->getItem(0);
        const bool bFlag = pItem->flag();
        const int nSpace = pItem->isSpace() ? pItem->length() : 0;
        QWidget *pWidget = pFrom->popWidgetAt(0);
        if (!pWidget) {
            pTo->addFixedSpace(nSpace);
            continue;
        }
        pTo->addFixedWidget(pWidget, WidgetListAnchor_Center, bFlag);
        bool bSeparator = false;
        for (const QPointer<CImageWidget> &pSeparator : m_vecSeparators)
            bSeparator = bSeparator || pSeparator.data() == pWidget;
        // Visibility is set anew on each move. A tool hidden by its owner but not on the invisible
        // list is therefore shown again here, while one on the list stays hidden.
        if (m_vecInvisible.contains(pWidget))
            pWidget->hide();
        else
            pWidget->setVisible(!bSeparator || m_bSeparatorsVisible);
    }
}

void CAutoExpandToolBar::showExpandToolBar()
{
    if (m_bExpanded || isHidden())
        return;
    prune();
    // From here on holder() is the pop-up's list, so changes made while it is open reach the tools
    // there.
    m_bExpanded = true;
    // Uses the width measured while the tools were still in the row.
    m_pPopup->setFixedSize(m_nActualWidth, m_nBarHeight);
    moveItems(m_pRow, m_pPopup->list());
    const QScreen *pScreen = screen();
    const QRect area = pScreen ? pScreen->availableGeometry() : QRect();
    // The pop-up is a window of its own, so it is placed in global coordinates, starting from the
    // bar's top left corner.
    const QPoint pos = ptInsideRect(mapToGlobal(QPoint(0, 0)), m_pPopup->size(), area);
    m_pPopup->move(pos);
    m_pPopup->show();
}

void CAutoExpandToolBar::hideExpandToolBar()
{
    if (!m_bExpanded)
        return;
    prune();
    // Cleared before updateActualWidth(), which has to measure the refilled row and not the
    // emptied pop-up list.
    m_bExpanded = false;
    moveItems(m_pPopup->list(), m_pRow);
    m_pPopup->hide();
    updateActualWidth();
    m_pRow->reset();
}

QSize CAutoExpandToolBar::sizeHint() const
{
    return QSize(m_nActualWidth, m_nBarHeight);
}

void CAutoExpandToolBar::themeChanged()
{
    update();
}

void CAutoExpandToolBar::scaleChanged()
{
    readSizes();
}

bool CAutoExpandToolBar::event(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LayoutRequest)
        updateActualWidth();
    return CBaseWidget::event(pEvent);
}

void CAutoExpandToolBar::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    QPainter painter(this);
    if (!m_qsBackgroundKey.isEmpty())
        painter.fillRect(rect(), *uiResource()->getColor(m_qsBackgroundKey));
    drawBackground(&painter, rect());
    if (m_bShowBorder && m_borderColor.isValid()) {
        painter.setPen(m_borderColor);
        // The bottom edge falls just outside: only top, left and right show.
        painter.drawRect(0, 0, width() - 1, height());
    }
}

void CAutoExpandToolBar::resizeEvent(QResizeEvent *pEvent)
{
    // The needed width does not depend on the bar's own width, so folding again is enough and
    // nothing is measured.
    Q_UNUSED(pEvent)
    fold();
}

} // namespace Wg
