#include "CoreWidgets/CPushButton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CGridImage.h"
#include "UiHelpers/CImage.h"
#include "UiHelpers/CJiuGongImage.h"
#include "UiHelpers/CNStateImage.h"
#include "UiHelpers/CSimpleText.h"

namespace Wg {

namespace {

// Key suffixes of the state twins, indexed by EButtonState.
const char *const kStateSuffix[] = { "", "_hover", "_pressed", "_disabled", "_checked" };

// How strongly a picture without a disabled twin is dimmed.
const qreal kDisabledOpacity = 0.45;

// Sorts first because std::unique drops only neighbouring repeats: 30, 10, 30 becomes 10, 30, 30
// and then 10, 30.
QVector<int> sortedCuts(const QList<int> &list)
{
    QVector<int> vec = list.toVector();
    std::sort(vec.begin(), vec.end());
    vec.erase(std::unique(vec.begin(), vec.end()), vec.end());
    return vec;
}

} // namespace

// --- CButtonColor ------------------------------------------------------------

CButtonColor::CButtonColor(const QString &qsKey)
    : CButtonColor(qsKey, qsKey, qsKey, qsKey)
{
}

CButtonColor::CButtonColor(const QString &qsNormal, const QString &qsHover,
                           const QString &qsPressed, const QString &qsDisabled)
    : m_qsNormal(qsNormal)
    , m_qsHover(qsHover)
    , m_qsPressed(qsPressed)
    , m_qsDisabled(qsDisabled)
{
}

// True only when none of the four keys is set; paintFace() then fills nothing. A set with just a
// hover key is not empty.
bool CButtonColor::isEmpty() const
{
    return m_qsNormal.isEmpty() && m_qsHover.isEmpty() && m_qsPressed.isEmpty()
        && m_qsDisabled.isEmpty();
}

// A state outside 1 to 3 gives the normal key. That includes ButtonState_Checked (4), so callers
// that want the pressed colour for a checked button must map the state before they call.
QString CButtonColor::key(int nState) const
{
    QString qs;
    switch (nState) {
    case 1:
        qs = m_qsHover;
        break;
    case 2:
        qs = m_qsPressed;
        break;
    case 3:
        qs = m_qsDisabled;
        break;
    default:
        break;
    }
    return qs.isEmpty() ? m_qsNormal : qs;
}

// Compares the stored keys, not the colours they lead to: a set with an empty hover key differs
// from one that repeats the normal key there, though key() answers the same for both.
bool CButtonColor::operator==(const CButtonColor &other) const
{
    return m_qsNormal == other.m_qsNormal && m_qsHover == other.m_qsHover
        && m_qsPressed == other.m_qsPressed && m_qsDisabled == other.m_qsDisabled;
}

// --- CPushButton: construction ---------------------------------------------------

CPushButton::CPushButton(const QString &qsImageKey, int nId, QWidget *pParent)
    : CEventWidgetT<QPushButton>(pParent)
    , m_nId(nId)
    , m_eFace(Face_Image)
    , m_qsImageKey(qsImageKey)
{
    init();
}

CPushButton::CPushButton(const QString &qsJiuGongKey, int nId, int nLeft, int nTop, int nRight,
                         int nBottom, QWidget *pParent)
    : CEventWidgetT<QPushButton>(pParent)
    , m_nId(nId)
    , m_eFace(Face_JiuGong)
    , m_qsImageKey(qsJiuGongKey)
    , m_jiuGongInsets(nLeft, nTop, nRight, nBottom)
{
    init();
}

CPushButton::CPushButton(const CButtonColor &color, int nId, QWidget *pParent)
    : CEventWidgetT<QPushButton>(pParent)
    , m_nId(nId)
    , m_eFace(Face_Color)
    , m_buttonColor(color)
{
    init();
}

CPushButton::~CPushButton() = default;

void CPushButton::init()
{
    setObjectName(QStringLiteral("core_pushbutton"));
    setAttribute(Qt::WA_Hover);
    m_textColor
        = CButtonColor(QStringLiteral("clr_btn_text_normal"), QStringLiteral("clr_btn_text_hover"),
                       QStringLiteral("clr_btn_text_pressed"), QStringLiteral("clr_text_disabled"));
    m_qsFontKey = uiResource()->registerCustomFontKey(QStringLiteral("fnt_default_normal"), false);
    connect(this, &QAbstractButton::clicked, this, &CPushButton::onClicked);
    loadFace();
    resizeToHint();
}

// Remembers the size it sets, which applyAutoSize() later compares with the real one to see
// whether the button still sizes itself.
void CPushButton::resizeToHint()
{
    m_autoSize = sizeHint();
    resize(m_autoSize);
}

// --- Face ----------------------------------------------------------------------

void CPushButton::setImage(const QString &qsKey, int nStateCount)
{
    m_eFace = Face_Image;
    m_qsImageKey = qsKey;
    // A count of 0 or less is treated as 1, meaning separate pictures per state and no strip.
    m_nImageStates = std::max(1, nStateCount);
    loadFace();
    applyAutoSize();
    update();
}

void CPushButton::setJiuGongImage(const QString &qsKey)
{
    // Must run before m_eFace changes. Insets are kept only from one nine-grid picture to the
    // next; coming from another face they go back to -1, which takes them from the theme.
    if (m_eFace != Face_JiuGong)
        m_jiuGongInsets = QMargins(-1, -1, -1, -1);
    m_eFace = Face_JiuGong;
    m_qsImageKey = qsKey;
    m_nImageStates = 1;
    loadFace();
    applyAutoSize();
    update();
}

void CPushButton::setJiuGongImage(const QString &qsKey, int nLeft, int nTop, int nRight,
                                  int nBottom)
{
    m_jiuGongInsets = QMargins(nLeft, nTop, nRight, nBottom);
    // Set before the call below, which would otherwise see a different old face and reset the
    // insets just stored.
    m_eFace = Face_JiuGong;
    setJiuGongImage(qsKey);
}

// Uses Face_Grid, so the cut lines apply and the stored insets are ignored. A later
// setJiuGongImage(key) then counts as a change of face and resets those insets.
void CPushButton::setJiuGongImage(const QString &qsKey, const QList<int> &listColumnCuts,
                                  const QList<int> &listRowCuts)
{
    m_eFace = Face_Grid;
    m_qsImageKey = qsKey;
    m_nImageStates = 1;
    m_vecColumnCuts = sortedCuts(listColumnCuts);
    m_vecRowCuts = sortedCuts(listRowCuts);
    loadFace();
    applyAutoSize();
    update();
}

void CPushButton::setButtonColor(const CButtonColor &color)
{
    m_eFace = Face_Color;
    m_buttonColor = color;
    loadFace();
    update();
}

void CPushButton::loadFace()
{
    for (auto &p : m_arrImages)
        p.reset();
    for (auto &p : m_arrGrids)
        p.reset();
    if (m_qsImageKey.isEmpty())
        return;
    switch (m_eFace) {
    case Face_Image:
        if (m_nImageStates > 1) {
            m_arrImages[0] = std::make_unique<CNStateImage>(m_qsImageKey, m_nImageStates);
            return;
        }
        m_arrImages[0] = std::make_unique<CImage>(m_qsImageKey);
        for (int i = 1; i < StateCount; ++i) {
            const QString qsTwin = m_qsImageKey + QLatin1String(kStateSuffix[i]);
            if (uiResource()->hasKey(qsTwin))
                m_arrImages[i] = std::make_unique<CImage>(qsTwin);
        }
        return;
    case Face_JiuGong:
    case Face_Grid:
        for (int i = 0; i < StateCount; ++i) {
            const QString qsKey = m_qsImageKey + QLatin1String(kStateSuffix[i]);
            if (i > 0 && !uiResource()->hasKey(qsKey))
                continue;
            if (m_eFace == Face_JiuGong)
                m_arrGrids[i] = std::make_unique<CJiuGongImage>(
                    true, qsKey, m_jiuGongInsets.left(), m_jiuGongInsets.top(),
                    m_jiuGongInsets.right(), m_jiuGongInsets.bottom());
            else
                m_arrGrids[i]
                    = std::make_unique<CGridImage>(true, qsKey, m_vecColumnCuts, m_vecRowCuts);
        }
        return;
    case Face_None:
    case Face_Color:
        return;
    }
}

namespace {

// The state whose picture stands in for a missing one.
int fallbackState(int nState)
{
    // Each step leads towards normal, so the loops that call this end: checked (4), pressed (2),
    // hover (1), normal (0). Disabled goes straight to normal, so a disabled button never borrows
    // a hover or pressed picture.
    switch (nState) {
    case CPushButton::ButtonState_Checked:
        return CPushButton::ButtonState_Pressed;
    case CPushButton::ButtonState_Pressed:
        return CPushButton::ButtonState_Hover;
    default:
        return CPushButton::ButtonState_Normal;
    }
}

} // namespace

// Returns null when no picture is loaded. The result stays owned by the button and lasts until the
// next loadFace(), so it must not be kept.
const CImage *CPushButton::stateImage(EButtonState eState, int *pnFrame) const
{
    *pnFrame = 0;
    if (!m_arrImages[0])
        return nullptr;
    if (m_nImageStates > 1) {
        // One strip: the picture picks or dims the frame itself.
        *pnFrame = eState;
        // A strip of up to 4 frames has no frame 4 for checked, so the pressed frame 2 is asked
        // for; with 5 frames the checked one is used.
        if (eState == ButtonState_Checked && m_nImageStates <= ButtonState_Checked)
            *pnFrame = ButtonState_Pressed;
        return m_arrImages[0].get();
    }
    int nState = eState;
    while (nState != ButtonState_Normal && !m_arrImages[nState])
        nState = fallbackState(nState);
    return m_arrImages[nState].get();
}

// Same search as stateImage(), but a grid has no strip form, so the frame stays 0. The result is
// null when even the normal grid is missing, which paintFace() checks.
const CGridImage *CPushButton::stateGrid(EButtonState eState, int *pnFrame) const
{
    *pnFrame = 0;
    int nState = eState;
    while (nState != ButtonState_Normal && !m_arrGrids[nState])
        nState = fallbackState(nState);
    return m_arrGrids[nState].get();
}

// --- Text ----------------------------------------------------------------------

void CPushButton::setText(const QString &qsText)
{
    QPushButton::setText(qsText);
    applyAutoSize();
}

void CPushButton::setTextColorKey(const QString &qsNormal, const QString &qsHover,
                                  const QString &qsPressed, const QString &qsDisabled)
{
    setTextColorKey(CButtonColor(qsNormal, qsHover, qsPressed, qsDisabled));
}

// Without a normal key the whole set is refused and the old colours stay, because the normal key
// is what the other states fall back to.
void CPushButton::setTextColorKey(const CButtonColor &keys)
{
    if (keys.m_qsNormal.isEmpty())
        return;
    m_textColor = keys;
    update();
}

QString CPushButton::textColorFor(EButtonState eState) const
{
    // Tested before key(), which would otherwise answer an empty disabled key with the normal
    // colour and make a disabled button look enabled.
    if (eState == ButtonState_Disabled && m_textColor.m_qsDisabled.isEmpty())
        return QStringLiteral("clr_text_disabled");
    // Checked has no key of its own and shares the pressed one.
    return m_textColor.key(eState == ButtonState_Checked ? ButtonState_Pressed : eState);
}

// An empty key is ignored, so there is always a font to measure and draw with.
void CPushButton::setTextFontKey(const QString &qsKey)
{
    if (qsKey.isEmpty())
        return;
    m_qsFontKey = qsKey;
    applyAutoSize();
    update();
}

void CPushButton::setTextMargin(int nLeft, int nTop, int nRight, int nBottom)
{
    m_textMargins = QMargins(nLeft, nTop, nRight, nBottom);
    applyAutoSize();
    update();
}

void CPushButton::setTextAlignment(Qt::Alignment align)
{
    m_textAlign = align;
    update();
}

void CPushButton::setHorizontalText(bool bHorizontal)
{
    m_bHorizontalText = bHorizontal;
    applyAutoSize();
    update();
}

QString CPushButton::displayText() const
{
    if (m_bHorizontalText)
        return text();
    QStringList listChars;
    // Splits by code point and not by QChar, so a character stored as a surrogate pair stays
    // whole. "AB" becomes "A", a line break, "B".
    for (uint ch : text().toUcs4())
        listChars << QString::fromUcs4(&ch, 1);
    return listChars.join(QLatin1Char('\n'));
}

// Measures the text as it will be drawn, stacked or in one line. Empty text gives an invalid size,
// which the callers test for before adding padding.
QSize CPushButton::textExtent() const
{
    if (text().isEmpty())
        return QSize();
    return CSimpleText::getSize(displayText(), m_qsFontKey);
}

// --- Behaviour -------------------------------------------------------------------

void CPushButton::setPopupMenu(QMenu *pMenu)
{
    m_pPopupMenu = pMenu;
    update();
}

void CPushButton::setButtonDownStyle(int nStyle)
{
    // Out-of-range styles go to the nearest one: -1 becomes a plain push button, 5 a latch.
    m_nDownStyle = std::clamp(nStyle, int(DownStyle_Push), int(DownStyle_Latch));
    setCheckable(m_nDownStyle != DownStyle_Push);
    update();
}

// Qt calls this for each click on the button. For a latch it can only set the check, so a second
// click changes nothing but still reports a click with checked state 1.
void CPushButton::nextCheckState()
{
    if (m_nDownStyle == DownStyle_Latch) {
        if (!isChecked())
            setChecked(true);
        return;
    }
    QPushButton::nextCheckState();
}

// The order of the tests is the priority: disabled wins over pressed, pressed over checked, and
// checked over hover. A checked button under the cursor therefore keeps its checked look.
CPushButton::EButtonState CPushButton::buttonState() const
{
    if (!isEnabled())
        return ButtonState_Disabled;
    if (isDown())
        return ButtonState_Pressed;
    if (isCheckable() && isChecked())
        return ButtonState_Checked;
    if (m_bHover)
        return ButtonState_Hover;
    return ButtonState_Normal;
}

// --- Geometry --------------------------------------------------------------------

QSize CPushButton::faceSize() const
{
    if (m_eFace == Face_Image && m_arrImages[0] && !m_arrImages[0]->isNull())
        return m_arrImages[0]->size();
    return QSize();
}

int CPushButton::getMinWidth() const
{
    const QSize text = textExtent();
    int nWidth = m_textMargins.left() + m_textMargins.right();
    if (text.isValid() && !text.isEmpty())
        nWidth
            += text.width() + 2 * uiResource()->getSize(QStringLiteral("siz_push_button_padding"));
    else
        nWidth = std::max(nWidth, faceSize().width());
    if (!icon().isNull())
        nWidth += iconSize().width() + 4;
    if (m_arrGrids[0])
        nWidth = std::max(nWidth, m_arrGrids[0]->minimumSize().width());
    return nWidth;
}

QSize CPushButton::sizeHint() const
{
    const QSize face = faceSize();
    const QSize text = textExtent();
    int nHeight = face.isValid() ? face.height() : 0;
    if (text.isValid() && !text.isEmpty())
        nHeight = std::max(nHeight, text.height() + m_textMargins.top() + m_textMargins.bottom());
    if (m_eFace != Face_Image || (!face.isValid() && text.isValid() && !text.isEmpty()))
        nHeight
            = std::max(nHeight, uiResource()->getSize(QStringLiteral("siz_push_button_height")));
    return QSize(std::max(getMinWidth(), face.isValid() ? face.width() : 0), nHeight);
}

// Can be narrower than sizeHint(): with text needing 60 and a picture 100 wide the hint is 100 but
// a layout may shrink the button to 60.
QSize CPushButton::minimumSizeHint() const
{
    return QSize(getMinWidth(), sizeHint().height());
}

// Tells the layout that the hint changed, then resizes only if the button still has the size it
// last gave itself. A button that set itself to 80 x 24 follows its new hint; one stretched to 120
// x 24 by a layout keeps that size.
void CPushButton::applyAutoSize()
{
    updateGeometry();
    if (size() == m_autoSize)
        resizeToHint();
}

// The whole rectangle takes clicks, including transparent parts of a picture.
bool CPushButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// --- Theme ---------------------------------------------------------------------

void CPushButton::setFixFont()
{
    if (m_bFontScale) {
        const QString qsKey = uiResource()->registerCustomFontKey(m_qsFontKey, false);
        if (uiResource()->hasKey(qsKey))
            m_qsFontKey = qsKey;
    }
    applyAutoSize();
    update();
}

void CPushButton::themeChanged()
{
    // The new theme may have other state twins.
    loadFace();
    applyAutoSize();
    update();
}

// Keeps the loaded pictures and only measures and paints again, unlike themeChanged(), where the
// set of twins may differ.
void CPushButton::scaleChanged()
{
    applyAutoSize();
    update();
}

// --- Painting --------------------------------------------------------------------

void CPushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintFace(&painter);
    paintText(&painter);

