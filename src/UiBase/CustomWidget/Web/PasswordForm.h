#pragma once

// Pieces the two password dialogs share: a labelled password field row, the
// tip at an offending field, emptying fields, closing a dialog once the focus
// has left it, and Return as the OK button.

#include <QList>
#include <QString>

class QKeyEvent;
class QWidget;

namespace Wg {

class CLineEdit;
class CMediumNormalButton;
class CSimpleTextWidget;
class CWidgetList;

namespace PasswordForm {

// A row "label | edit" with a password edit of the given id, added to
// pColumn; the edit is returned.
CLineEdit *addFieldRow(CWidgetList *pColumn, const QString &qsLabel, int nEditId,
                       CWidgetList **ppRow = nullptr);
// The tip the dialogs show beside a field: below its middle for an empty
// field, below its left end for a mismatch.
void showEmptyTip(QWidget *pAnchor, const QString &qsText);
void showMismatchTip(QWidget *pAnchor, const QString &qsText);
// Empties the edits (null entries are skipped).
void clear(const QList<CLineEdit *> &listEdits);
// Closes pDialog when the application's focus is neither on it nor inside.
void closeIfFocusLeft(QWidget *pDialog);
// Sizes a dialog from the theme, gives it the focus policy the dialogs share
// and returns its content column (margins 5), not yet installed.
CWidgetList *prepareDialog(QWidget *pDialog);
// A hint row (label stretch 1, in the rise colour) added to pColumn.
CSimpleTextWidget *addHintRow(CWidgetList *pColumn, const QString &qsText,
                              CWidgetList **ppRow = nullptr);
// The OK button ("确定", id 0, no focus, themed size) added last to pColumn.
CMediumNormalButton *addOkButton(CWidgetList *pColumn, QWidget *pDialog, int nId);
// Activates the shown pDialog and puts the cursor in the first of the edits
// that is shown (null entries are skipped).
void focusFirstField(QWidget *pDialog, const QList<CLineEdit *> &listEdits);
// Return or Enter that a field passed on does what a click on OK does (the
// button takes no focus, so it is not the keyboard's default button); true
// when the key was taken.
bool submitOnReturn(QKeyEvent *pEvent, CMediumNormalButton *pOkButton);

} // namespace PasswordForm
} // namespace Wg
