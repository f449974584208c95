#include "Windows/CExpandHeaderWidget.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

const int kTitleLeft = 5;
// The lock button's left edge, counted from the header's right end.
const int kLockFromRight = 30;

} // namespace

CExpandHeaderWidget::CExpandHeaderWidget(const QString &qsTitle, QWidget *pParent)
    : CBaseWidget(QStringLiteral("expand_header_widget"), false, pParent)
    , m_pLockButton(new CPushButton(QStringLiteral("img_expand_lock"), 0, this))
    , m_pTitle(new CSimpleTextWidget(false, 1, qsTitle, this))
{
    m_pTitle->setFontKey(QStringLiteral("fnt_default_normal_fix"));
    m_pTitle->resize(m_pTitle->sizeHint());
    m_pLockButton->setFocusPolicy(Qt::NoFocus);
    updateToolTip();
    setFixedHeight(HeaderHeight);
}

CExpandHeaderWidget::~CExpandHeaderWidget() = default;

void CExpandHeaderWidget::btnClick()
{
    if (m_eStatus == ExpandStatus_Locked) {
        m_pLockButton->setImage(QStringLiteral("img_expand_lock"));
        setStatus(ExpandStatus_Moving);
        deliverEvent(Event_LockChanged, 0, 0);
    } else if (m_eStatus == ExpandStatus_Shown) {
        m_pLockButton->setImage(QStringLiteral("img_expand_lock"));
        setStatus(ExpandStatus_Locked);
        deliverEvent(Event_LockChanged, 0, 1);
    }
}

void CExpandHeaderWidget::setStatus(EExpandWidgetStatus eStatus)
{
    if (m_eStatus == eStatus)
        return;
    m_eStatus = eStatus;
    updateToolTip();
}

void CExpandHeaderWidget::updateToolTip()
{
    m_pLockButton->setToolTip(m_eStatus == ExpandStatus_Locked ? tr("自动隐藏") : tr("锁定面板"));
}

bool CExpandHeaderWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                      void *pData)
{
    if (nEventID == CPushButton::Event_Clicked) {
        btnClick();
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CExpandHeaderWidget::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mouseDoubleClickEvent(pEvent);
    deliverEvent(Event_DoubleClicked, 0, 0);
}

void CExpandHeaderWidget::paintEvent(QPaintEvent *)
{
    paintBackgroud(*CSingletonT<CUiResource>::instance()->getColor(
        QStringLiteral("clr_expand_widget_background")));
}

void CExpandHeaderWidget::layoutChildren()
{
    m_pTitle->resize(
        qMin(m_pTitle->sizeHint().width(), qMax(0, width() - kLockFromRight - kTitleLeft)),
        m_pTitle->sizeHint().height());
    m_pTitle->move(kTitleLeft, (height() - m_pTitle->height()) / 2);
    m_pLockButton->move(width() - kLockFromRight, (height() - m_pLockButton->height()) / 2);
    m_pLockButton->show();
    update();
}

void CExpandHeaderWidget::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    layoutChildren();
}

void CExpandHeaderWidget::scaleChanged()
{
    // The lock button hears of the change after the header: it takes its new
    // size first, so it is placed at that size.
    scaleChildrenFirst(this);
    layoutChildren();
}

void CExpandHeaderWidget::setFixFont()
{
    layoutChildren();
}

} // namespace Wg
