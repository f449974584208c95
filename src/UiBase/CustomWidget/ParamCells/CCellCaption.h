#pragma once

// A caption of a cell (its name) drawn by the cell itself in a placeholder of
// its widget list, looking exactly as a CSimpleTextWidget there would, so that
// a form of thousands of cells does not pay a widget per caption. The label
// widget is made only when someone asks for it (widget()), in the caption's
// place; from then on the caption is that widget.
// Text, font key ("fnt_default_normal"), colour key ("clr_text_default",
// "clr_text_disabled" while the cell is disabled) and line height are those
// of CSimpleTextWidget; the caption's size is its text's extent.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include "CoreWidgets/CSimpleTextWidget.h"

class QPaintEvent;

namespace Wg {

class CWidgetList;
class CWidgetListItem;

class CCellCaption
{
public:
    CCellCaption() = default;
    CCellCaption(const CCellCaption &) = delete;
    CCellCaption &operator=(const CCellCaption &) = delete;

    // Appends the caption to pList as a fixed item with the anchor.
    void addTo(CWidgetList *pList, const QString &qsText, int nAnchor);
    // Takes the caption out of its list for good; a label widget made for it
    // is hidden and deleted later. Its former index, or -1.
    int remove();
    bool isShown() const { return m_pList && (m_pItem || m_pLabel); }

    QString text() const { return m_qsText; }
    void setText(const QString &qsText);
    QString fontKey() const { return m_qsFontKey; }
    void setFontKey(const QString &qsKey);
    void setColorKey(const QString &qsKey);
    // Height of one text line in pixels; 0 uses the font's own.
    void setLineHeight(int nPixels);
    // The font key becomes its fixed-size twin (fixed fonts on).
    void followFixedFont();
    // Measures the text again (scale, theme or font changed).
    void updateSize();

    // Where the caption shows, in the list's coordinates; null when removed.
    QRect rect() const;
    // Draws a caption the list paints itself; call from the list's
    // paintEvent. A paint that misses the caption (the list under a child
    // that repaints) opens no painter.
    void paint(QPaintEvent *pEvent) const;
    // The caption as a label widget, made on the first call; null once removed.
    CSimpleTextWidget *widget();
    // The label widget if one was made, else null.
    CSimpleTextWidget *madeWidget() const { return m_pLabel; }

private:
    int placeholderIndex() const;
    QSize textSize() const;
    void repaint() const;

    CWidgetList *m_pList = nullptr;
    // The list's placeholder while the caption is painted (identity only).
    const CWidgetListItem *m_pItem = nullptr;
    QPointer<CSimpleTextWidget> m_pLabel;
    QString m_qsText;
    QString m_qsFontKey;
    QString m_qsColorKey;
    int m_nLineHeight = 0;
    int m_nAnchor = 0;
};

} // namespace Wg
