#pragma once

// A piece of themed text: measures and draws a string with a colour key and a
// font key of the theme store. Lines are separated by '\n'. Single-line text
// that does not fit its rectangle is elided with "…" (right by default).

#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QPainter;

namespace Wg {

class CSimpleText
{
public:
    explicit CSimpleText(const QString &qsText = QString(),
                         const QString &qsColorKey = QStringLiteral("clr_text_default"),
                         const QString &qsFontKey = QStringLiteral("fnt_default_normal"));

    void setText(const QString &qsText) { m_qsText = qsText; }
    QString text() const { return m_qsText; }
    void setColorKey(const QString &qsKey) { m_qsColorKey = qsKey; }
    QString colorKey() const { return m_qsColorKey; }
    void setFontKey(const QString &qsKey) { m_qsFontKey = qsKey; }
    QString fontKey() const { return m_qsFontKey; }
    void setElideMode(Qt::TextElideMode mode) { m_elideMode = mode; }
    Qt::TextElideMode elideMode() const { return m_elideMode; }
    // Height of one line in pixels; 0 uses the font's own line spacing.
    void setLineHeight(int nPixels) { m_nLineHeight = nPixels < 0 ? 0 : nPixels; }
    int lineHeight() const { return m_nLineHeight; }

    // Extent of the whole text in its font (and line height).
    QSize size() const;

    // Draws the text into the rectangle with Qt alignment and text flags
    // (Qt::AlignLeft | Qt::TextSingleLine ...). Text wider than the rectangle
    // is elided unless Qt::TextWordWrap is given.
    void draw(QPainter *pPainter, const QRect &rect,
              int nFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine) const;

    // Extent of a text in the theme font of the key: the widest line's
    // advance by the number of lines times the line spacing.
    static QSize getSize(const QString &qsText, const QString &qsFontKey);
    static QSize getSize(const QString &qsText, const QFont &font, int nLineHeight = 0);
    // Advance of one line of text in a font. Short texts are remembered per
    // font: forms measure the same few names and units over and over.
    static int textWidth(const QString &qsLine, const QFont &font);
    // The text shortened with "…" to at most nWidth pixels in the key's font.
    static QString elidedText(const QString &qsText, const QString &qsFontKey, int nWidth,
                              Qt::TextElideMode mode = Qt::ElideRight);

private:
    QString m_qsText;
    QString m_qsColorKey;
    QString m_qsFontKey;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    int m_nLineHeight = 0;
};

} // namespace Wg
