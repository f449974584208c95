/*
 * Draws a check box from theme pictures, font and colours, and reports its changes as event
 * records. Pictures are cached by loadImages() and reloaded when a key or the theme changes, while
 * colours and sizes are looked up on use. A click runs through nextCheckState(), which holds the
 * record back while Qt toggles the box and delivers it afterwards; a change made by the program
 * goes from onToggled() straight to deliverStateRecords(). Two flags tell the theme's font from
 * one set by a caller, so that notices leave the caller's font in place.
 */
#include "CoreWidgets/CCheckBox.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// A twin picture of a key when the theme has one, else no picture.
CImage twin(const QString &qsKey, const char *szSuffix)
{
    const QString qsTwin = qsKey + QLatin1String(szSuffix);
    return CImage(!qsKey.isEmpty() && uiResource()->hasKey(qsTwin) ? qsTwin : QString());
}

// Room around the box for the focus ring.
const int kRing = 1;

} // namespace

CCheckBox::CCheckBox(int nId, const QString &qsText, QWidget *pParent)
    : CCheckBox(nId, QString(), qsText, pParent)
{
}

CCheckBox::CCheckBox(int nId, const QString &qsName, const QString &qsText, QWidget *pParent)
    : CEventWidgetT<QCheckBox>(pParent)
    , m_nId(nId)
    , m_qsName(qsName)
    , m_qsUncheckedKey(QStringLiteral("img_checkbox_unchecked"))
    , m_qsCheckedKey(QStringLiteral("img_checkbox_checked"))
    , m_qsFontKey(uiResource()->registerCustomFontKey(QStringLiteral("fnt_default_normal"), false))
    , m_qsColorKey(QStringLiteral("clr_checkbox_text"))
{
    setObjectName(qsName.isEmpty() ? QStringLiteral("core_checkbox") : qsName);
    setText(qsText);
    // Makes Qt repaint the box when the mouse enters or leaves it.
    setAttribute(Qt::WA_Hover);
    applyFont();
    loadImages();
    connect(this, &QAbstractButton::toggled, this, &CCheckBox::onToggled);
    resize(sizeHint());
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::setImage(const QString &qsUncheckedKey, const QString &qsCheckedKey)
{
    if (!qsUncheckedKey.isEmpty())
        m_qsUncheckedKey = qsUncheckedKey;
    if (!qsCheckedKey.isEmpty())
        m_qsCheckedKey = qsCheckedKey;
    loadImages();
    updateGeometry();
    update();
}

void CCheckBox::setTextFontKey(const QString &qsKey)
{
    if (qsKey.isEmpty())
        return;
    m_qsFontKey = qsKey;
    applyFont();
}

void CCheckBox::applyFont()
{
    // setFont() sends its FontChange event before it returns, so the flag must be up around the
    // call; otherwise changeEvent() would take the theme's font for a caller's. Clearing
    // m_bCallerFont puts the box back under theme and scale notices.
    m_bApplyingFont = true;
    setFont(*uiResource()->getFont(m_qsFontKey));
    m_bApplyingFont = false;
    m_bCallerFont = false;
    updateGeometry();
    update();
}

void CCheckBox::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::FontChange && !m_bApplyingFont) {
        m_bCallerFont = true;
        updateGeometry();
    }
    CEventWidgetT<QCheckBox>::changeEvent(pEvent);
}

void CCheckBox::setTextColorKey(const QString &qsKey)
{
    if (qsKey.isEmpty())
        return;
    m_qsColorKey = qsKey;
    update();
}

void CCheckBox::loadImages()
{
    // Index 0 is unchecked and 1 checked, as in the image arrays. The twins must be looked up
    // again whenever a key changes, or an old hover picture would be drawn over the new box.
    const QString keys[2] = { m_qsUncheckedKey, m_qsCheckedKey };
    for (int i = 0; i < 2; ++i) {
        m_images[i] = CImage(keys[i]);
        m_hoverImages[i] = twin(keys[i], "_hover");
        m_disabledImages[i] = twin(keys[i], "_d");
    }
}

