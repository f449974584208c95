#pragma once

// The row widget of a navigation tree that an owning view builds: a caption,
// optionally indented and preceded by an icon, with the view's expand button
// aligned at the right; the caption's colour and font follow selection, top
// level and expand level. The view decides selection and expansion and emits
// the item's signals; the item lays itself out, restyles itself and draws an
// optional separator line along its bottom.
// Choices: the item paints no background and no icon (the view paints its
// rows and draws the icon in iconRect()); the expand button is handed over
// with setExpandButton() and is not owned; the margins 5, 6 and 20 are pixels
// at 100 % and follow the display scale; focus out clears the focused flag.

#include <QPointer>
#include <QString>

#include <boost/function.hpp>

#include <memory>

#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CImage;
class CNStateImage;
class CSimpleTextWidget;

class CTreeItemWidget : public CBaseWidget
{
    Q_OBJECT
public:
    // Width cap handed to the caption with the text: wide enough for any row.
    static const int CaptionMaxWidth = 100000;

    CTreeItemWidget(int nType, const QString &qsText, QWidget *pParent = nullptr);
    ~CTreeItemWidget() override;

    int getType() const { return m_nType; }
    QString getText() const;
    void setText(const QString &qsText);
    void setFontKey(const QString &qsKey);

    void setSelected(bool bSelected);
    bool isSelected() const { return m_bSelected; }
    void setTopLevel(bool bTopLevel) { m_bTopLevel = bTopLevel; }
    bool isTopLevel() const { return m_bTopLevel; }
    void setIsLineItem(bool bLineItem) { m_bLineItem = bLineItem; }
    bool isLineItem() const { return m_bLineItem; }
    void setExpandLevel(int nLevel, bool bFlag);
    bool isLevel1() const { return m_bLevel1; }
    bool isLevel2() const { return m_bLevel2; }
    bool isFocused() const { return m_bFocused; }

    // The owning view's expand button; the item places it. Not owned.
    void setExpandButton(CPushButton *pButton);
    CPushButton *expandButton() const { return m_pExpandBtn; }
    void setExpandImage(bool bExpanded);
    void setHideBtn(bool bHide);

    // Empty keys change nothing.
    void setIconImage(const QString &qsKey);
    void setImageCircle(const QString &qsKey);
    const CNStateImage *iconImage() const { return m_pIcon.get(); }
    const CImage *circleImage() const { return m_pCircle.get(); }

    void setTextLeftWidth(int nWidth);
    int textLeftWidth() const { return m_nTextLeftWidth; }
    void setGetBarWidthFunc(boost::function<int()> fn);
    void setToolFlag(int nFlag);

    CSimpleTextWidget *caption() const { return m_pCaption; }
    // Where the owning view draws the icon: before the caption, centred
    // vertically; empty without an icon.
    QRect iconRect() const;
    // The row colour key for the current selection; the item paints no
    // background itself.
    QString backgroundColorKey() const;

    void scaleChanged() override;
    void themeChanged() override;
    void setFixFont() override;

signals:
    void sigDoubleClick(int nType, QString qsText);
    void sigClick(int nType, QString qsText, int nFlag);
    void sigExpand(int nType);
    void sigMouseMove(bool bEnter, int nType, QPoint pos);

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;

    void resetLayout(const QSize &size);

private:
    void relayoutLater();

    int m_nType;
    // The text as given; the caption gets only what can show of it.
    QString m_qsText;
    CSimpleTextWidget *m_pCaption = nullptr;
    QPointer<CPushButton> m_pExpandBtn;
    std::unique_ptr<CNStateImage> m_pIcon;
    std::unique_ptr<CImage> m_pCircle;
    bool m_bSelected = false;
    bool m_bLevel1 = false;
    bool m_bLevel2 = false;
    bool m_bFocused = false;
    bool m_bTopLevel = false;
    bool m_bLineItem = false;
    int m_nTextLeftWidth = 0;
    int m_nLeftMargin = 5;
    boost::function<int()> m_fnBarWidth;
};

} // namespace Wg
