/*
 * Searches text byte by byte, exactly or with ASCII case folded. The searches and the wildcard
 * matcher share findBytes, a plain scan over explicit lengths, so the data given to findSubstringN
 * needs no terminating zero, while its pattern does.
 */
#include "mail/core/TextMatch.h"

#include <cstring>

#include "mail/core/AsciiCase.h"

namespace {

bool bytesEqual(const char* a, const char* b, size_t length, bool caseSensitive) {
  for (size_t i = 0; i < length; ++i) {
    unsigned char left = static_cast<unsigned char>(a[i]);
    unsigned char right = static_cast<unsigned char>(b[i]);
    if (caseSensitive ? left != right : foldAscii(left) != foldAscii(right)) return false;
  }
  return true;
}

// First occurrence of needle[0..needleLength) in haystack[0..haystackLength), or null.
const char* findBytes(const char* haystack, size_t haystackLength, const char* needle, size_t needleLength,
                      bool caseSensitive) {
  if (needleLength > haystackLength) return nullptr;
  // An empty needle matches at offset 0, even in an empty haystack, so "**" in a wildcard pattern
  // acts like "*".
  for (size_t i = 0; i + needleLength <= haystackLength; ++i) {
    if (bytesEqual(haystack + i, needle, needleLength, caseSensitive)) return haystack + i;
  }
  return nullptr;
}

}  // namespace

const char* stristr(const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr || *pattern == '\0') return nullptr;
  return findBytes(text, std::strlen(text), pattern, std::strlen(pattern), false);
}

const char* findSubstringN(const char* data, uint32_t length, const char* pattern) {
  if (data == nullptr || pattern == nullptr || length == 0) return nullptr;
  return findBytes(data, length, pattern, std::strlen(pattern), true);
}

bool wildcardMatch(const char* text, const char* pattern, bool caseSensitive) {
  if (text == nullptr || pattern == nullptr) return false;
  // Empty text matches an empty pattern or one made of stars alone, since strspn then lands on the
  // pattern's terminator.
  if (*text == '\0') return pattern[std::strspn(pattern, "*")] == '\0';
  if (*pattern == '\0') return false;

  const char* star = std::strchr(pattern, '*');
  size_t textLength = std::strlen(text);
  if (star == nullptr)
    return std::strlen(pattern) == textLength && bytesEqual(text, pattern, textLength, caseSensitive);

  // The prefix before the first "*" anchors at the start of the text.
  size_t prefixLength = size_t(star - pattern);
  if (prefixLength > textLength || !bytesEqual(text, pattern, prefixLength, caseSensitive)) return false;
  const char* rest = text + prefixLength;
  size_t restLength = textLength - prefixLength;

  // Each part between two "*"s matches at its first occurrence, left to right.
  const char* part = star + 1;
  // Taking the first occurrence leaves the most text for the parts that follow, so no backtracking
  // is needed.
  for (const char* nextStar = std::strchr(part, '*'); nextStar != nullptr; nextStar = std::strchr(part, '*')) {
    size_t partLength = size_t(nextStar - part);
    const char* found = findBytes(rest, restLength, part, partLength, caseSensitive);
    if (found == nullptr) return false;
    restLength -= size_t(found - rest) + partLength;
    rest = found + partLength;
    part = nextStar + 1;
  }

  // The part after the last "*" anchors at the end, never overlapping what was already matched.
  size_t suffixLength = std::strlen(part);
  // With text "aba" and pattern "ab*ba" the prefix leaves one byte for a two-byte suffix, so the
  // length test refuses the match instead of using the "b" twice.
  return suffixLength <= restLength && bytesEqual(rest + restLength - suffixLength, part, suffixLength, caseSensitive);
}
