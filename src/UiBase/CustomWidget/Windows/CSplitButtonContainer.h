#pragma once

// Two caller widgets side by side (or one above the other) with a splitter bar
// between them. One pane has a fixed length that the user changes by dragging
// the bar; the bar's arrow buttons collapse either pane and bring it back.
// Records 251-253 come from the bar (CWidgetSplitter) and are consumed here.

#include <QPointer>
#include <QSize>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"
#include "Windows/CWidgetSplitter.h"

namespace Wg {

class CSplitButtonContainer : public CBaseWidget
{
    Q_OBJECT
public:
    // nButtonFlags: which bar buttons exist (ESplitterButtonFlag bits);
    // nSpare is kept for callers and read by nothing.
    CSplitButtonContainer(tagWidgetSplitterType eType, tagSplitButtonStyle eStyle, int nButtonFlags,
                          int nSpare, QWidget *pParent = nullptr);
    ~CSplitButtonContainer() override;

    // The panes, the side whose length is fixed and that length. Both become
    // children of the container; the next layout places them.
    void addChildWidget(QWidget *pFirst, QWidget *pSecond, bool bFirstFixed, int nLength);
    QWidget *firstWidget() const { return m_pFirstWidget; }
    QWidget *secondWidget() const { return m_pSecondWidget; }
    bool isFirstFixed() const { return m_bFirstFixed; }

    void setFixedLength(int nLength);
    int getFixedLength() const { return m_nFixedLength; }

    // Bounds of the fixed length, applied at the next layout or drag; where they
    // cross the minimum wins.
    void setMaxinumLength(bool bBounded, int nMaximum, int nMinimum);

    void openAndClose(bool bFirst, bool bOpen);
    bool isOpen(bool bFirst) const;

    void setDraggable(bool bDraggable);
    bool isDraggable() const { return m_bDraggable; }
    // Negative values act as 0.
    void setExtraMargin(int nMargin);
    int extraMargin() const { return m_nExtraMargin; }
    void setSplitterInfo(int nLineWidth, const QString &qsColorKey);
    void setSplitterVisible(bool bVisible);

    CWidgetSplitter *splitter() const { return m_pSplitter; }
    int spare() const { return m_nSpare; }
    tagWidgetSplitterType type() const { return m_eType; }
    tagSplitButtonStyle style() const { return m_eStyle; }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    virtual void resetLayout(QSize size);

private:
    int boundedLength(int nLength) const;

    int m_nSpare;
    tagWidgetSplitterType m_eType;
    tagSplitButtonStyle m_eStyle;
    bool m_bDraggable = true;
    bool m_bFirstFixed = true;
    int m_nFixedLength = 0;
    bool m_bBounded = false;
    int m_nMaximum = 0;
    int m_nMinimum = 0;
    QPointer<QWidget> m_pFirstWidget;
    QPointer<QWidget> m_pSecondWidget;
    CWidgetSplitter *m_pSplitter;
    int m_nExtraMargin = CWidgetSplitter::DefaultExtraMargin;
    bool m_bSplitterVisible = true;
};

} // namespace Wg
