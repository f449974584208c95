#pragma once

// The constant keyboard: a small pop-up column of up to nine quantities the
// user configured in the host, opened under (or above, near the screen's
// bottom) a parameter cell's edit field; a click writes the quantity into the
// field. One keyboard serves every cell; it follows the field it is attached to.
// Rows are kept in a list in row order (the row order is what the user sees).
// A pick writes the row's quantity as shown, without the trailing space that
// keeps the right-aligned text off the border. The keyboard never takes the
// focus (a tool window that accepts none), so the field keeps it after a pick
// and Return still submits. Its rows take the attached edit's size and font,
// fitted again after every theme, scale or fixed-font change.

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"

class QGridLayout;
class QPushButton;

namespace Wg {

class CLineEdit;
class CSimpleTextWidget;

class CConstKeyboard : public CBaseWidget
{
    Q_OBJECT
public:
    // The shared keyboard, created on the first call with that parent; later
    // calls return it whatever they pass. Null again once it is destroyed.
    static CConstKeyboard *instance(QWidget *pParent);
    // The shared keyboard if one exists, without creating it.
    static CConstKeyboard *existingInstance();

    explicit CConstKeyboard(QWidget *pParent = nullptr);
    ~CConstKeyboard() override;

    void setConstsNums(const QVector<int> &vecConsts);
    // A non-null edit other than the attached one becomes attached.
    void setAttachWidget(CLineEdit *pEdit);
    CLineEdit *getAttachEdit() const;
    // False while the pointer is over one of the keyboard's buttons.
    bool getBoolHide() const;

    // Shows the keyboard under the attached edit, or above it when it would
    // leave the screen at the bottom.
    void display();
    void refreshWidth();
    // Moves the keyboard by d, as its edit moved.
    virtual void shift(QPoint d);

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

    // The host's keyboard switch: points at an int of the host that holds 1
    // while the keyboard is wanted. Null until the host sets it.
    static int *m_pKbCheckStatus;

signals:
    void sigValueSelected(const QString &qsValue);
    void sig_showSettingPageWithSubPage(int nPage, int nSubPage);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void refreshButton();
    void refreshUi();
    void resetStyleSheet();

private:
    using Row = QPair<QPair<QPushButton *, CSimpleTextWidget *>, bool>;

    QString borderText() const;
    void refreshAfterEdit();
    // The row index of a row button or of its caption, or -1.
    int rowOf(QObject *pObject) const;

    static CConstKeyboard *s_pInstance;

    bool m_bHide = true;
    QPointer<CLineEdit> m_pAttachEdit;
    QPushButton *m_pSettingBtn = nullptr;
    QGridLayout *m_pLayout = nullptr;
    QStringList m_listNumerals;
    QVector<int> m_vecConsts;
    int m_nNumberFlag = 0;
    QList<Row> m_listRows;
};

} // namespace Wg
