/*
 * Passes the key and a state count of at least one to CImage.
 */
#include "UiHelpers/CNStateImage.h"

#include <algorithm>

namespace Wg {

CNStateImage::CNStateImage(const QString &qsKey, int nStateCount)
    : CImage(qsKey, std::max(1, nStateCount))
{
}

CNStateImage::~CNStateImage() = default;

} // namespace Wg
