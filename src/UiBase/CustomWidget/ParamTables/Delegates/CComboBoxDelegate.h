#pragma once

// Delegate of a choice row of a parameter table: the value cell holds the text
// of the chosen entry, each entry may carry a data value, and the editor is a
// CComboBox that opens its list at once. The current index lives here between
// editing sessions; a change of it is reported with the entry's text and data.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CComboBoxDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    // nCurIndex -1: no entry chosen.
    CComboBoxDelegate(QObject *pParent, int nId, const QStringList &listTexts,
                      const QVector<QVariant> &vecDatas, int nCurIndex);
    ~CComboBoxDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    // The data of the current entry; invalid when the index has no data.
    QVariant data() const;
    // The text of the first entry whose data equals the value; empty if none.
    QString dataToString(QVariant varData) const;
    QVector<QVariant> getDatas() const { return m_vecDatas; }
    QStringList getQStringList() const { return m_listTexts; }
    int currentIndex() const { return m_nCurIndex; }
    void resetData(const QStringList &listTexts, const QVector<QVariant> &vecDatas, int nCurIndex);
    // Makes the first entry with that text, or that data, current; no match
    // keeps the current index.
    void selectData(QString qsText);
    void selectData(QVariant varData);
    // False: the editor uses the fixed-size font.

    QString toString(QString qsText) override;
    // The index of the text among the entries, -1 when absent.
    int toInt(QString qsText) override;

signals:
    void currentIndexChanged(int nId, int nIndex, QString qsText, QVariant varData);
    void sigEditFinished();

protected slots:
    void slotCurrentIndexChanged(int nIndex);
    void slotCommitData(QWidget *pEditor);

private:
    // Entries that have both a text and a data value.
    int pairedCount() const;

    QStringList m_listTexts;
    QVector<QVariant> m_vecDatas;
    int m_nCurIndex;
};

} // namespace Wg