    if (m_pPopupMenu) {
        // A small chevron in the right text margin marks the drop-down.
        const int nArea = std::max(12, m_textMargins.right());
        const QPointF c(width() - nArea / 2.0, height() / 2.0 + 0.5);
        QPainterPath path;
        path.moveTo(c + QPointF(-3.5, -2));
        path.lineTo(c + QPointF(0, 1.5));
        path.lineTo(c + QPointF(3.5, -2));
        painter.setPen(QPen(*uiResource()->getColor(textColorFor(buttonState())), 1.3,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

    if (hasFocus() && m_bKeyboardFocus) {
        painter.setPen(QPen(*uiResource()->getColor(QStringLiteral("clr_accent")), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void CPushButton::showEvent(QShowEvent *pEvent)
{
    // Text set through a QAbstractButton pointer bypasses setText above.
    applyAutoSize();
    CEventWidgetT<QPushButton>::showEvent(pEvent);
}

void CPushButton::hideEvent(QHideEvent *pEvent)
{
    CEventWidgetT<QPushButton>::hideEvent(pEvent);
    abandonPress();
}

void CPushButton::changeEvent(QEvent *pEvent)
{
    CEventWidgetT<QPushButton>::changeEvent(pEvent);
    // EnabledChange also arrives when the button is enabled again; only the change to disabled
    // ends a press.
    if (pEvent->type() == QEvent::EnabledChange && !isEnabled())
        abandonPress();
}

// Does nothing unless a press is open. The flags are cleared before the record goes out, so a
// handler that hides or disables the button again cannot cause a second one, and a mouse release
// that still arrives goes to the base only. Lifting the button keeps that release from counting as
// a click.
void CPushButton::abandonPress()
{
    if (!m_bMousePressed)
        return;
    m_bMousePressed = false;
    m_bDragging = false;
    setDown(false);
    deliverEvent(Event_Released, m_nId, -1, QString(), this);
}

void CPushButton::paintFace(QPainter *pPainter)
{
    const EButtonState eState = buttonState();
    int nFrame = 0;
    switch (m_eFace) {
    case Face_Color: {
        if (m_buttonColor.isEmpty())
            return;
        const int nState = eState == ButtonState_Checked ? ButtonState_Pressed : eState;
        pPainter->fillRect(rect(), *uiResource()->getColor(m_buttonColor.key(nState)));
        return;
    }
    case Face_Image: {
        const CImage *pImage = stateImage(eState, &nFrame);
        if (!pImage || pImage->isNull())
            return;
        const bool bDim = eState == ButtonState_Disabled && m_nImageStates == 1
            && !m_arrImages[ButtonState_Disabled];
        pPainter->save();
        if (bDim)
            pPainter->setOpacity(kDisabledOpacity);
        pImage->draw(pPainter, rect(), nFrame, Qt::AlignCenter);
        pPainter->restore();
        return;
    }
    case Face_JiuGong:
    case Face_Grid: {
        const CGridImage *pGrid = stateGrid(eState, &nFrame);
        if (!pGrid || pGrid->isNull())
            return;
        pPainter->save();
        if (eState == ButtonState_Disabled && !m_arrGrids[ButtonState_Disabled])
            pPainter->setOpacity(kDisabledOpacity);
        pGrid->drawImage(pPainter, rect(), nFrame);
        pPainter->restore();
        return;
    }
    case Face_None:
        return;
    }
}

void CPushButton::paintText(QPainter *pPainter)
{
    QRect textRect = rect().marginsRemoved(m_textMargins);
    if (!icon().isNull()) {
        const QSize size = iconSize();
        const QRect iconRect(textRect.left() + 2,
                             textRect.top() + (textRect.height() - size.height()) / 2, size.width(),
                             size.height());
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        icon().paint(pPainter, iconRect, Qt::AlignCenter, mode);
        // QRect::right() is the last pixel inside, so this leaves a gap of 4: a 16 pixel icon at x
        // = 2 ends at 17 and the text starts at 22.
        textRect.setLeft(iconRect.right() + 5);
    }
    if (text().isEmpty() || textRect.isEmpty())
        return;
    CSimpleText label(displayText(), textColorFor(buttonState()), m_qsFontKey);
    int nFlags = int(m_textAlign);
    // Stacked text must go without this flag, since it makes Qt treat line breaks as spaces and
    // would put the characters back in one row.
    if (m_bHorizontalText)
        nFlags |= Qt::TextSingleLine;
    label.draw(pPainter, textRect, nFlags);
}

// --- Input -----------------------------------------------------------------------

void CPushButton::mousePressEvent(QMouseEvent *pEvent)
{
    // The base runs first, so the button is already down when the press record reaches its
    // receiver.
    QPushButton::mousePressEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_bMousePressed = true;
    m_bDragging = false;
    m_pressGlobalPos = pEvent->globalPos();
    deliverEvent(Event_Pressed, m_nId, pEvent->pos().x(), QString::number(pEvent->pos().y()), this);
}

void CPushButton::mouseMoveEvent(QMouseEvent *pEvent)
{
    QPushButton::mouseMoveEvent(pEvent);
    if (!m_bMousePressed || !(pEvent->buttons() & Qt::LeftButton))
        return;
    // Once set, the drag flag stays until the release, even if the cursor comes back to where it
    // started. With a drag distance of 10, a move of 6 across and 4 down is enough.
    if (!m_bDragging
        && (pEvent->globalPos() - m_pressGlobalPos).manhattanLength()
            >= QApplication::startDragDistance())
        m_bDragging = true;
    deliverEvent(Event_Moved, m_nId, pEvent->pos().x(), QString::number(pEvent->pos().y()), this);
}

// Sends the release record, then the drag end if there was one, and only then lets the base emit
// the click. A release without an open press, for example after abandonPress(), sends no record.
void CPushButton::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !m_bMousePressed) {
        QPushButton::mouseReleaseEvent(pEvent);
        return;
    }
    m_bMousePressed = false;
    const bool bDragged = m_bDragging;
    m_bDragging = false;
    // A receiver may delete the button while handling a record, so the pointer is checked after
    // each delivery before any member is used.
    QPointer<CPushButton> self(this);
    deliverEvent(Event_Released, m_nId, pEvent->pos().x(), QString::number(pEvent->pos().y()),
                 this);
    if (!self)
        return;
    if (bDragged) {
        // A drag is not a click: the base then only lifts the button.
        setDown(false);
        deliverEvent(Event_DragEnd, m_nId, DragEndParam, QString(), this);
        if (!self)
            return;
    }
    QPushButton::mouseReleaseEvent(pEvent);
}

// Reports the click first and opens the menu after it, so the receiver can still fill or replace
// the menu. The guard covers a receiver that deletes the button.
void CPushButton::onClicked(bool bChecked)
{
    QPointer<CPushButton> self(this);
    slotClicked(bChecked);
    if (self)
        showPopupMenu();
}

void CPushButton::slotClicked(bool bChecked)
{
    deliverEvent(Event_Clicked, m_nId, bChecked ? 1 : 0, QString(), this);
}

void CPushButton::showPopupMenu()
{
    if (!m_pPopupMenu)
        return;
    const QSize menuSize = m_pPopupMenu->sizeHint();
    QPoint pos = mapToGlobal(QPoint(0, height()));
    QScreen *pScreen = QGuiApplication::screenAt(pos);
    // screenAt() gives null when the point lies on no screen, as with a button partly below the
    // desktop; the button's own screen is used then.
    if (!pScreen)
        pScreen = screen();
    if (pScreen) {
        const QRect avail = pScreen->availableGeometry();
        const QPoint top = mapToGlobal(QPoint(0, 0));
        // Opens above only if the menu does not fit below and does fit above. On a screen 600
        // high, a button from 560 to 590 with a menu of 200 would reach 790, so the menu starts at
        // 360.
        if (pos.y() + menuSize.height() > avail.bottom() + 1
            && top.y() - menuSize.height() >= avail.top())
            pos.setY(top.y() - menuSize.height());
        // Moves the menu left until its right edge fits: at x = 700, with 800 available and a
        // width of 150, it goes to 650. The outer max lets the left edge win when the menu is
        // wider than the screen.
        pos.setX(std::max(avail.left(), std::min(pos.x(), avail.right() + 1 - menuSize.width())));
    }
    // popup() returns at once and does not wait for a choice, so the click handling ends while the
    // menu is open.
    m_pPopupMenu->popup(pos);
}

void CPushButton::focusInEvent(QFocusEvent *pEvent)
{
    CEventWidgetT<QPushButton>::focusInEvent(pEvent);
    // Set anew each time focus arrives, so focus regained by a click or by activating the window
    // shows no dotted frame.
    m_bKeyboardFocus = pEvent->reason() == Qt::TabFocusReason
        || pEvent->reason() == Qt::BacktabFocusReason
        || pEvent->reason() == Qt::ShortcutFocusReason;
    deliverEvent(Event_Focus, m_nId, 1, QString(), this);
}

void CPushButton::focusOutEvent(QFocusEvent *pEvent)
{
    QPushButton::focusOutEvent(pEvent);
    m_bKeyboardFocus = false;
    deliverEvent(Event_Focus, m_nId, 0, QString(), this);
}

// Hover is tracked here for buttonState(), which only shows it when no stronger state applies.
void CPushButton::enterEvent(QEvent *pEvent)
{
    m_bHover = true;
    update();
    QPushButton::enterEvent(pEvent);
}

void CPushButton::leaveEvent(QEvent *pEvent)
{
    m_bHover = false;
    update();
    QPushButton::leaveEvent(pEvent);
}

} // namespace Wg
