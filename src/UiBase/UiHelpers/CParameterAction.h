#pragma once

// A menu action that carries an integer id and a text payload, so one slot can
// serve a whole menu of items: triggered(bool, int, QString) reports the checked
// state with the id and the payload given at construction (or set later).

#include <QAction>
#include <QString>

namespace Wg {

class CParameterAction : public QAction
{
    Q_OBJECT
public:
    CParameterAction(const QString &qsText, int nId, const QString &qsParam,
                     QObject *pParent = nullptr);
    ~CParameterAction() override;

    int id() const { return m_nId; }
    void setId(int nId) { m_nId = nId; }
    QString param() const { return m_qsParam; }
    void setParam(const QString &qsParam) { m_qsParam = qsParam; }

signals:
    // Follows every QAction::triggered(bool); hides that overload for pointer-to-member
    // connections made through CParameterAction.
    void triggered(bool bChecked, int nId, const QString &qsParam);

private:
    int m_nId;
    QString m_qsParam;
};

} // namespace Wg
