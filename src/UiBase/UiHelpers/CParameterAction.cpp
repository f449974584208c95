/*
 * Re-emits QAction's triggered(bool) with the action's id and payload added.
 */
#include "UiHelpers/CParameterAction.h"

namespace Wg {

CParameterAction::CParameterAction(const QString &qsText, int nId, const QString &qsParam,
                                   QObject *pParent)
    : QAction(qsText, pParent)
    , m_nId(nId)
    , m_qsParam(qsParam)
{
    // The lambda reads the members when the action fires, so values set later are the ones
    // reported.
    connect(this, &QAction::triggered, this,
            [this](bool bChecked) { emit triggered(bChecked, m_nId, m_qsParam); });
}

CParameterAction::~CParameterAction() = default;

} // namespace Wg
