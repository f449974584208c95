#include "CustomWidget/Buttons/CExpandTool.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CWidgetList.h"
#include "CustomWidget/Buttons/CAutoExpandToolBar.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CExpandTool::CExpandTool(CAutoExpandToolBar *pBar)
    : CBaseWidget(QStringLiteral("lyda_aldenvoss_expandtool"), true, pBar)
    , m_pList(new CWidgetList(Qt::Horizontal, this))
    , m_pBar(pBar)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

CExpandTool::~CExpandTool() = default;

void CExpandTool::addToolItem(QWidget *pWidget, bool bFlag)
{
    m_pList->addFixedWidget(pWidget, WidgetListAnchor_Center, bFlag);
}

int CExpandTool::count() const
{
    return m_pList->count();
}

QVector<QWidget *> CExpandTool::popAll()
{
    return m_pList->popAll();
}

QWidget *CExpandTool::popItemAt(int nIndex)
{
    return m_pList->popWidgetAt(nIndex);
}

void CExpandTool::setMargin(int nMargin)
{
    m_nMargin = nMargin;
    m_pList->setMargin(nMargin, nMargin, nMargin, nMargin);
    m_pList->setSpacing(nMargin);
}

void CExpandTool::setSpacing(int nSpacing)
{
    m_pList->setSpacing(nSpacing);
}

void CExpandTool::leaveEvent(QEvent *pEvent)
{
    CBaseWidget::leaveEvent(pEvent);
    if (m_pBar)
        m_pBar->hideExpandToolBar();
}

void CExpandTool::hideEvent(QHideEvent *pEvent)
{
    CBaseWidget::hideEvent(pEvent);
    if (m_pBar)
        m_pBar->hideExpandToolBar();
}

void CExpandTool::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    QPainter painter(this);
    painter.fillRect(
        rect(),
        *CSingletonT<CUiResource>::instance()->getColor(QStringLiteral("clr_global_panel_bg")));
}

void CExpandTool::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    m_pList->setGeometry(rect());
}

} // namespace Wg
