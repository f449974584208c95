#pragma once

// A line edit that, while the user types, shows the completions of a caller's
// completer in a list just under itself; the user picks one with the mouse or
// with Up, Down and Return. Text the program sets never opens the list.
// The list is as wide as the edit and as tall as its entries, up to
// kMaxVisibleRows rows. It never takes the focus, so a click in it keeps the
// edit focused, and it hides with the edit. A list is shown only for an edit
// that is itself visible. Return and a click both put in the completer's text
// for the entry (getCompleteText).

#include <QString>
#include <QStringList>

#include "CoreWidgets/CLineEdit.h"

class QListView;
class QModelIndex;
class QStringListModel;

namespace Wg {

// Supplies the completions of a CCompleteLineEdit; the caller owns it and
// keeps it alive while it is set.
class ICompleter
{
public:
    ICompleter() = default;
    ICompleter(const ICompleter &) = default;
    ICompleter(ICompleter &&) = default;
    ICompleter &operator=(const ICompleter &) = default;
    ICompleter &operator=(ICompleter &&) = default;

    // The completions for what the user has typed so far.
    virtual QStringList getCompleteList(const QString &qsText) const = 0;
    // The text the edit takes when the user picks qsEntry.
    virtual QString getCompleteText(const QString &qsEntry) const = 0;

    virtual ~ICompleter() = default;
};

class CCompleteLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    static const int kMaxVisibleRows = 8;

    CCompleteLineEdit(int nId, QWidget *pParent);
    ~CCompleteLineEdit() override;

    // Not owned; null removes it. The current text is tested again.
    void setCompleter(const ICompleter *pCompleter);
    const ICompleter *completer() const { return m_pCompleter; }
    // Tests the current text again, opening or refreshing the list.
    void reTest();

    // The completion list (a tool-tip window owned by the edit).
    QListView *listView() const { return m_pListView; }

protected slots:
    void completeText(const QModelIndex &index);
    void testCompleter(const QString &qsText);

protected:
    void focusOutEvent(QFocusEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void moveEvent(QMoveEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    // Width, height and place of the list under the edit.
    void fitList();
    QString entryText(const QModelIndex &index) const;

    QListView *m_pListView = nullptr;
    QStringListModel *m_pListModel = nullptr;
    const ICompleter *m_pCompleter = nullptr;
};

} // namespace Wg
