#include "ParamTables/CTextButtonCell.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {
// Widest text the label shows before eliding: in practice no cap, the cell's
// own width elides.
const int kTextMaxWidth = 100000;
} // namespace

CTextButtonCell::CTextButtonCell(int nId, QString qsText, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
{
    setObjectName(QStringLiteral("text_button_cell"));
    setMargin(2, 0, 2, 0);
    // The stretch goes first: the text sits right, by its button, as every
    // other value of the table does.
    addStretchSpace(1);

    m_pTextWidget = new CSimpleTextWidget(true, TextId, qsText, this);
    addFixedWidget(m_pTextWidget, WidgetListAnchor_Center);
    addFixedSpace(3);

    m_pButton = new CPushButton(QStringLiteral("tc_img_btn_add_basket"), ButtonId, this);
    addFixedWidget(m_pButton, WidgetListAnchor_Center);
    addFixedSpace(3);

    CUiResource *pRes = uiResource();
    resize(pRes->getSize(QStringLiteral("siz_operation_cell_width")),
           pRes->getSize(QStringLiteral("siz_operation_cell_height")));
    setFocusPolicy(Qt::NoFocus);
}

CTextButtonCell::~CTextButtonCell() = default;

QString CTextButtonCell::getText() const
{
    return m_pTextWidget ? m_pTextWidget->getText() : QString();
}

void CTextButtonCell::setText(const QString &qsText)
{
    if (!m_pTextWidget)
        return;
    m_pTextWidget->setText(qsText, kTextMaxWidth);
    // The text is a fixed item: let the list measure its new length.
    updateWidgetLength(m_pTextWidget);
}

void CTextButtonCell::setColorKey(QString qsKey)
{
    if (m_pTextWidget)
        m_pTextWidget->setColorKey(qsKey);
}

void CTextButtonCell::setFontKey(QString qsKey)
{
    if (!m_pTextWidget)
        return;
    m_pTextWidget->setFontKey(qsKey);
    updateWidgetLength(m_pTextWidget);
}

bool CTextButtonCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                  void *pData)
{
    if (nEventID == CPushButton::Event_Clicked) {
        if (nParam1 == ButtonId)
            emit sigCellClicked(CPushButton::Event_Clicked, ButtonId, this, m_nId);
        return true;
    }
    if (nEventID == CSimpleTextWidget::Event_Clicked) {
        if (nParam1 == TextId)
            emit sigCellClicked(CSimpleTextWidget::Event_Clicked, TextId, this, m_nId);
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CTextButtonCell::paintEvent(QPaintEvent *)
{
    // Read at every paint, so the face follows a theme change.
    QPainter painter(this);
    painter.fillRect(rect(), *uiResource()->getColor(QStringLiteral("clr_lineedit_bg")));
}

} // namespace Wg
