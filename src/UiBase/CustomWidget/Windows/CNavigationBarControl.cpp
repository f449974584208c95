/*
 * Stacks its buttons from top to bottom and turns a click on one of them into a single request to
 * its owner. Adding a button and resizing the strip both run the same layout.
 */
#include "Windows/CNavigationBarControl.h"

#include <QResizeEvent>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "Windows/CExpandHeaderWidget.h"

namespace Wg {

namespace {

const int kButtonsTop = 10;
const int kButtonsLeft = 6;

} // namespace

CNavigationBarControl::CNavigationBarControl(QWidget *pParent)
    : CBaseWidget(QStringLiteral("navigationBar_control"), false, pParent)
{
}

CNavigationBarControl::~CNavigationBarControl() = default;

void CNavigationBarControl::addButton(const QString &qsImageKey, int nId)
{
    auto *pButton = new CPushButton(qsImageKey, nId, this);
    // Without focus on click, pressing a button leaves the keyboard focus where it was.
    pButton->setFocusPolicy(Qt::NoFocus);
    // Qt does not show a child added to an already visible parent by itself.
    pButton->show();
    m_listButtons.append(pButton);
    resizeLayout(size());
}

bool CNavigationBarControl::handleEvent(int nEventID, int nParam1, int nParam2,
                                        const QString &qsText, void *pData)
{
    if (nEventID == CPushButton::Event_Clicked) {
        // The id of the clicked button is not passed on, so the receiver cannot tell the buttons
        // apart.
        deliverEvent(CExpandHeaderWidget::Event_LockChanged, 0, 1);
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CNavigationBarControl::paintEvent(QPaintEvent *)
{
    paintBackgroud(*CSingletonT<CUiResource>::instance()->getColor(
        QStringLiteral("clr_expand_widget_background")));
}

void CNavigationBarControl::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resizeLayout(pEvent->size());
}

// The size is ignored because positions depend only on the button heights: two buttons of height
// 20 land at y 10 and 30.
void CNavigationBarControl::resizeLayout(QSize)
{
    int y = kButtonsTop;
    for (CPushButton *pButton : qAsConst(m_listButtons)) {
        pButton->move(kButtonsLeft, y);
        y += pButton->height();
    }
}

} // namespace Wg
