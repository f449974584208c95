#pragma once

// A thin separator: a rectangle filled with one theme colour inside four
// margins, used as a one-pixel line between buttons or panes.
// The colour is read on every paint, so theme switches need no extra work.

#include <QString>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CFrameSplitterLine : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CFrameSplitterLine(const QString &qsColorKey, QWidget *pParent = nullptr);
    ~CFrameSplitterLine() override;

    // Margins left, top, right, bottom between the widget's edge and the line.
    void setMargin(int nLeft, int nTop, int nRight, int nBottom);
    int leftMargin() const { return m_nLeftMargin; }
    int topMargin() const { return m_nTopMargin; }
    int rightMargin() const { return m_nRightMargin; }
    int bottomMargin() const { return m_nBottomMargin; }

    void setColorKey(const QString &qsColorKey);
    QString colorKey() const { return m_qsColorKey; }

    // The filled part of the widget.
    QRect lineRect() const;

    void themeChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int m_nLeftMargin = 0;
    int m_nTopMargin = 0;
    int m_nRightMargin = 0;
    int m_nBottomMargin = 0;
    QString m_qsColorKey;
};

} // namespace Wg
