#include "ParamTables/CEditorSession.h"

namespace Wg {

void CEditorSession::open(QWidget *pEditor)
{
    m_pEditor = pEditor;
    m_bClosed = false;
    m_bReported = false;
}

void CEditorSession::close(const QObject *pEditor)
{
    if (pEditor && pEditor == m_pEditor.data())
        m_bClosed = true;
}

void CEditorSession::changed(const QObject *pEditor)
{
    if (pEditor && pEditor == m_pEditor.data())
        m_bReported = false;
}

bool CEditorSession::takeFinish(const QObject *pEditor)
{
    if (!pEditor || pEditor != m_pEditor.data())
        return false;
    // While open every finish counts (a range cell finishes a field inside
    // itself); once closed, or under Finish_OncePerChange, only a finish with
    // something new since the last one.
    const bool bOpenFinish = m_eRule == Finish_WhileOpen && !m_bClosed;
    if (!bOpenFinish && m_bReported)
        return false;
    m_bReported = true;
    return true;
}

QWidget *CEditorSession::openEditor() const
{
    return m_bClosed ? nullptr : m_pEditor.data();
}

} // namespace Wg
