#pragma once

#include <cstddef>

// Case folding for comparisons without case: only the ASCII letters fold, so
// bytes of UTF-8 sequences and other 8-bit text compare as they are.
inline unsigned char foldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Compares two C strings up to the first zero byte of either, without case.
inline int compareIgnoreCaseAscii(const char* a, const char* b) {
  const auto* left = reinterpret_cast<const unsigned char*>(a);
  const auto* right = reinterpret_cast<const unsigned char*>(b);
  while (*left != 0 && foldAscii(*left) == foldAscii(*right)) {
    ++left;
    ++right;
  }
  return static_cast<int>(foldAscii(*left)) - static_cast<int>(foldAscii(*right));
}

// Compares count bytes of two C strings without case, stopping at a zero byte.
inline int compareIgnoreCaseAsciiN(const char* a, const char* b, size_t count) {
  const auto* left = reinterpret_cast<const unsigned char*>(a);
  const auto* right = reinterpret_cast<const unsigned char*>(b);
  for (size_t i = 0; i < count; ++i) {
    int difference = static_cast<int>(foldAscii(left[i])) - static_cast<int>(foldAscii(right[i]));
    if (difference != 0 || left[i] == 0) return difference;
  }
  return 0;
}
