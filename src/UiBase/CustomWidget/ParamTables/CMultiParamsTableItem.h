#pragma once

// The base of every parameter-table delegate: it knows the caller's item id of
// its row and turns values into the row's value-cell text and back through the
// virtual hooks below. The base hooks give plain renderings and neutral parses;
// each delegate kind overrides those of its own text encoding. Every delegate
// places its editor over the whole cell.
// The font-scale switch lives here for every kind: true, the editor uses the
// plain theme font keys; false, their "_fix" twins. Kinds whose editors have
// no font keys keep it without using it.
// Tables may keep what a parse hook returned for a row's text; a delegate
// whose parsing changes for the same text (another unit, precision, entry
// list) says so with parseChanged(), which moves parseGeneration() on, and
// with it parseEpoch(), shared by all delegates, so a table checks one number
// for every row instead of visiting each row's delegate. The epoch moves only
// for a delegate a table has kept a read from (markKeptFrom()): a delegate
// being set up, or made for one read, invalidates nothing.

#include <QItemDelegate>
#include <QPair>
#include <QString>

class QStyleOptionViewItem;

namespace Wg {

class CMultiParamsTableItem : public QItemDelegate
{
    Q_OBJECT
public:
    CMultiParamsTableItem(QObject *pParent, int nId);
    ~CMultiParamsTableItem() override;

    // The caller's item id of the row this delegate edits.
    int getId() const { return m_nId; }

    void setIsFontScale(bool bFontScale) { m_bFontScale = bFontScale; }
    bool isFontScale() const { return m_bFontScale; }

    // Moves on whenever the parse hooks may read the same text differently.
    quint32 parseGeneration() const { return m_nParseGeneration; }
    // Moves on whenever the parse hooks of a delegate a table kept a read
    // from may read a text differently.
    static quint32 parseEpoch() { return s_nParseEpoch; }
    // A table keeps a read this delegate's hooks gave.
    void markKeptFrom() const { m_bKeptFrom = true; }

    // Value -> value-cell text.
    virtual QString formatString(QString qsValue);
    virtual QString formatInt(int nValue);
    // A number that is not finite gives the invalid-number text.
    virtual QString formatDouble(double dValue);
    // The two numbers joined by " - ".
    virtual QString formatRangeInt(int nLower, int nUpper);
    // Value-cell text -> value; the base gives empty, 0 and (0, 0).
    virtual QString toString(QString qsText);
    virtual int toInt(QString qsText);
    virtual QPair<int, int> toRangeInt(QString qsText) const;
    virtual QPair<double, double> toRangeDouble(QString qsText) const;
    virtual double toDouble(QString qsText);

    void updateEditorGeometry(QWidget *pEditor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    void parseChanged() const
    {
        ++m_nParseGeneration;
        if (m_bKeptFrom)
            ++s_nParseEpoch;
    }

private:
    int m_nId;
    bool m_bFontScale = true;
    mutable quint32 m_nParseGeneration = 0;
    mutable bool m_bKeptFrom = false;
    static quint32 s_nParseEpoch;
};

} // namespace Wg
