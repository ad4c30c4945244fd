#pragma once

#include <algorithm>
#include <cstring>
#include <string>

// Byte searches bounded by an end pointer, for MIME text that need not end in a zero byte.
inline const char* findIn(const char* begin, const char* end, const std::string& pattern) {
  if (begin == nullptr || begin >= end) return nullptr;
  const char* found = std::search(begin, end, pattern.begin(), pattern.end());
  return found == end ? nullptr : found;
}

// The end of the C text within [begin, end): the first zero byte, or end.
inline const char* textEnd(const char* begin, const char* end) {
  const void* zero = std::memchr(begin, 0, static_cast<size_t>(end - begin));
  return zero == nullptr ? end : static_cast<const char*>(zero);
}
