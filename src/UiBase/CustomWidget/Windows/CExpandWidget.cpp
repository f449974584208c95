#include "Windows/CExpandWidget.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "Windows/CExpandHeaderWidget.h"
#include "Windows/CNavigationBarControl.h"

namespace Wg {

namespace {

const int kBarWidth = CNavigationBarControl::BarWidth;

} // namespace

CExpandWidget::CExpandWidget(const QString &qsTitle, QWidget *pParent)
    : CBaseWidget(QStringLiteral("expand_widget"), false, pParent)
    , m_pHeader(new CExpandHeaderWidget(qsTitle, this))
    , m_pTimer(new QTimer(this))
    , m_pNavBar(new CNavigationBarControl(this))
    , m_pRowLayout(new QHBoxLayout(this))
{
    m_pNavBar->addButton(QStringLiteral("img_nav_bar_btn"), 0);
    m_pNavBar->hide();
    // A collapsed panel shows only its bar: the pointer reaches the panel there.
    m_pNavBar->installEventFilter(this);
    m_pRowLayout->setContentsMargins(0, 0, 0, 0);
    m_pRowLayout->setSpacing(0);
    connect(m_pTimer, &QTimer::timeout, this, &CExpandWidget::slotMoveWidget);
}

CExpandWidget::~CExpandWidget()
{
    m_pTimer->stop();
    m_pNavBar->removeEventFilter(this);
    if (m_pHolder)
        m_pHolder->removeEventFilter(this);
}

void CExpandWidget::setCenterWidget(QWidget *pContent)
{
    if (m_pHolder)
        return;
    m_pContent = pContent;
    m_pHolder = new CBaseWidget(QStringLiteral("move_widget"), false, this);
    auto *pColumn = new QVBoxLayout(m_pHolder);
    pColumn->setContentsMargins(0, 0, 0, 0);
    pColumn->setSpacing(0);
    pColumn->addWidget(m_pHeader);
    if (pContent)
        pColumn->addWidget(pContent);
    m_pRowLayout->addWidget(m_pNavBar);
    m_pRowLayout->addWidget(m_pHolder);
    m_pHolder->installEventFilter(this);
}

EExpandWidgetStatus CExpandWidget::status() const
{
    return m_pHeader ? m_pHeader->status() : ExpandStatus_Locked;
}

EExpandWidgetStatus CExpandWidget::getStatus() const
{
    return m_pHeader->status();
}

void CExpandWidget::setHeaderStatus(int nStatus)
{
    if (m_pHeader)
        m_pHeader->setStatus(static_cast<EExpandWidgetStatus>(nStatus));
}

bool CExpandWidget::isSliding() const
{
    return m_pTimer->isActive();
}

void CExpandWidget::setStatus(int nStatus)
{
    m_pRowLayout->removeWidget(m_pNavBar);
    if (m_pHolder)
        m_pRowLayout->removeWidget(m_pHolder);
    if (nStatus == ExpandStatus_Hidden) {
        m_pTimer->stop();
        m_nStep = m_nRemaining = Idle;
        setHeaderStatus(ExpandStatus_Hidden);
        m_pNavBar->setFixedWidth(kBarWidth);
        if (m_pHolder)
            m_pHolder->setGeometry(kBarWidth, 0, width() - kBarWidth, height());
        m_pNavBar->show();
        move(kBarWidth - width(), y());
        m_pNavBar->setGeometry(width() - kBarWidth, 0, kBarWidth, height());
        m_pNavBar->raise();
    } else if (nStatus == ExpandStatus_Locked) {
        m_pTimer->stop();
        m_nStep = m_nRemaining = Idle;
        m_pNavBar->setFixedWidth(kBarWidth);
        setHeaderStatus(ExpandStatus_Locked);
        m_pNavBar->hide();
        if (m_pHolder) {
            m_pHolder->show();
            m_pRowLayout->addWidget(m_pNavBar);
            m_pRowLayout->addWidget(m_pHolder);
        }
    }
}

void CExpandWidget::moveOut()
{
    m_bPointerInside = true;
    startMoveOut();
}

void CExpandWidget::moveIn()
{
    startMoveIn();
}

void CExpandWidget::startMoveOut()
{
    // Over the neighbouring content, not under it.
    raise();
    startMove(SlideInterval, SlideOutStep);
}

void CExpandWidget::startMoveIn()
{
    startMove(SlideInterval, SlideInStep);
}

void CExpandWidget::startMove(int nInterval, int nStep)
{
    setHeaderStatus(ExpandStatus_Moving);
    m_nStep = nStep;
    m_nRemaining = width();
    m_pTimer->start(nInterval);
}

void CExpandWidget::slotMoveWidget()
{
    if (m_nStep == Idle)
        return;
    doMove(m_nStep > 0 ? qMin(m_nStep, m_nRemaining) : qMax(m_nStep, -m_nRemaining));
}

void CExpandWidget::doMove(int nDx)
{
    const int nNewX = x() + nDx;
    move(nNewX, y());
    m_nRemaining -= qAbs(nDx);
    const int nBarWidth = m_pNavBar->width();
    m_pNavBar->setGeometry(qAbs(nNewX), 0, nBarWidth, height());
    m_pNavBar->raise();
    if (m_nRemaining <= nBarWidth) {
        if (nDx > 0) {
            move(0, y());
            m_pNavBar->setGeometry(0, 0, nBarWidth, height());
        } else {
            move(nBarWidth - width(), y());
            m_pNavBar->setGeometry(width() - nBarWidth, 0, nBarWidth, height());
        }
        m_pNavBar->raise();
        setHeaderStatus(m_nStep > 0 ? ExpandStatus_Shown : ExpandStatus_Hidden);
        m_pTimer->stop();
        m_nStep = m_nRemaining = Idle;
    }
    // A slide out that ended after the pointer left goes straight back in.
    if (!m_bPointerInside && nDx > 0 && status() != ExpandStatus_Moving)
        startMoveIn();
}

void CExpandWidget::handleEnterEvent()
{
    const EExpandWidgetStatus eStatus = status();
    if (eStatus == ExpandStatus_Hidden) {
        m_bPointerInside = true;
        startMoveOut();
    } else if (eStatus == ExpandStatus_Moving && m_nStep < 0) {
        m_bPointerInside = true;
        m_nRemaining = width() - m_nRemaining;
        m_nStep = m_nRemaining;
        doMove(m_nStep);
    } else {
        m_bPointerInside = true;
    }
}

bool CExpandWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                void *pData)
{
    if (nEventID == CExpandHeaderWidget::Event_LockChanged) {
        setStatus(nParam2 != 0 ? ExpandStatus_Locked : ExpandStatus_Hidden);
        // Unconsumed: the owner hears of it too.
        return false;
    }
    if (nEventID == CExpandHeaderWidget::Event_DoubleClicked) {
        if (status() != ExpandStatus_Locked) {
            setStatus(ExpandStatus_Locked);
            deliverEvent(CExpandHeaderWidget::Event_LockChanged, 0, 1);
        } else {
            m_pHeader->btnClick();
        }
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

bool CExpandWidget::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pHolder && pEvent->type() == QEvent::Enter) {
        handleEnterEvent();
        return true;
    }
    // The bar keeps its own enter handling (its button's hover).
    if (pWatched == m_pNavBar && pEvent->type() == QEvent::Enter)
        handleEnterEvent();
    return CBaseWidget::eventFilter(pWatched, pEvent);
}

void CExpandWidget::leaveEvent(QEvent *)
{
    const EExpandWidgetStatus eStatus = status();
    if (eStatus == ExpandStatus_Shown) {
        m_bPointerInside = false;
        startMoveIn();
    } else if (eStatus == ExpandStatus_Moving) {
        m_bPointerInside = false;
    }
}

void CExpandWidget::paintEvent(QPaintEvent *)
{
    paintBackgroud(*CSingletonT<CUiResource>::instance()->getColor(
        QStringLiteral("clr_expand_widget_background")));
}

void CExpandWidget::resizeEvent(QResizeEvent *)
{
    if (status() == ExpandStatus_Locked)
        return;
    if (m_pHolder)
        m_pHolder->resize(m_pHolder->width(), height());
    m_pNavBar->resize(m_pNavBar->width(), height());
}

} // namespace Wg
