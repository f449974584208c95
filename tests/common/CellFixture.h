#pragma once

// Fixtures for the tests of the cells that serve as item-view editors (the
// check, unit, range and time cells): a shown, active window with a plain edit
// to take the focus out of the cell, spies on the editor signals, typing over
// a field, clicks, and the tip on screen.

#include <QAbstractItemDelegate>
#include <QMetaType>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <Qt>

#include <functional>

#include "common/TestCommon.h"

class QLineEdit;
class QWidget;

// The hint closeEditor carries, for QSignalSpy and QFETCH.
Q_DECLARE_METATYPE(QAbstractItemDelegate::EndEditHint)

namespace WgTest {

// The light theme, tips that may hide at once, and EndEditHint known to the
// spies. For initTestCase.
void initCellTestCase();
// Hides the tip on screen and reloads the theme. For cleanup.
void cleanupCellTest();

// Adds a plain edit at (10, 50) to pHost, after the widgets under test so it
// comes last in the focus chain, then shows pHost and waits until it is the
// active window.
QLineEdit *showWithOutsideEdit(QWidget *pHost);

// A cell made by makeCell in a form lets the form's own background show at its
// left edge; as an item-view editor (in a table's viewport) it paints
// "clr_lineedit_bg" there, hiding the table cell under it. In the dark theme.
void checkEditorBackground(const std::function<QWidget *(QWidget *pParent)> &makeCell);

// Spies on the signals of an item-view editor.
struct CEditorSpies
{
    template<class Editor>
    explicit CEditorSpies(Editor *pEditor)
        : commit(pEditor, &Editor::commitData)
        , close(pEditor, &Editor::closeEditor)
        , finished(pEditor, &Editor::sigEditingFinished)
    {
    }
    void clear();

    QSignalSpy commit;
    QSignalSpy close;
    QSignalSpy finished;
};

// A recording window for one editor cell, made by the derived fixture with
// host as its parent, and spies on the cell once it is shown.
struct CEditorHost
{
    // Shows the window with the outside edit, then starts the spies.
    template<class Editor> void show(Editor *pEditor)
    {
        other = showWithOutsideEdit(&host);
        spies.reset(new CEditorSpies(pEditor));
    }
    // Puts the focus somewhere and forgets what that caused.
    void focus(QWidget *pWidget);
    // Forgets the signals and records so far.
    void clear();

    CRecordingWidget host;
    QLineEdit *other = nullptr;
    QScopedPointer<CEditorSpies> spies;
};

// Gives pEdit the focus, replaces its text by typing qsText, then presses
// nKey (no key for Qt::Key_unknown).
void typeOver(QLineEdit *pEdit, const QString &qsText, Qt::Key nKey);
// A left click in the middle of pWidget.
void clickCenter(QWidget *pWidget);

// The size cells start with: "siz_operation_cell_width" by
// "siz_operation_cell_height".
QSize themeCellSize();

// The text and the anchor of the tip on screen; empty and null without one.
QString tipText();
QWidget *tipAnchor();

} // namespace WgTest
