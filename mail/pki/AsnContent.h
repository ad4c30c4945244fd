#pragma once

#include <cstdint>

// Readers of primitive contents for the typed decoder. Each gives a new std::malloc block (the caller's;
// null when the count is 0) and its count, or false, with nothing allocated, for a content it refuses.

// One byte, 0 or 1, per bit, first bit first. An empty bit string, a lone unused-bit byte or more unused
// bits than the content holds are refused.
bool unpackBitString(const uint8_t* content, uint32_t length, uint8_t*& bits, uint32_t& bitCount);

// Object identifier arcs as dotted decimal text (NUL-terminated), the first subidentifier split into two
// arcs; arcs of any size up to OidArc's cap. A subidentifier past the cap, one padded with a leading 0x80
// byte, or one cut off at the end is refused, so no crafted encoding reads as the arcs of another
// identifier.
bool decodeOidArcs(const uint8_t* content, uint32_t length, char*& text, uint32_t& arcCount);
// The same without splitting the first subidentifier.
bool decodeRelativeOidArcs(const uint8_t* content, uint32_t length, char*& text, uint32_t& arcCount);

// UTF-8 to UTF-16 code units, characters beyond the BMP as surrogate pairs. Malformed, overlong or
// truncated sequences, encoded surrogates and values past U+10FFFF are refused, as is an empty string.
bool utf8ToUcs2(const uint8_t* content, uint32_t length, uint16_t*& units, uint32_t& unitCount);

// A label for the PKCS #7, #9 and #12 identifiers the decoder's trace names; null for any other.
const char* oidToPkcsName(const char* oidText);
