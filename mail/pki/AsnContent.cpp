/*
 * Converts the content bytes of single ASN.1 primitives into forms a program can use: one byte per
 * bit, dotted text for object identifiers, and UTF-16 units for UTF-8. The converters clear their
 * outputs first and set them only once the whole content has been accepted, so a refusal leaves
 * null and 0 behind. Result blocks come from std::malloc and are released with std::free. A
 * separate lookup puts names to PKCS identifiers.
 */
#include "mail/pki/AsnContent.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mail/pki/OidArc.h"

namespace {

template <class T>
T* allocateArray(uint64_t count) {
  // Checked by division, since the product count * sizeof(T) could wrap and give a block that is
  // too small.
  if (count > SIZE_MAX / sizeof(T)) return nullptr;
  return static_cast<T*>(std::malloc(size_t(count) * sizeof(T)));
}

// The first subidentifier holds two arcs: the first 0, 1 or 2, the second below 40 unless the first is 2.
void appendFirstTwoArcs(OidArc& value, std::string& text) {
  // Values below 80 belong to first arcs 0 and 1: 42 gives "1.2" and 79 gives "1.39". From 80 up
  // the first arc is 2 and the rest is the second, so 180 gives "2.100".
  if (value.isBelow(80)) {
    text += std::to_string(value.low() / 40) + "." + std::to_string(value.low() % 40);
    return;
  }
  value.subtract(80);
  text += "2.";
  value.appendDecimal(text);
}

// Splits the content into subidentifiers; the first one is split into two arcs when splitFirst is set.
bool decodeSubidentifiers(const uint8_t* content, uint32_t length, bool splitFirst, char*& text, uint32_t& arcCount) {
  text = nullptr;
  arcCount = 0;
  // Empty content is accepted, with a null text and no arcs.
  if (length == 0) return true;
  std::string dotted;
  uint32_t count = 0;
  OidArc value;
  bool startOfSubidentifier = true;
  for (uint32_t i = 0; i < length; ++i) {
    uint8_t byte = content[i];
    // Only the first byte of a subidentifier counts as padding; 0x80 further in is a proper zero
    // group, as in 81 80 00 for 16384.
    bool padded = startOfSubidentifier && byte == 0x80;
    if (padded || !value.pushGroup(byte & 0x7F)) return false;
    // A clear top bit ends the subidentifier. With splitFirst, 2A 86 48 reads as 42, giving "1.2",
    // then 6 * 128 + 72 = 840, giving "1.2.840".
    startOfSubidentifier = (byte & 0x80) == 0;
    if (!startOfSubidentifier) continue;
    if (count != 0) dotted += '.';
    if (count == 0 && splitFirst) {
      appendFirstTwoArcs(value, dotted);
      count += 2;
    } else {
      value.appendDecimal(dotted);
      ++count;
    }
    value = OidArc();
  }
  // The last byte still had its top bit set, so the final subidentifier is cut off.
  if (!startOfSubidentifier) return false;
  char* out = allocateArray<char>(uint64_t(dotted.size()) + 1);
  if (out == nullptr) return false;
  std::memcpy(out, dotted.c_str(), dotted.size() + 1);
  text = out;
  arcCount = count;
  return true;
}

// The length of the UTF-8 sequence a lead byte opens and the smallest value it may carry; 0 for a byte
// that opens none.
int sequenceLength(uint8_t lead, uint32_t& smallest) {
  if (lead < 0x80) {
    smallest = 0;
    return 1;
  }
  // C0 and C1 could only open overlong forms, 80 to BF are continuation bytes, and F5 and up would
  // pass U+10FFFF; these fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    smallest = 0x80;
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    smallest = 0x800;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    smallest = 0x10000;
    return 4;
  }
  return 0;
}

bool decodeUtf8Character(const uint8_t* content, uint32_t length, uint32_t& pos, uint32_t& value) {
  uint32_t smallest = 0;
  uint8_t lead = content[pos];
  int count = sequenceLength(lead, smallest);
  if (count == 0 || uint32_t(count) > length - pos) return false;
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. E2 82 AC gives 2, then 0x82, then 0x20AC.
  value = count == 1 ? lead : lead & (0x7F >> count);
  for (int i = 1; i < count; ++i) {
    uint8_t next = content[pos + i];
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  pos += count;
  bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // The lead byte alone does not settle the range: E0 80 80 yields 0, below its smallest 0x800,
  // and F4 90 80 80 yields 0x110000.
  return value >= smallest && value <= 0x10FFFF && !surrogate;
}

}  // namespace

