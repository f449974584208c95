#pragma once

// A theme image holding N states side by side in one horizontal strip of equal
// frames: normal, hover, pressed, disabled, then any states of the owner.

#include <QString>

#include "UiHelpers/CImage.h"

namespace Wg {

class CNStateImage : public CImage
{
public:
    // A count below 1 is taken as 1.
    CNStateImage(const QString &qsKey, int nStateCount);
    ~CNStateImage() override;
};

} // namespace Wg
