#pragma once

// The overview strip of the time line: a scroll bar (an arrow at each end, a
// track with a slider marking the display region within the overview region)
// and two splitter handles at the display region's edges above the track,
// joined to the slider by a border line. It only computes and reports: drags
// and clicks go to its parent (the time line) as records 166-169, and the
// time line answers through the region setters.
//
// Records delivered to the parent (this class's EEventId):
//   166 param1/param2 = start/end offset in seconds from the overview start,
//       text "0" from the slider, "1" from a splitter;
//   167 param1 -1 = jump to the start, 1 = to the end;
//   168 start auto-scrolling: param1 direction -1/+1, param2 the power of 5;
//   169 stop auto-scrolling; always sent when a drag ends.
// Choices: with an empty or inverted overview region, or any time unset, the
// slider marks the whole track (offsets 0 and 1 of a span of 1) and no drag
// starts; no drag starts either on a track of zero or negative width. A slider
// released at the right end with the overview effect off still ends its drag.
// The track picture always lies between the arrows. With the splitters
// hidden, the border line rises from the slider's edges.
// A dragged button keeps the mouse through the press's own implicit grab, not
// an explicit grab that a lost release could leave behind.

#include <QPointer>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <memory>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CJiuGongImage;
class CPushButton;
class CTimeLineOverviewSpliter;
class CTimeLineSliderButton;

class CTimeLineOverviewWidget : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_SetDispOffsets = 166,
        Event_MovePage = 167,
        Event_StartAutoScroll = 168,
        Event_StopAutoScroll = 169,
    };
    // Ids of the strip's own buttons (param1 of their records).
    enum EButtonId {
        Button_LeftSpliter = 0,
        Button_RightSpliter = 1,
        Button_Slider = 2,
        Button_LeftArrow = 3,
        Button_RightArrow = 4,
    };
    // Text of record 166: who asked.
    static QString sliderText() { return QStringLiteral("0"); }
    static QString spliterText() { return QStringLiteral("1"); }

    explicit CTimeLineOverviewWidget(QWidget *pParent = nullptr);
    ~CTimeLineOverviewWidget() override;

    // Keys in order: left splitter, right splitter, slider (nine-grid), left
    // arrow, right arrow, a key kept for compatibility and not used, track
    // background (nine-grid). Creates the children; later calls do nothing.
    void setTimeLineImage(const QString &qsLeftSpliter, const QString &qsRightSpliter,
                          const QString &qsSlider, const QString &qsLeftArrow,
                          const QString &qsRightArrow, const QString &qsUnused,
                          const QString &qsScrollBarBg);

    void setOverviewStartTime(qint64 nTime);
    void setOverviewEndTime(qint64 nTime);
    void setOverviewRegion(qint64 nStart, qint64 nEnd);
    void setDispStartTime(qint64 nTime);
    void setDispEndTime(qint64 nTime);
    void setDispRegion(qint64 nStart, qint64 nEnd);
    // Both regions with one layout (the time line's live path).
    void setRegions(qint64 nOverviewStart, qint64 nOverviewEnd, qint64 nDispStart, qint64 nDispEnd);
    void setScrollArrowWidth(int nWidth);
    void setScrollBarHeight(int nHeight);

    void setDragBtnMinWidth(int nWidth);
    void setSimpleTimeLine(bool bSimple);
    // Stored only: the next layout or paint uses them.
    void setBorderColorKey(const QString &qsKey);
    void setOverviewEffect(bool bEffect);
    void setOverviewVisible(bool bVisible);

    qint64 overviewStartTime() const { return m_nOverviewStart; }
    qint64 overviewEndTime() const { return m_nOverviewEnd; }
    qint64 dispStartTime() const { return m_nDispStart; }
    qint64 dispEndTime() const { return m_nDispEnd; }
    int scrollArrowWidth() const { return m_nArrowWidth; }
    int scrollBarHeight() const { return m_nScrollBarHeight; }
    int dragBtnMinWidth() const { return m_nMinSliderWidth; }
    QString borderColorKey() const { return m_qsBorderColorKey; }
    bool isOverviewVisible() const { return m_bOverviewVisible; }
    bool isOverviewEffect() const { return m_bOverviewEffect; }
    bool isSimpleTimeLine() const { return m_bSimple; }
    // The display region's width on the track before the minimum applies.
    int sliderSpan() const { return m_nSliderSpan; }
    bool isDragging() const { return m_nDragState == DragState_Dragging; }

    CTimeLineOverviewSpliter *leftSpliter() const { return m_pLeftSpliter; }
    CTimeLineOverviewSpliter *rightSpliter() const { return m_pRightSpliter; }
    CTimeLineSliderButton *slider() const { return m_pSlider; }
    CPushButton *leftArrow() const { return m_pLeftArrow; }
    CPushButton *rightArrow() const { return m_pRightArrow; }

    void themeChanged() override;
    void scaleChanged() override;

protected:
    void updateUi();
    void startDrag(int nX, CPushButton *pButton);
    void dragging(int nX, CPushButton *pButton);
    void endDrag(CPushButton *pButton);

    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    enum EDragState { DragState_Idle = 0, DragState_Dragging = 3 };

    // Display offsets and overview span in seconds, or 0, 1, 1 when the
    // regions cannot be mapped onto the track.
    struct Offsets
    {
        qint64 nStart = 0;
        qint64 nEnd = 1;
        qint64 nSpan = 1;
        bool bValid = false;
    };
    Offsets offsets() const;
    int trackWidth() const;
    // The track x of a time offset (x = A + nearest(T * offset / span)).
    int offsetToX(qint64 nOffset, const Offsets &off) const;
    // The time offset of a track distance (nearest(span * px / T)).
    qint64 pxToOffset(double dPx) const;
    // The x range the slider's left edge may take.
    int sliderMinX() const;
    int sliderMaxX() const;
    bool isStripButton(int nId) const;
    void dragSlider(int nX);
    void autoScrollFor(int nSliderX);
    void releaseSlider();
    void releaseSpliter(CPushButton *pButton);
    // The splitters' sizes, kept: a live tick lays the strip out again.
    void refreshSpliterSizes();
    void resetDrag();
    static int toParam(qint64 nOffset);

    qint64 m_nOverviewStart = -1;
    qint64 m_nOverviewEnd = -1;
    qint64 m_nDispStart = -1;
    qint64 m_nDispEnd = -1;
    int m_nScrollBarHeight = 13;
    int m_nArrowWidth = 13;
    QString m_qsBorderColorKey;
    CTimeLineOverviewSpliter *m_pLeftSpliter = nullptr;
    CTimeLineOverviewSpliter *m_pRightSpliter = nullptr;
    CTimeLineSliderButton *m_pSlider = nullptr;
    CPushButton *m_pLeftArrow = nullptr;
    CPushButton *m_pRightArrow = nullptr;
    std::unique_ptr<CJiuGongImage> m_pScrollBarBg;
    QSize m_leftSpliterSize;
    QSize m_rightSpliterSize;
    int m_nDragState = DragState_Idle;
    int m_nDragAnchorX = -1;
    int m_nSavedX = -1;
    // The button being dragged; a guard, so a button destroyed meanwhile is
    // never released.
    QPointer<CPushButton> m_pDragButton;
    bool m_bOverviewVisible = true;
    int m_nMinSliderWidth = 20;
    int m_nSliderSpan = 0;
    bool m_bOverviewEffect = true;
    bool m_bSimple = false;
    bool m_bDestroying = false;
};

} // namespace Wg