QSize CCheckBox::indicatorSize() const
{
    // The size follows the picture of the current state; the theme's indicator size serves only
    // when that picture is missing.
    const CImage &image = m_images[isChecked() ? 1 : 0];
    if (!image.isNull())
        return image.size();
    const int n = uiResource()->getSize(QStringLiteral("siz_checkbox_indicator"));
    return QSize(n, n);
}

QRect CCheckBox::indicatorRect() const
{
    const QSize size = indicatorSize();
    return QRect(QPoint(kRing, (height() - size.height()) / 2), size);
}

QSize CCheckBox::sizeHint() const
{
    // The ring's room is added on both sides: a 16 by 16 picture gives 18 by 18. paintEvent()
    // starts the text at the same 18 plus the spacing, so the two sums must stay in step or the
    // text would be cut short at the hinted width.
    const QSize box = indicatorSize() + QSize(2 * kRing, 2 * kRing);
    if (text().isEmpty())
        return box;
    const QFontMetrics metrics(font());
    const QSize textSize(metrics.horizontalAdvance(text()), metrics.height());
    const int nSpacing = uiResource()->getSize(QStringLiteral("siz_checkbox_spacing"));
    return QSize(box.width() + nSpacing + textSize.width(),
                 std::max(box.height(), textSize.height()));
}

QSize CCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

void CCheckBox::setFixFont()
{
    // The key is replaced even when a caller's font is showing, but only by a key the theme knows.
    // The font itself changes only if the box still uses the theme's.
    const QString qsKey = uiResource()->registerCustomFontKey(m_qsFontKey, false);
    if (uiResource()->hasKey(qsKey))
        m_qsFontKey = qsKey;
    if (!m_bCallerFont)
        applyFont();
}

void CCheckBox::themeChanged()
{
    loadImages();
    if (!m_bCallerFont)
        applyFont();
    updateGeometry();
    update();
}

void CCheckBox::scaleChanged()
{
    if (!m_bCallerFont)
        applyFont();
    updateGeometry();
    update();
}

void CCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int nIndex = isChecked() ? 1 : 0;
    const QRect box = indicatorRect();
    const CImage &image = m_images[nIndex];
    if (image.isNull()) {
        // The order of the cases matters: a missing picture comes first, and disabled comes before
        // hover, so a disabled box shows no hover picture even with the mouse over it.
        paintFallbackBox(&painter, box);
    } else if (!isEnabled()) {
        if (!m_disabledImages[nIndex].isNull())
            m_disabledImages[nIndex].draw(&painter, box);
        else
            image.draw(&painter, box, ImageState_Disabled);
    } else if ((m_bHover || isDown()) && !m_hoverImages[nIndex].isNull()) {
        m_hoverImages[nIndex].draw(&painter, box);
    } else {
        image.draw(&painter, box);
    }

    if (hasFocus()) {
        QPen pen(*uiResource()->getColor(QStringLiteral("clr_accent")));
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Half a pixel outwards puts the one-pixel line exactly on the ring of pixels that kRing
        // keeps free around the box.
        painter.drawRoundedRect(QRectF(box).adjusted(-0.5, -0.5, 0.5, 0.5), 2.5, 2.5);
    }

    if (text().isEmpty())
        return;
    const int nLeft
        = box.right() + 1 + kRing + uiResource()->getSize(QStringLiteral("siz_checkbox_spacing"));
    // A widget narrower than the box and spacing gets a text width of 0 instead of a negative one.
    const QRect textRect(nLeft, 0, std::max(0, width() - nLeft), height());
    painter.setFont(font());
    painter.setPen(
        *uiResource()->getColor(isEnabled() ? m_qsColorKey : QStringLiteral("clr_text_disabled")));
    const QString qsShown
        = painter.fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, qsShown);
}

