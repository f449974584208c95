#include "Windows/CFloaterToolWindow.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

const char *const kFontKey = "fnt_btn_default";
// Left padding before the label: room for the background's grip when drawn.
const int kPadWithBackground = 14;
const int kPadPlain = 2;
const int kLabelGap = 10;
const int kButtonGap = 5;
const int kLabelLeft = 12;
const int kLabelLeftGrip = 5;

// Counts the floater's handlers on the stack, where it hands control to the
// main window (which may be destroyed meanwhile).
struct BusyGuard
{
    explicit BusyGuard(int *pnDepth)
        : m_pnDepth(pnDepth)
    {
        ++*m_pnDepth;
    }
    ~BusyGuard() { --*m_pnDepth; }
    int *m_pnDepth;
};

} // namespace

CFloaterToolWindow::CFloaterToolWindow(const QString &qsTitle, QWidget *pParent)
    : CBaseWindow(qsTitle, QStringLiteral("OvRoRudeza.png"), pParent,
                  Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint)
    , m_pRestoreButton(new CPushButton(QStringLiteral("img_floater_tool_window_btn_restore"),
                                       Button_Restore, this))
    , m_pExitButton(
          new CPushButton(QStringLiteral("img_floater_tool_window_btn_exit"), Button_Exit, this))
    , m_pBackground(std::make_unique<CJiuGongImage>(
          true, QStringLiteral("img_floater_tool_window_bg"), 10, 38, 1, 18))
    , m_qsLabel(qsTitle)
{
    m_pRestoreButton->setToolTip(tr("还原"));
    m_pExitButton->setToolTip(tr("关闭"));
    resizeLayout();
}

CFloaterToolWindow::~CFloaterToolWindow() = default;

void CFloaterToolWindow::setWidget(QWidget *pWidget)
{
    m_pMainWidget = pWidget;
}

void CFloaterToolWindow::activeCurrWindow()
{
    if (m_pMainWidget) {
        m_qsLabel = m_pMainWidget->windowTitle();
        m_pMainWidget->hide();
    }
    showMinimized();
    setWindowTitle(m_qsLabel);
}

void CFloaterToolWindow::backToMainWindow()
{
    if (QWidget *pMain = m_pMainWidget) {
        pMain->show();
        pMain->raise();
        pMain->activateWindow();
    }
    hide();
}

bool CFloaterToolWindow::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                     void *pData)
{
    const BusyGuard busy(&m_nBusy);
    if (nEventID == CPushButton::Event_Clicked) {
        if (nParam1 == Button_Restore) {
            backToMainWindow();
            return true;
        }
        if (nParam1 == Button_Exit) {
            // A main window that refuses to close keeps both as they are.
            if (!m_pMainWidget || m_pMainWidget->close())
                close();
            return true;
        }
    }
    return CBaseWindow::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CFloaterToolWindow::changeEvent(QEvent *pEvent)
{
    // Restored from the task bar: the main window comes back instead.
    const BusyGuard busy(&m_nBusy);
    const bool bRestored = pEvent->type() == QEvent::WindowStateChange
        && windowState() == Qt::WindowNoState && isVisible();
    CBaseWindow::changeEvent(pEvent);
    if (bRestored)
        backToMainWindow();
}

void CFloaterToolWindow::mousePressEvent(QMouseEvent *pEvent)
{
    CBaseWindow::mousePressEvent(pEvent);
    m_bMoving = true;
    m_pressPoint = pEvent->pos();
    if (mouseGrabber() != this)
        grabMouse();
}

void CFloaterToolWindow::mouseMoveEvent(QMouseEvent *pEvent)
{
    CBaseWindow::mouseMoveEvent(pEvent);
    if (!m_bMoving)
        return;
    if (mouseGrabber() != this)
        grabMouse();
    const QPoint delta = pEvent->pos() - m_pressPoint;
    if (!delta.isNull())
        move(pos() + delta);
}

void CFloaterToolWindow::mouseReleaseEvent(QMouseEvent *pEvent)
{
    CBaseWindow::mouseReleaseEvent(pEvent);
    m_bMoving = false;
    m_pressPoint = QPoint(0, 0);
    if (mouseGrabber() == this)
        releaseMouse();
}

void CFloaterToolWindow::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    const BusyGuard busy(&m_nBusy);
    CBaseWindow::mouseDoubleClickEvent(pEvent);
    m_bMoving = false;
    if (mouseGrabber() == this)
        releaseMouse();
    backToMainWindow();
}

void CFloaterToolWindow::resizeLayout()
{
    int x = m_pBackground ? kPadWithBackground : kPadPlain;
    if (!m_qsLabel.isEmpty())
        x += QFontMetrics(*uiResource()->getFont(QLatin1String(kFontKey)))
                 .horizontalAdvance(m_qsLabel)
            + kLabelGap;
    for (CPushButton *pButton : { m_pRestoreButton, m_pExitButton }) {
        if (pButton)
            x += pButton->width() + kButtonGap;
    }
    m_nStripWidth = qMax(x, int(MinimumStripWidth));
    setFixedSize(m_nStripWidth, m_nStripHeight);
    if (m_pExitButton) {
        m_pExitButton->move(m_nStripWidth - kButtonGap - m_pExitButton->width(),
                            (m_nStripHeight - m_pExitButton->height()) / 2);
    }
    if (m_pRestoreButton) {
        const int nRight = m_pExitButton ? m_pExitButton->x() : m_nStripWidth;
        m_pRestoreButton->move(nRight - m_pRestoreButton->width() - kButtonGap,
                               (m_nStripHeight - m_pRestoreButton->height()) / 2);
    }
}

void CFloaterToolWindow::paintEvent(QPaintEvent *pEvent)
{
    CBaseWindow::paintEvent(pEvent);
    QPainter painter(this);
    painter.fillRect(rect(),
                     *uiResource()->getColor(QStringLiteral("clr_floater_tool_window_background")));
    if (m_pBackground)
        m_pBackground->drawImage(&painter, rect());
    const QFont font = *uiResource()->getFont(QLatin1String(kFontKey));
    painter.setFont(font);
    painter.setPen(*uiResource()->getColor(QStringLiteral("clr_floater_tool_window_text")));
    const int nLabelWidth = QFontMetrics(font).horizontalAdvance(m_qsLabel);
    painter.drawText(
        QRect(kLabelLeft + (m_pBackground ? kLabelLeftGrip : 0), 0, nLabelWidth, m_nStripHeight),
        Qt::AlignCenter, m_qsLabel);
}

} // namespace Wg
