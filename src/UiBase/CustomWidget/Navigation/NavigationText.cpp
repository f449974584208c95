#include "Navigation/NavigationText.h"

#include <algorithm>

namespace Wg {
namespace NavigationText {

QString shownPrefix(const QString &qsText, int nWidth)
{
    // One character more than fits, so that the prefix is still too wide and
    // elides as the whole text would.
    int nChars = std::max(0, nWidth) + 1;
    if (qsText.size() <= nChars)
        return qsText;
    if (qsText.at(nChars - 1).isHighSurrogate() && qsText.at(nChars).isLowSurrogate())
        ++nChars;
    return qsText.left(nChars);
}

} // namespace NavigationText
} // namespace Wg
