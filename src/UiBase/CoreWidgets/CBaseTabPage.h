#pragma once

// One page of a CBaseTabControl: a body that holds one content widget, plus the
// description of its header (title, pictures for the active and inactive
// look, text keys, spaces, custom header buttons) that the control lays out
// and paints in its header row. The page widget itself is the body; it is
// shown only while the page is active.
// Header size: the title's extent plus the header space, plus each custom
// button and a gap of kHeaderButtonGap before it, unless a fixed size is set.
// Active line: a two-pixel line in "clr_tab_active_line" along the header's
// edge away from the body.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/EAlign.h"
#include "CoreWidgets/TabCustomBtnInfo.h"

class QPainter;

namespace Wg {

class CJiuGongImage;
class CPushButton;

class CBaseTabPage : public CBaseWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderButtonGap = 4;
    static constexpr int kActiveLineWidth = 2;

    CBaseTabPage(EAligns tabPosition, QWidget *pParent = nullptr);
    ~CBaseTabPage() override;

    EAligns tabPosition() const { return m_tabPosition; }
    bool headersAtBottom() const { return m_tabPosition.testFlag(Align_Bottom); }

    // Pictures: the body, and the header while active and inactive, with the
    // nine-grid insets (left, top, right, bottom) in source pixels.
    void setBodyImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    void setHeaderActiveImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    void setHeaderInactiveImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    QString bodyImageKey() const { return m_qsBodyKey; }
    QString headerActiveImageKey() const { return m_qsActiveKey; }
    QString headerInactiveImageKey() const { return m_qsInactiveKey; }

    // Padding inside the header around the title.
    void setHeaderSpace(int nLeft, int nTop, int nRight, int nBottom);
    QMargins headerSpace() const { return m_headerSpace; }
    // Space between the body's edge and the content widget.
    void setWidgetSpace(int nLeft, int nTop, int nRight, int nBottom);
    QMargins widgetSpace() const { return m_widgetSpace; }

    void setText(const QString &qsText);
    QString text() const { return m_qsText; }
    // Colour and font keys of the title while active and while inactive.
    void setTextInfo(const QString &qsActiveColor, const QString &qsActiveFont,
                     const QString &qsInactiveColor, const QString &qsInactiveFont);
    QString textColorKey(bool bActive) const
    {
        return bActive ? m_qsActiveColor : m_qsInactiveColor;
    }
    QString textFontKey(bool bActive) const { return bActive ? m_qsActiveFont : m_qsInactiveFont; }
    void setDrawActiveLine(bool bDraw);
    bool drawActiveLine() const { return m_bDrawActiveLine; }

    // The content widget becomes a child of the page; a previous one is given
    // back to the caller (hidden, without parent). Null removes the content.
    void setWidget(QWidget *pWidget);
    QWidget *widget() const { return m_pWidget.data(); }

    // A header button from the description (copied); null is ignored. The
    // button is a child of the page's parent, next to the header, and dies
    // with the page.
    CPushButton *addButton(const TabCustomBtnInfo *pInfo);
    int customButtonCount() const { return m_vecButtons.size(); }
    CPushButton *customButton(int nIndex) const;

    // A width or height of 0 or less follows the title in that direction.
    void setHeaderFixedSize(int nWidth, int nHeight);
    QSize headerFixedSize() const { return m_headerFixed; }
    // The size the header wants (fixed or measured).
    QSize headerSize() const;

    int getID() const { return m_nId; }
    bool isActiveTab() const { return m_bActiveTab; }
    // Whether the page takes part in the control (header shown). A hidden
    // page keeps its place and its content.
    bool isTabVisible() const { return m_bTabVisible; }

    // Where the control placed the header, in the parent's coordinates.
    QRect headerRect() const { return m_headerRect; }
    // Draws the header into its rectangle with the look of its state.
    void paintHeader(QPainter *pPainter) const;

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    // The header's wanted size or look changed: the control lays out again.
    void sigHeaderChanged();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    friend class CBaseTabControl;
    void setID(int nId) { m_nId = nId; }
    void setActiveTab(bool bActive);
    void setTabVisible(bool bVisible);
    void setHeaderRect(const QRect &rect);
    void placeContent();
    void placeButtons();
    void headerChanged();

    EAligns m_tabPosition;
    QString m_qsBodyKey;
    QString m_qsActiveKey;
    QString m_qsInactiveKey;
    // Shared by every page that shows the same picture with the same insets.
    std::shared_ptr<CJiuGongImage> m_pBody;
    std::shared_ptr<CJiuGongImage> m_pActive;
    std::shared_ptr<CJiuGongImage> m_pInactive;
    QMargins m_headerSpace;
    QMargins m_widgetSpace;
    QString m_qsText;
    QString m_qsActiveColor;
    QString m_qsActiveFont;
    QString m_qsInactiveColor;
    QString m_qsInactiveFont;
    bool m_bDrawActiveLine = false;
    QPointer<QWidget> m_pWidget;
    QVector<QPointer<CPushButton>> m_vecButtons;
    QSize m_headerFixed;
    int m_nId = -1;
    bool m_bActiveTab = false;
    bool m_bTabVisible = true;
    QRect m_headerRect;
    // headerSize() as last measured; empty when something it depends on changed.
    mutable QSize m_measuredHeader;
};

} // namespace Wg
