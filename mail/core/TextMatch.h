#pragma once

#include <cstdint>

// First occurrence of pattern in text, ASCII letters compared without case; null when either is null,
// the pattern is empty or there is none.
const char* stristr(const char* text, const char* pattern);

// First position in the first length bytes where the whole pattern lies; an empty pattern is found at
// the first byte. Null for a null pointer or pattern, a length of 0, or no occurrence.
const char* findSubstringN(const char* data, uint32_t length, const char* pattern);

// Whole-text match where only "*" is special (any run of bytes, none included).
bool wildcardMatch(const char* text, const char* pattern, bool caseSensitive);
