#pragma once

// A plain time-of-day edit with a fixed display format, for forms that want
// the same "hh:mm:ss" look as the time cells whatever the system locale says.

#include <QString>
#include <QTimeEdit>

namespace Wg {

class CTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit CTimeEdit(QWidget *pParent = nullptr,
                       const QString &qsFormat = QStringLiteral("hh:mm:ss"));
    ~CTimeEdit() override;
};

} // namespace Wg
