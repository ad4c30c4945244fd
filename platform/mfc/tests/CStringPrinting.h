/*
 * Gives gtest a readable form of a wide string, found through the overload of PrintTo.
 */
#pragma once
#include <afx.h>

#include <ostream>
#include <string>

// Failure messages show a string's text, as UTF-8.
inline void PrintTo(const CStringW& text, std::ostream* out) {
  const int length = text.GetLength();
  // A UTF-16 unit needs at most three UTF-8 bytes; a surrogate pair needs four for its two units,
  // so the buffer cannot be too small.
  std::string utf8(static_cast<size_t>(length) * 3, '\0');
  // The conversion reports an error for a length of zero, so empty text bypasses it.
  const int written = length == 0 ? 0
                                  : WideCharToMultiByte(CP_UTF8, 0, text.GetString(), length, &utf8[0],
                                                        static_cast<int>(utf8.size()), nullptr, nullptr);
  utf8.resize(static_cast<size_t>(written));
  *out << '"' << utf8 << '"';
}
