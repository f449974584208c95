/*
 * Typing reaches testCompleter(), which asks the completer for entries, fills the model, lets
 * fitList() size and place the list, and shows it. A click or Return then turns the chosen entry
 * into text through entryText() and writes it with setText(). The list is a separate window, so
 * the focus, move, resize and hide handlers keep it in step with the edit.
 */
#include "ParamCells/CCompleteLineEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QStringListModel>

#include <algorithm>
#include "ParamCells/ParamCellLifetime.h"

namespace Wg {

CCompleteLineEdit::CCompleteLineEdit(int nId, QWidget *pParent)
    : CLineEdit(nId, pParent, false)
{
    m_pListView = new QListView(this);
    // As a window of its own the list is not clipped to the edit's rectangle, though the edit
    // remains its parent. Its position is therefore given in global coordinates.
    m_pListView->setWindowFlags(Qt::ToolTip);
    // A click in the list must not take the focus from the edit: losing it
    // would hide the list before the click lands.
    m_pListView->setFocusPolicy(Qt::NoFocus);
    m_pListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pListView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pListView, &QListView::clicked, this, &CCompleteLineEdit::completeText);
    m_pListView->hide();

    m_pListModel = new QStringListModel(this);

    // Qt emits textEdited for user edits but not for setText(), so writing a picked entry does not
    // start another completion round.
    connect(this, &QLineEdit::textEdited, this, &CCompleteLineEdit::testCompleter);
}

CCompleteLineEdit::~CCompleteLineEdit()
{
    ParamCellLifetime::detachChildren(this);
    m_pCompleter = nullptr;
}

void CCompleteLineEdit::setCompleter(const ICompleter *pCompleter)
{
    m_pCompleter = pCompleter;
    // With a null completer the test ends at its final hide(), so removing the completer also
    // closes an open list.
    reTest();
}

void CCompleteLineEdit::reTest()
{
    testCompleter(text());
}

void CCompleteLineEdit::testCompleter(const QString &qsText)
{
    if (!m_pListView)
        return;
    // A list for an edit nobody sees would float alone on the screen.
    if (m_pCompleter && m_pListModel && isVisible()) {
        // Resetting the model drops the view's current entry, so after an edit Return picks
        // nothing until an entry is chosen again.
        m_pListModel->setStringList(m_pCompleter->getCompleteList(qsText));
        if (m_pListView->model() != m_pListModel)
            m_pListView->setModel(m_pListModel);
        // Fitted after the model is filled, as the height depends on its rows, and before show(),
        // so the list does not appear at its old place.
        fitList();
        m_pListView->show();
        return;
    }
    m_pListView->hide();
}

void CCompleteLineEdit::fitList()
{
    if (!m_pListView)
        return;
    m_pListView->setFixedWidth(width());
    const int nRows = m_pListModel ? m_pListModel->rowCount() : 0;
    // sizeHintForRow() needs a row to measure; for an empty list the font height stands in.
    int nRowHeight = nRows > 0 ? m_pListView->sizeHintForRow(0) : -1;
    if (nRowHeight <= 0)
        nRowHeight = m_pListView->fontMetrics().height() + 4;
    // 3 entries give 3 rows, 20 give 8 with a scroll bar, and none still gives 1. The int() makes
    // a temporary: std::min takes references, and the constant has no definition outside the class
    // to refer to.
    const int nShown = std::max(1, std::min(nRows, int(kMaxVisibleRows)));
    m_pListView->setFixedHeight(nShown * nRowHeight + 2 * m_pListView->frameWidth());
    m_pListView->setVerticalScrollBarPolicy(nRows > kMaxVisibleRows ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
    m_pListView->move(mapToGlobal(QPoint(0, height())) + QPoint(0, 1));
}

QString CCompleteLineEdit::entryText(const QModelIndex &index) const
{
    const QString qsEntry = index.data(Qt::DisplayRole).toString();
    return m_pCompleter ? m_pCompleter->getCompleteText(qsEntry) : qsEntry;
}

void CCompleteLineEdit::completeText(const QModelIndex &index)
{
    setText(entryText(index));
}

void CCompleteLineEdit::keyPressEvent(QKeyEvent *pEvent)
{
    if (!m_pListView || !m_pListView->isVisible()) {
        CLineEdit::keyPressEvent(pEvent);
        return;
    }
    const int nRows = m_pListModel ? m_pListModel->rowCount() : 0;
    // -1 when no entry is current.
    const int nRow = m_pListView->currentIndex().row();
    switch (pEvent->key()) {
    case Qt::Key_Down: {
        // With 5 rows, Down goes from 4 to 0, and from -1 to 0 as well.
        const int nNext = nRow + 1 < nRows ? nRow + 1 : 0;
        if (m_pListModel)
            m_pListView->setCurrentIndex(m_pListModel->index(nNext, 0));
        pEvent->accept();
        return;
    }
    case Qt::Key_Up: {
        // With 5 rows, Up goes from 0 to 4; without a current entry (-1) it also starts at 4.
        const int nPrev = nRow - 1 >= 0 ? nRow - 1 : nRows - 1;
        if (m_pListModel)
            m_pListView->setCurrentIndex(m_pListModel->index(nPrev, 0));
        pEvent->accept();
        return;
    }
    case Qt::Key_Escape:
        m_pListView->hide();
        pEvent->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Return picks the entry like a click does; a second Return then
        // finishes editing.
        const QModelIndex index = m_pListView->currentIndex();
        if (index.isValid())
            setText(entryText(index));
        m_pListView->hide();
        pEvent->accept();
        return;
    }
    default:
        // Closed before the key is handled: if the key changes the text, textEdited opens the list
        // again with new entries, while a cursor key leaves it closed.
        m_pListView->hide();
        CLineEdit::keyPressEvent(pEvent);
        return;
    }
}

void CCompleteLineEdit::focusOutEvent(QFocusEvent *pEvent)
{
    // Handlers run by the base class may delete this edit, so the guard is tested before any
    // member is read.
    QPointer<CCompleteLineEdit> pSelf(this);
    CLineEdit::focusOutEvent(pEvent);
    if (pSelf && m_pListView)
        m_pListView->hide();
}

void CCompleteLineEdit::moveEvent(QMoveEvent *pEvent)
{
    CLineEdit::moveEvent(pEvent);
    if (m_pListView && m_pListView->isVisible())
        fitList();
}

void CCompleteLineEdit::resizeEvent(QResizeEvent *pEvent)
{
    CLineEdit::resizeEvent(pEvent);
    if (m_pListView && m_pListView->isVisible())
        fitList();
}

void CCompleteLineEdit::hideEvent(QHideEvent *pEvent)
{
    // Qt does not hide child windows along with their parent widget, so the list has to be hidden
    // explicitly.
    CLineEdit::hideEvent(pEvent);
    if (m_pListView)
        m_pListView->hide();
}

} // namespace Wg
