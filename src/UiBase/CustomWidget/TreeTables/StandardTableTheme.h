#pragma once

// The standard set of theme keys the ready-styled tables apply to their
// engine, at construction and on every theme change: backgrounds, split lines
// (with the header split line while the concise style is on), header and
// row heights, text colours and fonts, selection colours, the statistics row
// and the header face.

namespace Wg {

class CBaseTableEngine;

namespace StandardTableTheme {

enum EHeaderFace {
    // Header sections coloured by the four header colour keys.
    HeaderFace_Colors = 0,
    // Header sections drawn from the nine-grid header picture.
    HeaderFace_Image = 1,
};

void apply(CBaseTableEngine *pTable, EHeaderFace eFace);

} // namespace StandardTableTheme
} // namespace Wg
