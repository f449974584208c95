#pragma once

// Delegate of a bounded-integer row of a parameter table: a QSpinBox editor;
// the value cell holds the integer itself, not a text. Every change of the
// value while the editor is open is reported at once; loading the cell's
// value into a fresh editor is no change. The editor is styled from the theme
// when it opens (an editor lives only while one value is edited).

#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CSpinBoxDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CSpinBoxDelegate(QObject *pParent, int nId, int nMin, int nMax, int nValue);
    ~CSpinBoxDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    int minimum() const { return m_nMin; }
    int maximum() const { return m_nMax; }
    // The value last loaded into or taken from an editor.
    int value() const { return m_nValue; }

    // The editor's style sheet from the current theme: frame, colours, arrows.
    static QString themedSheet();

    // The text as a base-10 integer (0 for no number).
    int toInt(QString qsText) override;

signals:
    void valueChanged(int nId, int nValue);

protected slots:
    void slotValueChanged(int nValue);

private:
    int m_nMin;
    int m_nMax;
    mutable int m_nValue;
};

} // namespace Wg
