#pragma once
#include <string_view>

// What one cell of a row filled in one go holds: a text, or no value at all,
// and an image (-1 for none).
struct GridCellValue {
  bool hasText = false;
  std::wstring_view text;
  int image = -1;
};