bool unpackBitString(const uint8_t* content, uint32_t length, uint8_t*& bits, uint32_t& bitCount) {
  bits = nullptr;
  bitCount = 0;
  if (length < 2) return false;
  // The first byte gives the unused bits at the end: 06 C0 leaves 16 - 8 - 6 = 2 bits, both 1. The
  // arithmetic is 64-bit because length * 8 can exceed 32 bits.
  int64_t count = int64_t(length) * 8 - 8 - (content[0] & 7);
  if (count < 1 || count > UINT32_MAX) return false;
  uint8_t* out = allocateArray<uint8_t>(uint64_t(count));
  if (out == nullptr) return false;
  for (int64_t i = 0; i < count; ++i) out[i] = (content[1 + i / 8] >> (7 - i % 8)) & 1;
  bits = out;
  bitCount = uint32_t(count);
  return true;
}

bool decodeOidArcs(const uint8_t* content, uint32_t length, char*& text, uint32_t& arcCount) {
  return decodeSubidentifiers(content, length, true, text, arcCount);
}

bool decodeRelativeOidArcs(const uint8_t* content, uint32_t length, char*& text, uint32_t& arcCount) {
  return decodeSubidentifiers(content, length, false, text, arcCount);
}

bool utf8ToUcs2(const uint8_t* content, uint32_t length, uint16_t*& units, uint32_t& unitCount) {
  units = nullptr;
  unitCount = 0;
  if (length == 0) return false;
  // One unit per input byte is enough: sequences of one to three bytes give one unit, and those of
  // four give two.
  uint16_t* out = allocateArray<uint16_t>(length);
  if (out == nullptr) return false;
  uint32_t count = 0;
  for (uint32_t pos = 0; pos < length;) {
    uint32_t value = 0;
    if (!decodeUtf8Character(content, length, pos, value)) {
      std::free(out);
      return false;
    }
    if (value < 0x10000) {
      out[count++] = uint16_t(value);
    } else {
      // The 20 bits left after the subtraction are split into two halves of ten: U+1F600 leaves
      // 0xF600, which gives D83D and DE00.
      value -= 0x10000;
      out[count++] = uint16_t(0xD800 | (value >> 10));
      out[count++] = uint16_t(0xDC00 | (value & 0x3FF));
    }
  }
  units = out;
  unitCount = count;
  return true;
}

const char* oidToPkcsName(const char* oidText) {
  static const struct {
    const char* oid;
    const char* name;
  } names[] = {
      {"1.2.840.113549.1.7.1", "PKCS7 Data"},          {"1.2.840.113549.1.7.2", "PKCS7 SignedData"},
      {"1.2.840.113549.1.7.3", "PKCS7 EnvelopedData"}, {"1.2.840.113549.1.7.4", "PKCS7 SignedAndEnvelopedData"},
      {"1.2.840.113549.1.7.5", "PKCS7 DigestedData"},  {"1.2.840.113549.1.7.6", "PKCS7 EncryptedData"},
      {"1.2.840.113549.1.12.1.1", "PKCS12 KeyBag"},    {"1.2.840.113549.1.12.1.2", "PKCS12 Pkcs8ShroudedKeyBag"},
      {"1.2.840.113549.1.12.1.3", "PKCS12 CertBag"},   {"1.2.840.113549.1.12.1.4", "PKCS12 SecretBag"},
      {"1.2.840.113549.1.12.1.5", "PKCS12 CrlBag"},    {"1.2.840.113549.1.12.1.6", "PKCS12 SafeContentsBag"},
  };
  if (oidText == nullptr) return nullptr;
  for (const auto& entry : names) {
    if (std::strcmp(oidText, entry.oid) == 0) return entry.name;
  }
  static const char pkcs9[] = "1.2.840.113549.1.9";
  // sizeof counts the terminating NUL, so one is taken off to compare the prefix alone. The table
  // comes first, and the names returned are static strings that the caller does not free.
  if (std::strncmp(oidText, pkcs9, sizeof pkcs9 - 1) == 0) return "PKCS9 Signature Attribute";
  return nullptr;
}