void CCheckBox::paintFallbackBox(QPainter *pPainter, const QRect &rect) const
{
    // A theme without box pictures still gets a readable box.
    const QColor accent = *uiResource()->getColor(QStringLiteral("clr_accent"));
    const QColor text
        = *uiResource()->getColor(isEnabled() ? m_qsColorKey : QStringLiteral("clr_text_disabled"));
    // Half a pixel inwards keeps the whole one-pixel outline inside rect.
    const QRectF r = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    pPainter->setPen(QPen(isChecked() ? accent : text, 1));
    pPainter->setBrush(isChecked() ? accent : QColor(Qt::transparent));
    pPainter->drawRoundedRect(r, 2, 2);
    if (!isChecked())
        return;
    QPainterPath tick;
    // The tick's points are fractions of the box, so it scales along. In a 16-pixel box r is 15
    // wide, and the tick starts 3.3 pixels from its left edge.
    tick.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
    tick.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
    tick.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.3);
    pPainter->setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pPainter->setBrush(Qt::NoBrush);
    pPainter->drawPath(tick);
}

bool CCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void CCheckBox::nextCheckState()
{
    // Only a click reaches here: whatever it changes is the user's doing.
    // Qt still works on the box after its toggled signal (state refresh,
    // accessibility): the records wait until it is done, so a handler may
    // delete the box, and still go before Qt's clicked signal.
    QPointer<CCheckBox> self(this);
    m_bUserChange = true;
    m_bHoldRecords = true;
    // Emits toggled before it returns, which runs onToggled() while the records are held.
    QCheckBox::nextCheckState();
    // Another slot on toggled may have deleted the box, so no member may be touched before this
    // test.
    if (!self)
        return;
    m_bUserChange = false;
    m_bHoldRecords = false;
    // Not every click toggles: a tristate box going from partially checked to checked emits no
    // toggled signal, and then there is nothing to report.
    if (!m_bHeldToggle)
        return;
    m_bHeldToggle = false;
    deliverStateRecords(m_bHeldChecked, true);
}

void CCheckBox::onToggled(bool bChecked)
{
    if (m_bHoldRecords) {
        // Only the last state is kept, so several toggles during one click are reported as one.
        m_bHeldToggle = true;
        m_bHeldChecked = bChecked;
        return;
    }
    // Read once, so changes a handler makes below count as the program's.
    const bool bUser = m_bUserChange;
    m_bUserChange = false;
    deliverStateRecords(bChecked, bUser);
}

void CCheckBox::deliverStateRecords(bool bChecked, bool bUser)
{
    const int nState = bChecked ? 1 : 0;
    // The text is copied up front so that all records of one change carry the same text, even if a
    // handler alters it.
    const QString qsText = text();
    QPointer<CCheckBox> self(this);
    // A handler that set the box again has sent its own records: the rest of
    // these would report a state the box no longer has.
    auto stillCurrent = [&] { return self && isChecked() == bChecked; };
    // A user's change sends 67, 68 and 77, a program's only 68. If a handler of 67 unchecks a box
    // just checked, the nested change sends 68 with state 0, and the test below then drops the
    // outer 68 and 77 with state 1.
    if (bUser)
        deliverEvent(Event_Toggled, m_nId, nState, qsText, this);
    if (!stillCurrent())
        return;
    deliverEvent(Event_StateChanged, m_nId, nState, qsText, this);
    if (!bUser || !stillCurrent())
        return;
    deliverEvent(Event_UserChanged, m_nId, nState, qsText, this);
}

void CCheckBox::focusOutEvent(QFocusEvent *pEvent)
{
    QCheckBox::focusOutEvent(pEvent);
    update();
    // Sent last, once Qt has dealt with the focus change.
    deliverEvent(Event_FocusOut, m_nId, 0, text(), this);
}

void CCheckBox::enterEvent(QEvent *pEvent)
{
    m_bHover = true;
    update();
    QCheckBox::enterEvent(pEvent);
}

void CCheckBox::leaveEvent(QEvent *pEvent)
{
    m_bHover = false;
    update();
    QCheckBox::leaveEvent(pEvent);
}

} // namespace Wg
