#include "CustomWidget/Buttons/CComboPushButton.h"

#include <QActionGroup>
#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CMenu.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CParameterAction.h"

namespace Wg {

CComboPushButton::CComboPushButton(const QString &qsJiuGongKey, int nId, int nLeft, int nTop,
                                   int nRight, int nBottom, QWidget *pParent, bool bFontScale)
    : CPushButton(qsJiuGongKey, nId, nLeft, nTop, nRight, nBottom, pParent)
{
    init(bFontScale);
}

CComboPushButton::CComboPushButton(const QString &qsImageKey, int nId, QWidget *pParent,
                                   bool bFontScale)
    : CPushButton(qsImageKey, nId, pParent)
{
    init(bFontScale);
}

CComboPushButton::~CComboPushButton()
{
    // Actions outlive nothing of ours, but their signals must not reach us now.
    for (CParameterAction *pAction : m_listItems)
        disconnect(pAction, nullptr, this, nullptr);
}

void CComboPushButton::init(bool bFontScale)
{
    m_bFontScale = bFontScale;
    m_arrow.setImage(QStringLiteral("img_combo_arrow"));
    setTextColorKey(CButtonColor(QStringLiteral("clr_btn_s_nonormal_0")));
    createUi();
    setFocusPolicy(Qt::NoFocus);
    setfontScale(m_bFontScale);
}

void CComboPushButton::createUi()
{
    m_pMenu = new CMenu(this);
    m_pActionGroup = new QActionGroup(this);
    m_pActionGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    setPopupMenu(m_pMenu);
    setTextMargin(0, 0, kArrowMargin, 0);
}

void CComboPushButton::addItem(int nId, const QString &qsText, bool bCurrent, bool bSelectable,
                               CMenu *pMenu)
{
    CMenu *pTarget = pMenu ? pMenu : m_pMenu;
    auto *pAction = new CParameterAction(qsText, nId, qsText, this);
    connect(pAction, &CParameterAction::triggered, this, &CComboPushButton::slotTriggered);
    pAction->setCheckable(true);
    m_pActionGroup->addAction(pAction);
    pTarget->addAction(pAction);
    m_listItems.append(pAction);
    m_mapSelectable.insert(pAction, bSelectable);
    ++m_nItemCount;
    if (bCurrent || m_nItemCount == 1)
        makeCurrent(pAction);
    else
        syncCheckMarks();
}

CMenu *CComboPushButton::addGroup(const QString &qsTitle, CMenu *pMenu)
{
    CMenu *pGroup = (pMenu ? pMenu : m_pMenu)->addSubMenu(qsTitle);
    m_listGroups.append(pGroup);
    return pGroup;
}

void CComboPushButton::addSeperator()
{
    m_pMenu->addSeparator();
}

void CComboPushButton::clear()
{
    m_pMenu->clear();
    for (CParameterAction *pAction : m_listItems) {
        disconnect(pAction, nullptr, this, nullptr);
        m_pActionGroup->removeAction(pAction);
        // Later: clear() may run from inside this action's own signal.
        pAction->deleteLater();
    }
    for (const QPointer<CMenu> &pGroup : m_listGroups) {
        if (pGroup)
            pGroup->deleteLater();
    }
    m_listGroups.clear();
    m_listItems.clear();
    m_mapSelectable.clear();
    m_pCurrentAction = nullptr;
    m_nItemCount = 0;
    m_nCurrentId = -1;
    m_qsCurrentText.clear();
}

void CComboPushButton::makeCurrent(CParameterAction *pAction)
{
    m_pCurrentAction = pAction;
    m_nCurrentId = pAction->id();
    m_qsCurrentText = pAction->text();
    setText(m_qsCurrentText);
    syncCheckMarks();
}

void CComboPushButton::syncCheckMarks()
{
    if (m_pCurrentAction) {
        m_pCurrentAction->setChecked(true);
    } else if (QAction *pChecked = m_pActionGroup->checkedAction()) {
        pChecked->setChecked(false);
    }
}

void CComboPushButton::setCurrentItem(int nId)
{
    for (CParameterAction *pAction : m_listItems) {
        if (pAction->id() == nId) {
            makeCurrent(pAction);
            return;
        }
    }
}

void CComboPushButton::setCurrentText(const QString &qsText)
{
    for (CParameterAction *pAction : m_listItems) {
        if (pAction->text() == qsText) {
            makeCurrent(pAction);
            return;
        }
    }
}

void CComboPushButton::setAdjustPopWidth(bool bAdjust)
{
    m_bAdjustPopWidth = bAdjust;
    if (bAdjust)
        m_pMenu->setFixedWidth(width());
}

void CComboPushButton::setChangeIndexCallback(const ChangeCallback &callback)
{
    m_changeCallback = callback;
}

void CComboPushButton::slotTriggered(bool bChecked, int nId, const QString &qsParam)
{
    Q_UNUSED(bChecked)
    Q_UNUSED(qsParam)
    auto *pAction = qobject_cast<CParameterAction *>(sender());
    if (!pAction)
        return;
    const QString qsText = pAction->text();
    if (m_mapSelectable.value(pAction, true))
        makeCurrent(pAction);
    else
        syncCheckMarks(); // the mark stays on the current item
    report(nId, qsText);
}

void CComboPushButton::slotClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    report(m_nCurrentId, m_qsCurrentText);
}

void CComboPushButton::report(int nId, const QString &qsText)
{
    QPointer<CComboPushButton> self(this);
    // Copied: the callback may replace itself.
    const ChangeCallback callback = m_changeCallback;
    deliverEvent(Event_Chosen, nId, getID(), qsText, this);
    if (self && callback)
        callback(nId, qsText);
}

void CComboPushButton::setfontScale(bool bScale)
{
    if (!bScale)
        return;
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    resize(pRes->getSize(QStringLiteral("siz_small_nonormal_button")),
           pRes->getSize(QStringLiteral("siz_combo_pushbutton_height")));
}

void CComboPushButton::scaleChanged()
{
    // The face follows the scale too, then the themed size.
    CPushButton::scaleChanged();
    setfontScale(m_bFontScale);
}

void CComboPushButton::mousePressEvent(QMouseEvent *pEvent)
{
    CPushButton::mousePressEvent(pEvent);
}

void CComboPushButton::resizeEvent(QResizeEvent *pEvent)
{
    CPushButton::resizeEvent(pEvent);
    if (m_bAdjustPopWidth && m_pMenu)
        m_pMenu->setFixedWidth(width());
}

void CComboPushButton::paintEvent(QPaintEvent *)
{
    // Face and text as the base paints them, but the theme's arrow instead of
    // the base's generic drop-down chevron (both together drew two marks).
    // The button takes no focus, so there is no focus frame to draw.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintFace(&painter);
    paintText(&painter);
    // Right-aligned in its own size, clear of the face's edge.
    const int nArrowWidth = m_arrow.width();
    const QRect arrowRect(width() - nArrowWidth - kArrowGap, 0, nArrowWidth, height());
    m_arrow.draw(&painter, arrowRect, isEnabled() ? ImageState_Normal : ImageState_Disabled);
}

} // namespace Wg
