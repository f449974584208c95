/*
 * Shows a text inside a widget list, first as a placeholder that the list's paint code fills
 * through paint(), later, if widget() is called, as a real label at the same index. addTo() must
 * come first, as it supplies the list, the default keys and the placeholder. While painted, the
 * caption is tracked by m_pItem; once it has a label, by m_pLabel; with neither it counts as
 * removed. Setters store the new value, pass it to a label if there is one, and then resize or
 * repaint.
 */
#include "ParamCells/CCellCaption.h"

#include <QPaintEvent>
#include <QPainter>

#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CSimpleText.h"

namespace Wg {

namespace {

// The keys and text flags a CSimpleTextWidget starts with.
const char *const kFontKey = "fnt_default_normal";
const char *const kColorKey = "clr_text_default";
const char *const kDisabledColorKey = "clr_text_disabled";
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

void CCellCaption::addTo(CWidgetList *pList, const QString &qsText, int nAnchor)
{
    // remove() leaves m_pList set, so this also rejects adding the same caption a second time.
    Q_ASSERT(pList && !m_pList);
    m_pList = pList;
    m_qsText = qsText;
    m_qsFontKey = QLatin1String(kFontKey);
    m_qsColorKey = QLatin1String(kColorKey);
    m_nAnchor = nAnchor;
    // The count before the insert is the index the new last item will have.
    const int nIndex = pList->count();
    pList->insertFixedPlaceholder(nIndex, textSize(), nAnchor);
    m_pItem = pList->getItem(nIndex);
}

int CCellCaption::placeholderIndex() const
{
    if (!m_pList || !m_pItem)
        return -1;
    // The index is searched for each time rather than stored, because items added or removed
    // before the caption shift it.
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->getItem(i) == m_pItem)
            return i;
    return -1;
}

int CCellCaption::remove()
{
    int nIndex = -1;
    // The label leaves the list before it is hidden, and deleteLater() keeps the object alive
    // until control is back in the event loop, so code still running in it can finish.
    if (m_pLabel) {
        nIndex = m_pList->removeWidget(m_pLabel);
        m_pLabel->hide();
        m_pLabel->deleteLater();
        m_pLabel = nullptr;
    } else if ((nIndex = placeholderIndex()) >= 0) {
        // Taken before the pop: rect() finds the place through the item, which is gone afterwards.
        const QRect place = rect();
        m_pList->popWidgetAt(nIndex);
        m_pList->update(place);
    }
    m_pItem = nullptr;
    return nIndex;
}

QSize CCellCaption::textSize() const
{
    return CSimpleText::getSize(m_qsText, *uiResource()->getFont(m_qsFontKey), m_nLineHeight);
}

void CCellCaption::setText(const QString &qsText)
{
    if (qsText == m_qsText)
        return;
    m_qsText = qsText;
    if (m_pLabel)
        m_pLabel->setText(qsText);
    // The whole new text shows, as in a new cell.
    updateSize();
}

void CCellCaption::setFontKey(const QString &qsKey)
{
    // An empty key is ignored, so the caption always keeps the last usable one.
    if (qsKey.isEmpty() || qsKey == m_qsFontKey)
        return;
    m_qsFontKey = qsKey;
    if (m_pLabel)
        m_pLabel->setFontKey(qsKey);
    updateSize();
}

void CCellCaption::setColorKey(const QString &qsKey)
{
    if (qsKey.isEmpty() || qsKey == m_qsColorKey)
        return;
    m_qsColorKey = qsKey;
    // A colour does not change the text's extent, so no new measuring or layout follows.
    if (m_pLabel)
        m_pLabel->setColorKey(qsKey);
    else
        repaint();
}

void CCellCaption::setLineHeight(int nPixels)
{
    // Negative heights count as 0: with 0 already set, passing -3 changes nothing.
    nPixels = qMax(0, nPixels);
    if (nPixels == m_nLineHeight)
        return;
    m_nLineHeight = nPixels;
    if (m_pLabel)
        m_pLabel->setTextLineHeight(nPixels);
    updateSize();
}

void CCellCaption::followFixedFont()
{
    setFontKey(uiResource()->registerCustomFontKey(m_qsFontKey, false));
}

void CCellCaption::updateSize()
{
    if (m_pLabel) {
        // The label must have its new size before the list is told to measure it again.
        m_pLabel->resize(m_pLabel->minimumSizeHint());
        m_pList->updateWidgetLength(m_pLabel);
        return;
    }
    const int nIndex = placeholderIndex();
    if (nIndex < 0)
        return;
    // A new text or colour of the same size moves nothing: repaint it here.
    repaint();
    m_pList->setPlaceholderSize(nIndex, textSize());
}

QRect CCellCaption::rect() const
{
    if (m_pLabel)
        return m_pLabel->geometry();
    const int nIndex = placeholderIndex();
    return nIndex >= 0 ? m_pList->itemGeometry(nIndex) : QRect();
}

void CCellCaption::repaint() const
{
    const QRect place = rect();
    // An empty rectangle also covers a caption never added, so the null list is not touched.
    if (!place.isEmpty())
        m_pList->update(place);
}

void CCellCaption::paint(QPaintEvent *pEvent) const
{
    // A made label draws itself; painting here too would put the text down twice.
    if (m_pLabel || m_qsText.isEmpty())
        return;
    const QRect place = rect();
    if (place.isEmpty() || !pEvent->region().intersects(place))
        return;
    // What the label widget would draw, clipped to where it would be.
    CSimpleText text(m_qsText,
                     m_pList->isEnabled() ? m_qsColorKey : QString::fromLatin1(kDisabledColorKey),
                     m_qsFontKey);
    text.setLineHeight(m_nLineHeight);
    QPainter painter(m_pList);
    // Intersecting keeps any clip the painter already has and stops long text from running into
    // neighbouring items.
    painter.setClipRect(place, Qt::IntersectClip);
    text.draw(&painter, place, kTextFlags);
}

CSimpleTextWidget *CCellCaption::widget()
{
    if (m_pLabel)
        return m_pLabel;
    const int nIndex = placeholderIndex();
    if (nIndex < 0)
        return nullptr;
    // The label gets its fonts, line height and size before it enters the list, so that the list
    // lays it out at its final extent. The list is its Qt parent and owns it.
    auto *pLabel = new CSimpleTextWidget(m_qsText, m_pList);
    pLabel->setFontKey(m_qsFontKey);
    pLabel->setColorKey(m_qsColorKey);
    pLabel->setTextLineHeight(m_nLineHeight);
    pLabel->resize(pLabel->minimumSizeHint());
    // Children made after the list was shown start hidden.
    pLabel->show();
    // Popping first frees the index for the label: with the caption at 2 of 5 items, the pop
    // leaves 4 and the insert at 2 makes 5 again, with the neighbours in their old order.
    m_pList->popWidgetAt(nIndex);
    m_pItem = nullptr;
    m_pLabel = pLabel;
    m_pList->insertFixedWidget(nIndex, pLabel, m_nAnchor);
    return pLabel;
}

} // namespace Wg
