/*
 * Shows a text in a theme font and colour and can act as a click target. Setters store their value
 * and, if it changed, either ask for a new layout and a repaint through textChanged() or, where
 * the size is unaffected, only repaint. Measuring and painting both start from displayText() and
 * look the font up by key each time, so the notices need no cached data refreshed.
 */
#include "CoreWidgets/CSimpleTextWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CSimpleText.h"

namespace Wg {

namespace {

const char *const kDefaultFontKey = "fnt_default_normal";
const char *const kDefaultColorKey = "clr_text_default";
const char *const kDisabledColorKey = "clr_text_disabled";

} // namespace

CSimpleTextWidget::CSimpleTextWidget(const QString &qsText, QWidget *pParent)
    : CSimpleTextWidget(false, -1, qsText, pParent)
{
}

CSimpleTextWidget::CSimpleTextWidget(bool bClickable, int nId, const QString &qsText,
                                     QWidget *pParent)
    : CBaseWidget(QStringLiteral("simple_text_widget"), false, pParent)
    , m_nId(nId)
    , m_qsText(qsText)
    , m_qsFontKey(QLatin1String(kDefaultFontKey))
    , m_qsColorKey(QLatin1String(kDefaultColorKey))
    , m_nFlags(Qt::AlignLeft | Qt::AlignVCenter)
{
    setClickable(bClickable);
}

CSimpleTextWidget::~CSimpleTextWidget() = default;

void CSimpleTextWidget::setClickable(bool bClickable)
{
    m_bClickable = bClickable;
    if (bClickable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CSimpleTextWidget::setText(const QString &qsText)
{
    // Keeps the width limit set earlier, so the new text is elided to it as well.
    setText(qsText, m_nMaxWidth);
}

void CSimpleTextWidget::setText(const QString &qsText, int nMaxWidth)
{
    // Zero means no limit, and negative widths become zero before the comparison, so passing -5 to
    // an unlimited label with the same text changes nothing.
    nMaxWidth = nMaxWidth > 0 ? nMaxWidth : 0;
    if (qsText == m_qsText && nMaxWidth == m_nMaxWidth)
        return;
    m_qsText = qsText;
    m_nMaxWidth = nMaxWidth;
    textChanged();
}

QString CSimpleTextWidget::displayText() const
{
    if (m_nMaxWidth <= 0)
        return m_qsText;
    const QFontMetrics fm(*CSingletonT<CUiResource>::instance()->getFont(m_qsFontKey));
    QStringList lines = m_qsText.split(QLatin1Char('\n'));
    // Each line is elided on its own: with a limit of 100 pixels, a 60 pixel line stays whole
    // while a 140 pixel line below it is cut and ends in an ellipsis.
    for (QString &qsLine : lines)
        qsLine = fm.elidedText(qsLine, Qt::ElideRight, m_nMaxWidth);
    return lines.join(QLatin1Char('\n'));
}

void CSimpleTextWidget::setFontKey(const QString &qsKey)
{
    if (qsKey.isEmpty() || qsKey == m_qsFontKey)
        return;
    m_qsFontKey = qsKey;
    textChanged();
}

void CSimpleTextWidget::setColorKey(const QString &qsKey)
{
    if (qsKey.isEmpty() || qsKey == m_qsColorKey)
        return;
    m_qsColorKey = qsKey;
    update();
}

void CSimpleTextWidget::setFlag(int nFlags)
{
    // Flags without a vertical part are centred vertically, so Qt::AlignLeft alone equals the
    // initial flags and causes no repaint.
    if (!(nFlags & Qt::AlignVertical_Mask))
        nFlags |= Qt::AlignVCenter;
    if (nFlags == m_nFlags)
        return;
    m_nFlags = nFlags;
    update();
}

void CSimpleTextWidget::setTextLineHeight(int nPixels)
{
    nPixels = nPixels > 0 ? nPixels : 0;
    if (nPixels == m_nLineHeight)
        return;
    m_nLineHeight = nPixels;
    textChanged();
}

void CSimpleTextWidget::textChanged()
{
    updateGeometry();
    update();
}

QSize CSimpleTextWidget::sizeHint() const
{
    const QFont &font = *CSingletonT<CUiResource>::instance()->getFont(m_qsFontKey);
    const QMargins m = contentsMargins();
    // Must use the same text, font and line height as paintEvent(), or the label would reserve a
    // different size than it draws.
    return CSimpleText::getSize(displayText(), font, m_nLineHeight)
        + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize CSimpleTextWidget::minimumSizeHint() const
{
    // A label asks for its whole text; elision is for squeezed layouts.
    return sizeHint();
}

void CSimpleTextWidget::paintEvent(QPaintEvent *pEvent)
{
    // The base class paints first, so the text lies on top of whatever it draws.
    CBaseWidget::paintEvent(pEvent);
    if (m_qsText.isEmpty())
        return;
    CSimpleText text(displayText(),
                     isEnabled() ? m_qsColorKey : QString::fromLatin1(kDisabledColorKey),
                     m_qsFontKey);
    text.setLineHeight(m_nLineHeight);
    QPainter painter(this);
    text.draw(&painter, contentsRect(), m_nFlags);
}

void CSimpleTextWidget::mousePressEvent(QMouseEvent *pEvent)
{
    if (!m_bClickable) {
        CBaseWidget::mousePressEvent(pEvent);
        return;
    }
    // Pressing another button while the left one is held clears the flag, so that left release no
    // longer counts as a click.
    m_bPressed = pEvent->button() == Qt::LeftButton;
    pEvent->accept();
}

void CSimpleTextWidget::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (!m_bClickable) {
        CBaseWidget::mouseReleaseEvent(pEvent);
        return;
    }
    pEvent->accept();
    const bool bClick
        = m_bPressed && pEvent->button() == Qt::LeftButton && rect().contains(pEvent->pos());
    // Cleared before the record goes out; nothing of the widget is touched after the delivery, as
    // a handler may delete it.
    m_bPressed = false;
    if (bClick)
        deliverEvent(Event_Clicked, m_nId, 0, QString(), this);
}

void CSimpleTextWidget::changeEvent(QEvent *pEvent)
{
    CBaseWidget::changeEvent(pEvent);
    // paintEvent() picks the colour key by the enabled state, so a change needs a repaint but no
    // new layout.
    if (pEvent->type() == QEvent::EnabledChange)
        update();
}

void CSimpleTextWidget::themeChanged()
{
    // The same font key can now stand for a font of another size, so the label is measured again
    // as well as repainted.
    textChanged();
}

void CSimpleTextWidget::scaleChanged()
{
    textChanged();
}

void CSimpleTextWidget::setFixFont()
{
    textChanged();
}

} // namespace Wg
