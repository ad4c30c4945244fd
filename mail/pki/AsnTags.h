#pragma once

#include <cstdint>

// Tag classes, as the top two bits of an identifier byte.
namespace AsnClass {
constexpr uint8_t universal = 0;
constexpr uint8_t application = 1;
constexpr uint8_t contextSpecific = 2;
constexpr uint8_t privateUse = 3;
}  // namespace AsnClass

// Universal tag numbers the library gives a meaning to.
namespace AsnTag {
constexpr uint32_t boolean = 1;
constexpr uint32_t integer = 2;
constexpr uint32_t bitString = 3;
constexpr uint32_t octetString = 4;
constexpr uint32_t null = 5;
constexpr uint32_t objectIdentifier = 6;
constexpr uint32_t utf8String = 12;
constexpr uint32_t relativeOid = 13;
constexpr uint32_t sequence = 16;
constexpr uint32_t set = 17;
constexpr uint32_t printableString = 19;
constexpr uint32_t t61String = 20;
constexpr uint32_t ia5String = 22;
constexpr uint32_t utcTime = 23;
constexpr uint32_t universalString = 28;
constexpr uint32_t bmpString = 30;
}  // namespace AsnTag

// Deepest nesting of constructed elements either decoder descends into. Certificates and PKCS #7 messages
// need a few tens of levels; the cap keeps hostile input from exhausting the stack.
constexpr int maxAsnNestingDepth = 64;
