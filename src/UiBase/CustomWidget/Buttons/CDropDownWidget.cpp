#include "CustomWidget/Buttons/CDropDownWidget.h"

#include <QPointer>

#include <QPainter>
#include <QPainterPath>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Layout of the boxes: room for the notch, then the margins and the spacing.
const int kTopSpace = 4;
const int kMarginLeft = 11;
const int kMarginV = 1;
const int kSpacing = 10;
// The notch: 16, 12 and 8 px from the right edge.
const int kNotchStart = 16;
const int kNotchTip = 12;
const int kNotchEnd = 8;

} // namespace

CDropDownWidget::CDropDownWidget(bool bFlag, QWidget *pParent)
    : CFloatWidget(bFlag, pParent)
    , m_pList(new CWidgetList(Qt::Vertical, this))
{
    m_pList->addFixedSpace(kTopSpace);
    m_pList->setMargin(kMarginLeft, kMarginV, 0, kMarginV);
    m_pList->setSpacing(kSpacing);
    setContentMargins(QMargins());
    setContentWidget(m_pList);
}

CDropDownWidget::~CDropDownWidget() = default;

void CDropDownWidget::addCheckBox(const QString &qsText, EWidgetAnchor anchor)
{
    const int nIndex = m_listBoxes.size();
    auto *pBox = new CCheckBox(nIndex, QString::number(nIndex), qsText, m_pList);
    if (nIndex == 0)
        pBox->setChecked(true);
    m_listBoxes.append(pBox);
    m_pList->addFixedWidget(pBox, anchor, false);
}

QSize CDropDownWidget::contentSize() const
{
    return m_pList->sizeHint();
}

QList<int> CDropDownWidget::returnChecked() const
{
    QList<int> list;
    for (int i = 0; i < m_listBoxes.size(); ++i) {
        if (m_listBoxes.at(i)->isChecked())
            list << i;
    }
    return list;
}

void CDropDownWidget::setChecked(int nIndex)
{
    if (CCheckBox *pBox = m_listBoxes.value(nIndex))
        pBox->setChecked(true);
}

void CDropDownWidget::setCheckedByText(const QString &qsText)
{
    for (CCheckBox *pBox : m_listBoxes) {
        if (pBox->text() == qsText) {
            pBox->setChecked(true);
            return;
        }
    }
}

void CDropDownWidget::setCheckBoxVisiblByText(const QString &qsText, bool bVisible)
{
    for (CCheckBox *pBox : m_listBoxes) {
        if (pBox->text() != qsText)
            continue;
        m_pList->setWidgetVisible(pBox, bVisible);
        pBox->setChecked(bVisible);
    }
}

void CDropDownWidget::cancelCheck()
{
    for (CCheckBox *pBox : m_listBoxes)
        pBox->setChecked(false);
}

void CDropDownWidget::resetCheckBoxState(int nId)
{
    if (returnChecked().isEmpty())
        setChecked(nId);
}

bool CDropDownWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                  void *pData)
{
    if (nEventID == Event_BoxToggled) {
        resetCheckBoxState(nParam1);
        return true;
    }
    return CFloatWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CDropDownWidget::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const int w = width();
    const int h = height();
    QPainterPath path;
    path.moveTo(0, kNotchHeight);
    path.lineTo(w - kNotchStart, kNotchHeight);
    path.lineTo(w - kNotchTip, 0);
    path.lineTo(w - kNotchEnd, kNotchHeight);
    path.lineTo(w - 1, kNotchHeight);
    path.lineTo(w - 1, h - 1);
    path.lineTo(0, h - 1);
    path.closeSubpath();
    QPainter painter(this);
    painter.fillRect(QRect(0, kNotchHeight, w, h - kNotchHeight),
                     *pRes->getColor(QStringLiteral("clr_drop_down_bg")));
    painter.fillPath(path, *pRes->getColor(QStringLiteral("clr_drop_down_bg")));
    painter.setPen(*pRes->getColor(QStringLiteral("clr_menu_border")));
    painter.drawPath(path);
}

void CDropDownWidget::hideEvent(QHideEvent *pEvent)
{
    CFloatWidget::hideEvent(pEvent);
    if (!m_bReportHidden)
        return;
    // The owner may delete itself, and so this list, from the record; it
    // then defers the list's deletion (see isReportingHidden()).
    QPointer<CDropDownWidget> pSelf(this);
    m_bReportingHidden = true;
    deliverEvent(Event_Hidden, 0, 0, QString(), nullptr);
    if (pSelf)
        m_bReportingHidden = false;
}

} // namespace Wg
