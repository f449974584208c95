#include "CustomWidget/Buttons/CTabRadioControl.h"

#include <QPainter>
#include <QResizeEvent>

#include "CustomWidget/Buttons/ButtonsTheme.h"
#include "CustomWidget/Buttons/CTabRadio.h"
#include "CustomWidget/Buttons/CurrentButton.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

CTabRadioControl::CTabRadioControl(int nListId, int nSpacing, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_elsinor_basetabcontrol"), false, pParent)
    , m_nSpacing(nSpacing)
    , m_nListId(nListId)
{
}

CTabRadioControl::CTabRadioControl(int nListId, const char *szBackgroundKey, int nLeft, int nTop,
                                   int nRight, int nBottom, int nSpacing, QWidget *pParent)
    : CTabRadioControl(nListId, nSpacing, pParent)
{
    if (szBackgroundKey)
        m_pBackground.reset(
            new CJiuGongImage(true, QLatin1String(szBackgroundKey), nLeft, nTop, nRight, nBottom));
}

CTabRadioControl::~CTabRadioControl() = default;

CTabRadio *CTabRadioControl::addRadio(const QString &qsText, int nId, bool bChecked)
{
    auto *pRadio = new CTabRadio(nId, this, bChecked);
    pRadio->setText(qsText);
    if (bChecked)
        CurrentButton::addedChecked(m_vecButtons, m_mapIndex, m_nCurrentId, nId);
    m_vecButtons.append(pRadio);
    m_mapIndex[nId] = m_vecButtons.size() - 1;
    pRadio->setVisible(true);
    resetLayout(size());
    updateGeometry();
    return pRadio;
}

void CTabRadioControl::setButtonCheckedByID(int nId)
{
    for (CTabRadio *pRadio : m_vecButtons) {
        if (pRadio && pRadio->getID() == nId) {
            handleEvent(Event_RadioClicked, nId, 0, QString(), nullptr);
            return;
        }
    }
}

void CTabRadioControl::showAllRadio(bool bShow)
{
    for (CTabRadio *pRadio : m_vecButtons)
        pRadio->setVisible(bShow);
}

QSize CTabRadioControl::sizeHint() const
{
    const int n = m_vecButtons.size();
    const int nHeight = m_vecButtons.isEmpty() ? 0 : m_vecButtons.first()->sizeHint().height();
    if (n == 0)
        return QSize(0, nHeight);
    return QSize(n * ButtonsTheme::size("siz_tab_radio_btn_width_max") + (n - 1) * m_nSpacing,
                 nHeight);
}

bool CTabRadioControl::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   void *pData)
{
    if (nEventID != Event_RadioClicked)
        return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    if (CurrentButton::moveTo(m_vecButtons, m_mapIndex, m_nCurrentId, nParam1)) {
        repaint();
        deliverEvent(Event_CurrentChanged, m_nListId, m_nCurrentId, QString(), nullptr);
    }
    return true;
}

void CTabRadioControl::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    if (!m_pBackground)
        return;
    QPainter painter(this);
    m_pBackground->drawImage(&painter, rect());
}

void CTabRadioControl::resizeEvent(QResizeEvent *pEvent)
{
    resetLayout(pEvent->size());
}

void CTabRadioControl::resetLayout(const QSize &size)
{
    const int n = m_vecButtons.size();
    if (n == 0)
        return;
    int nWidth = (size.width() - (n - 1) * m_nSpacing) / n;
    nWidth = qMax(nWidth, ButtonsTheme::size("siz_tab_radio_btn_width_min"));
    nWidth = qMin(nWidth, ButtonsTheme::size("siz_tab_radio_btn_width_max"));
    int nX = 0;
    for (CTabRadio *pRadio : m_vecButtons) {
        if (!pRadio)
            continue;
        pRadio->setGeometry(nX, 0, nWidth, size.height());
        nX += nWidth + m_nSpacing;
    }
}

} // namespace Wg
