#pragma once

// Interface of widgets that carry a short help text, shown as their tool tip.

#include <QString>

namespace Wg {

class IHelpWidget
{
public:
    virtual ~IHelpWidget() = default;

    virtual void setHelpText(const QString &qsText) = 0;
    virtual QString helpText() const = 0;

protected:
    IHelpWidget() = default;
    IHelpWidget(const IHelpWidget &) = default;
    IHelpWidget &operator=(const IHelpWidget &) = default;
};

} // namespace Wg
