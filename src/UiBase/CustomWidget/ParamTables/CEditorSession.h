#pragma once

// The editing session of a parameter-table delegate: which editor it opened
// last and whether that editor has asked to close. An input cell finishes its
// entry once more as the view hides it (hiding takes the focus from its edit
// field); the session lets the delegate report every finish of the session's
// editor while it is open, and after it asked to close one more only when the
// value changed since the last report (or none was reported yet).
// Plain Qt editors (a line edit, a time edit) finish again on the focus loss
// after Return without a change; for them the session reports one finish per
// change instead. Finishes of any other editor (one the delegate opened
// earlier) are dropped.

#include <QPointer>
#include <QWidget>

namespace Wg {

class CEditorSession
{
public:
    enum EFinishRule {
        Finish_WhileOpen, // every finish while open; after the close, one if new
        Finish_OncePerChange, // one finish, then one more after each change
    };
    explicit CEditorSession(EFinishRule eRule = Finish_WhileOpen)
        : m_eRule(eRule)
    {
    }

    // A new editor: the session starts over with it.
    void open(QWidget *pEditor);
    // The editor asked the view to close it.
    void close(const QObject *pEditor);
    // The editor's value changed: its next finish is reported again.
    void changed(const QObject *pEditor);
    // True when the finish of pEditor is to be reported.
    bool takeFinish(const QObject *pEditor);
    // The session's editor while it exists and has not asked to close.
    QWidget *openEditor() const;
    bool isClosing() const { return m_bClosed; }

private:
    EFinishRule m_eRule;
    QPointer<QWidget> m_pEditor;
    bool m_bClosed = false;
    bool m_bReported = false;
};

} // namespace Wg
