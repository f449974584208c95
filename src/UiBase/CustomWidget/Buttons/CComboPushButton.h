#pragma once

// A push button that works as a compact combo box: a pop-up menu of items (id
// and text), optionally in sub-menus and separated by lines; the caption is
// the current item's text. Every choice and every click is reported.
// Record 5 (the push button's click record, with the item id in param1):
//   an item chosen: (5, the item's id, the button's own id, the item's text, this);
//   the button clicked: (5, the current id, the button's own id, the current text, this).
// Owners tell it from a plain click by param2 (the button's id) or the data pointer.
// The menu's check marks are exclusive: one mark, on the current item; an item
// that does not become current when chosen leaves the mark where it was.
// A small arrow is drawn in the caption's right margin.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <boost/function.hpp>

#include "CoreWidgets/CPushButton.h"
#include "UiHelpers/CImage.h"

class QAction;
class QActionGroup;

namespace Wg {

class CMenu;
class CParameterAction;

class CComboPushButton : public CPushButton
{
    Q_OBJECT
public:
    enum EEventId { Event_Chosen = 5 };
    static constexpr int kArrowMargin = 12; // right text margin that holds the arrow
    static constexpr int kArrowGap = 5; // between the arrow and the right edge
    using ChangeCallback = boost::function<void(int, QString)>;

    CComboPushButton(const QString &qsJiuGongKey, int nId, int nLeft, int nTop, int nRight,
                     int nBottom, QWidget *pParent = nullptr, bool bFontScale = true);
    CComboPushButton(const QString &qsImageKey, int nId, QWidget *pParent = nullptr,
                     bool bFontScale = true);
    ~CComboPushButton() override;

    // pMenu null: the button's own menu. The first item since the last clear()
    // becomes current, and so does one added with bCurrent.
    void addItem(int nId, const QString &qsText, bool bCurrent = false, bool bSelectable = true,
                 CMenu *pMenu = nullptr);
    CMenu *addGroup(const QString &qsTitle, CMenu *pMenu = nullptr);
    void addSeperator();
    // Empties the menu; the caption keeps its text.
    void clear();

    // The current item's id (not a position); -1 when none.
    int currentIndex() const { return m_nCurrentId; }
    QString currentText() const { return m_qsCurrentText; }
    int itemCount() const { return m_nItemCount; }
    // No record, no callback; nothing for an unknown id or text.
    void setCurrentItem(int nId);
    void setCurrentText(const QString &qsText);
    void setRootText(const QString &qsText) { m_qsRootText = qsText; }
    QString rootText() const { return m_qsRootText; }
    void setAdjustPopWidth(bool bAdjust);
    void setChangeIndexCallback(const ChangeCallback &callback);
    CMenu *menu() const { return m_pMenu; }
    // The item actions, in the order added.
    QList<CParameterAction *> items() const { return m_listItems; }

    void scaleChanged() override;

protected slots:
    void slotTriggered(bool bChecked, int nId, const QString &qsParam);
    void slotClicked(bool bChecked) override;

protected:
    void createUi();
    void setfontScale(bool bScale);
    void mousePressEvent(QMouseEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void init(bool bFontScale);
    void makeCurrent(CParameterAction *pAction);
    void syncCheckMarks();
    void report(int nId, const QString &qsText);

    CMenu *m_pMenu = nullptr;
    QActionGroup *m_pActionGroup = nullptr;
    int m_nItemCount = 0;
    int m_nCurrentId = -1;
    QString m_qsCurrentText;
    QString m_qsRootText;
    QList<CParameterAction *> m_listItems;
    QHash<const QAction *, bool> m_mapSelectable;
    QList<QPointer<CMenu>> m_listGroups;
    QPointer<CParameterAction> m_pCurrentAction;
    ChangeCallback m_changeCallback;
    bool m_bAdjustPopWidth = false;
    bool m_bFontScale = true;
    CImage m_arrow;
};

} // namespace Wg
