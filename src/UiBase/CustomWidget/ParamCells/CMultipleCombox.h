#pragma once

// A combo box whose drop-down list holds one check box per entry; the edit
// field shows the checked entries joined by commas (also as its tool tip) and
// cannot be typed into. Every change of the checked set is delivered as
// record 271 (param1 1, param2 0, text = the edit's text, data null).
// clear() empties the edit and its tool tip as well, without a record, so the
// edit never names entries the list no longer has.

#include <QSet>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"
#include "ParamCells/ParamCellLifetime.h"

class QListWidget;

namespace Wg {

class CCheckBox;
class CComboBox;
class CLineEdit;

class CMultipleCombox : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_CheckedChanged = 271,
    };
    static const int kEditId = 1;
    static const int kComboId = 3;

    CMultipleCombox(int nId, QWidget *pParent);
    ~CMultipleCombox() override;

    // Appends one entry per text, in the set's iteration order.
    void setItemCheckBox(const QSet<QString> &setTexts);
    // Empties the list, the stored text and the edit; no record.
    void clear();
    QString currentText() const;
    CLineEdit *getLineEdit() const { return m_pEdit; }
    // 0 unchecks every box (and reports the empty set); any other value
    // rebuilds the text from the boxes.
    void setCheckBoxStatus(int nStatus);
    // Put back to the checked entries at once.
    void setEditText(const QString &qsText);
    // The combo's height.
    void setFixedHeight(int nHeight);
    // The width of the list and of the combo.
    void setFixedWidth(int nWidth);

    // The entries' check boxes, in row order.
    int count() const;
    CCheckBox *checkBoxAt(int nRow) const;
    CComboBox *comboBox() const { return m_pCombo; }
    QListWidget *listWidget() const { return m_pListWidget; }

protected slots:
    void stateChanged();
    void textChanged(const QString &qsText);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    virtual void resetStyleSheet();
    void themeChanged() override;

private:
    CChildEventGate m_childGate;
    bool m_bUpdating = false;
    bool m_bKeepChecks = true;
    QListWidget *m_pListWidget = nullptr;
    CLineEdit *m_pEdit = nullptr;
    CComboBox *m_pCombo = nullptr;
    QString m_qsStoredText;
};

} // namespace Wg
