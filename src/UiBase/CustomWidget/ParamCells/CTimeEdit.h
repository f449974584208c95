#pragma once

// A plain time-of-day edit with a fixed display format, for forms that want
// the same "hh:mm:ss" look as the time cells whatever the system locale says;
// its border, colours and spin arrows come from the theme, as the cells' do.

#include <QString>
#include <QTimeEdit>

#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CTimeEdit : public QTimeEdit, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CTimeEdit(QWidget *pParent = nullptr,
                       const QString &qsFormat = QStringLiteral("hh:mm:ss"));
    ~CTimeEdit() override;

    void themeChanged() override;
};

} // namespace Wg
