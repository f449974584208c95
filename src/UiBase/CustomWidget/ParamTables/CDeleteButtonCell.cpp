/*
 * Shows a centred delete button in a table cell and turns its click into a signal that carries the
 * cell's id, while other events go on to the base class.
 */
#include "ParamTables/CDeleteButtonCell.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {
// The button's own id inside the cell.
constexpr int kButtonId = 0;
} // namespace

CDeleteButtonCell::CDeleteButtonCell(int nId, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
{
    CUiResource *pTheme = uiResource();
    // The size has to be set before the button is placed, since the centring below uses width()
    // and height().
    resize(pTheme->getSize(QStringLiteral("siz_operation_cell_width")),
           pTheme->getSize(QStringLiteral("siz_operation_cell_height")));
    setMargin(0, 0, 0, 0);
    addFixedSpace(1);
    m_pButton = new CPushButton(QStringLiteral("tc_img_btn_basket_del"), kButtonId, this);
    m_pButton->move((width() - m_pButton->width()) / 2, (height() - m_pButton->height()) / 2);
    addFixedWidget(m_pButton, WidgetListAnchor_Center);
    // Keeps a click or the Tab key from moving the focus to the cell itself.
    setFocusPolicy(Qt::NoFocus);
}

CDeleteButtonCell::~CDeleteButtonCell() = default;

bool CDeleteButtonCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    if (nEventID == CPushButton::Event_Clicked) {
        // Sends the cell's id rather than the button's, which is the same in every cell and could
        // not tell a receiver which one was clicked.
        emit sigBtnClicked(m_nId);
        return true;
    }
    return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CDeleteButtonCell::paintEvent(QPaintEvent *)
{
    // A disabled entry cannot be deleted: its cell shows the disabled colour.
    QPainter painter(this);
    painter.fillRect(
        rect(),
        *uiResource()->getColor(isEnabled() ? QStringLiteral("clr_lineedit_bg")
                                            : QStringLiteral("clr_param_table_delete_disabled")));
}

} // namespace Wg
