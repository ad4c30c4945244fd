#pragma once
#include <string>

#include "ui/looks/office2007/tests/ContactSheet.h"

// Each colour channel of a cell may differ from the golden by this much:
// enough for rounding in gradients and blends, too little for another colour.
constexpr int kGoldenTolerance = 8;

// Compares the cells of a sheet with its reviewed golden, leaving out the
// labels and the text the sheet masks. Empty when they match; otherwise the cells that differ, or how to
// make the golden when there is none or its rows are not the sheet's.
std::string CompareWithGolden(const ContactSheet& sheet, const std::string& goldenPath, const std::string& sheetName);
