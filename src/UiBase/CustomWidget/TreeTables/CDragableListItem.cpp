/*
 * Builds one list row from a button base, a check box, a text widget and two pictures, and keeps
 * them placed as the row changes size or scale. Painting goes in layers: the base button, then the
 * row picture over the whole rect, then the handle while the mouse is inside. Hover is a flag set
 * by the enter and leave events and read while painting. The checked state lives in the check box
 * alone; the row keeps no copy of it.
 */
#include "TreeTables/CDragableListItem.h"

#include <QPainter>
#include <QResizeEvent>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CImage.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

const char *const kRowImageKey = "img_table_column_setting_row";
// Insets of the row picture, passed as given.
constexpr int kInsetLeft = 10;
constexpr int kInsetTop = 17;
constexpr int kInsetRight = 1;
constexpr int kInsetBottom = 6;
// The name starts after the check box; it leaves room for the handle.
constexpr int kNameLeft = 55;
constexpr int kNameRightRoom = 40;
// Text flags of the name: left-aligned, centred vertically.
const int kNameFlags = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

CDragableListItem::CDragableListItem(int nId, const QString &qsName, int nWidth, QWidget *pParent)
    : CPushButton(QLatin1String(kRowImageKey), nId, kInsetLeft, kInsetTop, kInsetRight,
                  kInsetBottom, pParent)
    , m_qsName(qsName)
    , m_nWidth(nWidth)
{
    m_pCheckBox = new CCheckBox(0, QString(), this);
    m_pCheckBox->resize(m_pCheckBox->minimumSizeHint());
    // Without focus of its own, the box leaves the keyboard focus where it was when it is clicked.
    m_pCheckBox->setFocusPolicy(Qt::NoFocus);
    m_pBackground.reset(new CJiuGongImage(true, QLatin1String(kRowImageKey), kInsetLeft, kInsetTop,
                                          kInsetRight, kInsetBottom));
    m_pDragImage.reset(new CImage(QStringLiteral("img_table_column_setting_drag")));
    m_pNameWidget = new CSimpleTextWidget(qsName, this);
    m_pNameWidget->themeChanged();
    m_pNameWidget->setFlag(kNameFlags);
    // The row takes the presses: the name only shows.
    m_pNameWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

CDragableListItem::~CDragableListItem() = default;

void CDragableListItem::select(bool bSelected)
{
    if (m_pCheckBox)
        m_pCheckBox->setChecked(bSelected);
}

bool CDragableListItem::selected() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void CDragableListItem::enterEvent(QEvent *pEvent)
{
    // The flag changes nothing on screen by itself; update() queues the repaint that shows or
    // drops the handle.
    m_bHovered = true;
    update();
    CPushButton::enterEvent(pEvent);
}

void CDragableListItem::leaveEvent(QEvent *pEvent)
{
    m_bHovered = false;
    update();
    CPushButton::leaveEvent(pEvent);
}

void CDragableListItem::paintEvent(QPaintEvent *pEvent)
{
    CPushButton::paintEvent(pEvent);
    QPainter painter(this);
    m_pBackground->drawImage(&painter, rect());
    m_pNameWidget->setGeometry(kNameLeft, 0, width() - kNameRightRoom, height());
    if (m_bHovered && !m_pDragImage->isNull()) {
        const QSize size = m_pDragImage->size();
        // Left edge of the handle: a row 300 wide, a margin of 10 and a picture 16 wide give 300 -
        // 10 - 16 = 274.
        const int nX = width()
            - uiResource()->getSize(QStringLiteral("siz_table_column_setting_item_right_margin"))
            - size.width();
        m_pDragImage->draw(&painter, nX, (height() - size.height()) / 2);
    }
}

void CDragableListItem::resizeEvent(QResizeEvent *pEvent)
{
    // The children get their first places from here too: the constructor sizes the box but places
    // nothing.
    CPushButton::resizeEvent(pEvent);
    placeChildren();
}

void CDragableListItem::scaleChanged()
{
    CPushButton::scaleChanged();
    // The box hears of the change after its row.
    scaleChildrenFirst(this);
    // The size hint may differ at the new scale, so the box is resized before placeChildren(),
    // which centres it by its height.
    if (m_pCheckBox)
        m_pCheckBox->resize(m_pCheckBox->minimumSizeHint());
    placeChildren();
}

// Centres the box by its current height: 15 high in a row of 31, it starts at y = (31 - 15) / 2 =
// 8.
void CDragableListItem::placeChildren()
{
    if (m_pCheckBox)
        m_pCheckBox->move(
            uiResource()->getSize(QStringLiteral("siz_table_column_setting_item_left_margin")),
            (height() - m_pCheckBox->height()) / 2);
    m_pNameWidget->setGeometry(kNameLeft, 0, width() - kNameRightRoom, height());
}

bool CDragableListItem::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    // The button records (press to click, and the drag end) of the children
    // are not drags of the row.
    if ((nEventID >= Event_Pressed && nEventID <= Event_Clicked) || nEventID == Event_DragEnd)
        return true;
    return CPushButton::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
