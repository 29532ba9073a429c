// The settings that all symbols of a return share, whatever their data.

#pragma once

#include <string_view>

#include "platform/barcode/barcode_kit.h"

namespace quillforge {

inline constexpr ColorRef kScreenGrey = 0x666666;
inline constexpr int kNoBarWidthReduction = -1;  // bars at their full width

// Every setting back to its default, then the colour and the ground: opaque white only for black
// symbols of the years before 2019.
void StartSymbol(BarcodeKit& kit, Symbology symbology, ColorRef colour, bool black);

// A PDF417 symbol of 50 rows of 14 columns, which is the room that the forms leave for it. Its
// bars are drawn 33 percent of a module narrower, for ink that spreads on paper.
KitError CreatePdf417(BarcodeKit& kit, std::string_view data, int error_level);

// The smallest square Data Matrix symbol of at least `modules` modules, at full bar width.
KitError CreateDataMatrix(BarcodeKit& kit, std::string_view data, int modules,
                          SymbolRotation rotation);

}  // namespace quillforge
