/*
 * Keeps one content widget in a vertical layout whose margins leave room for the border and title
 * bar. setContentWidget and takeContentWidget swap the widget, and relayout computes the margins
 * again from the current scale. m_pContent is a QPointer, so it turns null if the content is
 * destroyed elsewhere.
 */
#include "CoreWidgets/CCustomDialog.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CCustomDialog::CCustomDialog(QWidget *pParent, Qt::WindowFlags flags)
    : CBaseDialog(pParent, flags)
    , m_pLayout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("custom_dialog"));
    m_pLayout->setSpacing(0);
    relayout();
}

CCustomDialog::~CCustomDialog() = default;

void CCustomDialog::setContentWidget(QWidget *pWidget)
{
    if (pWidget == m_pContent)
        return;
    if (m_pContent) {
        m_pLayout->removeWidget(m_pContent);
        m_pContent->hide();
    }
    m_pContent = pWidget;
    if (!pWidget)
        return;
    if (pWidget->parentWidget() != this)
        pWidget->setParent(this);
    m_pLayout->addWidget(pWidget);
    pWidget->show();
    // A newly parented child is stacked above its siblings, so the button is raised to keep the
    // content from covering it.
    if (QWidget *pClose = closeButton())
        pClose->raise();
}

QWidget *CCustomDialog::takeContentWidget()
{
    QWidget *pWidget = m_pContent;
    if (!pWidget)
        return nullptr;
    m_pLayout->removeWidget(pWidget);
    m_pContent = nullptr;
    pWidget->hide();
    pWidget->setParent(nullptr);
    return pWidget;
}

void CCustomDialog::setContentMargins(const QMargins &margins)
{
    m_contentMargins = margins;
    relayout();
}

void CCustomDialog::relayout()
{
    CBaseDialog::relayout();
    const double dScale = CSingletonT<CUiResource>::instance()->scale();
    auto s = [dScale](int n) { return qRound(n * dScale); };
    const int b = borderMargin();
    // Only the content margins are scaled here: with scale 1.5, border 1, title bar 30 and margins
    // of 10, left is 16 and top is 46.
    m_pLayout->setContentsMargins(
        b + s(m_contentMargins.left()), b + titleBarHeight() + s(m_contentMargins.top()),
        b + s(m_contentMargins.right()), b + s(m_contentMargins.bottom()));
}

} // namespace Wg
