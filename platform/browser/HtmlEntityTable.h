#pragma once

#include <cstddef>

// A named character reference of HTML: the name without "&" and ";", the
// one or two characters it stands for (second 0 when one), and whether it
// is also read without its semicolon.
struct HtmlEntity {
  const char* name;
  char32_t first;
  char16_t second;
  bool legacy;
};

// Sorted by name, byte by byte.
extern const HtmlEntity htmlEntities[];
extern const size_t htmlEntitiesSize;
