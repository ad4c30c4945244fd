/*
 * Turns plain C++ values into ASN.1 nodes holding content bytes; no identifier or length bytes are
 * written here. Apart from newContextPrimitive, which fills its own node, the builders check or
 * convert their input and then go through newPrimitive or newConstructed, which allocate the node
 * and give it a tag. Texts for object identifiers and times are checked by the local helpers
 * before a node exists, so a refused text leaves nothing to free. A null result means refused
 * input or a failed allocation, and a returned node is the caller's.
 */
#include "mail/pki/Asn1.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "mail/core/ZuradidSysTime.h"
#include "mail/pki/AsnTags.h"
#include "mail/pki/OidArc.h"

namespace {

// Object identifiers longer than this are refused.
constexpr uint32_t oidContentLimit = 512;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one decimal arc at text[pos]; false for no digits or a value past OidArc's cap.
bool readArc(const char* text, size_t end, size_t& pos, OidArc& arc) {
  // pos moves past each digit as it is read and stays moved on failure, so encodeOidText gives up
  // at the first false.
  if (pos >= end || !isDigit(text[pos])) return false;
  while (pos < end && isDigit(text[pos])) {
    if (!arc.pushDigit(uint8_t(text[pos++] - '0'))) return false;
  }
  return true;
}

// The size test comes before the copy, so a refused value leaves content and length as they were.
// It is strict: the content ends at 511 bytes at most, within the buffer newOid supplies.
bool appendSubidentifier(const OidArc& value, uint8_t* content, uint32_t& length) {
  std::vector<uint8_t> groups;
  value.appendGroups(groups);
  if (length + groups.size() >= oidContentLimit) return false;
  for (uint8_t group : groups) content[length++] = group;
  return true;
}

// Encodes "X.Y[.arc]..." into content; false for anything else, and for a first pair that is no
// identifier (X above 2, or Y above 39 under X of 0 or 1).
bool encodeOidText(const char* text, uint8_t* content, uint32_t& length) {
  size_t start = 0;
  size_t end = std::strlen(text);
  while (start < end && isSpace(text[start])) ++start;
  while (end > start && isSpace(text[end - 1])) --end;
  size_t pos = start;
  OidArc first;
  OidArc second;
  // Two arcs are the minimum: "1" fails because the text ends before a dot, and "1." because no
  // digit follows it.
  if (!readArc(text, end, pos, first) || pos >= end || text[pos++] != '.' || !readArc(text, end, pos, second))
    return false;
  if (!first.isBelow(3) || (first.isBelow(2) && !second.isBelow(40))) return false;
  length = 0;
  // The first two arcs share one subidentifier, 40 * X + Y: "1.2" becomes 42 and "2.100" becomes
  // 180. The test above keeps Y below 40 under 0 and 1, otherwise "0.40" and "1.0" would both give
  // 40.
  if (!second.add(40 * first.low()) || !appendSubidentifier(second, content, length)) return false;
  // Each turn needs a dot with an arc behind it, so "1.2." fails for its missing arc and "1.2 .3"
  // for the space inside.
  while (pos < end) {
    OidArc arc;
    if (text[pos++] != '.' || !readArc(text, end, pos, arc) || !appendSubidentifier(arc, content, length)) return false;
  }
  return true;
}

// Reads text[pos] and text[pos + 1] with no bound of its own; isUtcTime settles the length before
// the first call.
bool readTwoDigits(const char* text, size_t pos, int& value) {
  if (!isDigit(text[pos]) || !isDigit(text[pos + 1])) return false;
  value = (text[pos] - '0') * 10 + (text[pos + 1] - '0');
  return true;
}

// month indexes the table, so it must be 1 to 12. isUtcTime tests the month earlier in the same ||
// chain, which stops before this call for a bad one.
int daysInMonth(int twoDigitYear, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Two-digit years stand for 1950 to 2049, where every fourth year is a leap year.
  if (month == 2 && twoDigitYear % 4 == 0) return 29;
  return days[month - 1];
}

// YYMMDDhhmm, optional ss, then "Z" or +hhmm / -hhmm.
bool isUtcTime(const char* text) {
  size_t length = std::strlen(text);
  // Ten digits and "Z" make 11 characters, seconds add 2 (13), and an offset in place of "Z" takes
  // 5 (15 and 17). With the length settled, the reads below stay inside the text.
  if (length != 11 && length != 13 && length != 15 && length != 17) return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!readTwoDigits(text, 0, year) || !readTwoDigits(text, 2, month) || !readTwoDigits(text, 4, day) ||
      !readTwoDigits(text, 6, hour) || !readTwoDigits(text, 8, minute))
    return false;
  size_t zone = 10;
  // Only these two lengths have room for seconds; the zone sign then sits at index 12 instead of
  // 10.
  if (length == 13 || length == 17) {
    if (!readTwoDigits(text, 10, second)) return false;
    zone = 12;
  }
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
    return false;
  // The length is compared again because the first test does not tie it to the zone form: 15
  // characters with "Z" at index 10 fail here, since 11 were due.
  if (text[zone] == 'Z') return length == zone + 1;
  int offsetHours = 0, offsetMinutes = 0;
  return (text[zone] == '+' || text[zone] == '-') && length == zone + 5 && readTwoDigits(text, zone + 1, offsetHours) &&
         readTwoDigits(text, zone + 3, offsetMinutes) && offsetHours <= 23 && offsetMinutes <= 59;
}

}  // namespace

// Writes the shortest two's complement form, high byte first, 1 to 4 bytes; out needs room for 4.
// For 128 the bytes are 00 00 00 80: two zeros are dropped, but the third stays because 80 has its
// top bit set, giving 00 80. For -128, FF FF FF 80 shrinks to 80.
int intToDerContent(int32_t value, uint8_t* out) {
  uint32_t bits = uint32_t(value);
  uint8_t bytes[4] = {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
  // The scan stops at index 3, so the last byte is kept whatever it is and 0 is written as a
  // single 00.
  int first = 0;
  // A leading byte is redundant when it only repeats the sign bit of the byte after it.
  while (first < 3 && ((bytes[first] == 0x00 && (bytes[first + 1] & 0x80) == 0) ||
                       (bytes[first] == 0xFF && (bytes[first + 1] & 0x80) != 0)))
    ++first;
  int count = 4 - first;
  std::memcpy(out, bytes + first, size_t(count));
  return count;
}

// The caller gets a filled node or null: one whose content could not be set is deleted here.
Asn1* Asn1::newPrimitive(uint32_t tagNumber, const uint8_t* bytes, uint32_t length) {
  auto* node = new (std::nothrow) Asn1();
  if (node == nullptr) return nullptr;
  node->setIdentifier(AsnClass::universal, true, tagNumber);
  if (!node->setContent(bytes, length)) {
    delete node;
    return nullptr;
  }
  return node;
}

// The child list is made at once, so running out of memory for it shows here as null and not at
// the first child.
Asn1* Asn1::newConstructed(uint8_t tagClass, uint32_t tagNumber) {
  auto* node = new (std::nothrow) Asn1();
  if (node == nullptr) return nullptr;
  node->setIdentifier(tagClass, false, tagNumber);
  if (!node->ensureChildList()) {
    delete node;
    return nullptr;
  }
  return node;
}

// The terminating NUL is not part of the content. A null text gives a node with empty content,
// whereas newOid and newUtcTime refuse null.
Asn1* Asn1::newText(uint32_t tagNumber, const char* text) {
  if (text == nullptr) return newPrimitive(tagNumber, nullptr, 0);
  return newPrimitive(tagNumber, reinterpret_cast<const uint8_t*>(text), uint32_t(std::strlen(text)));
}

Asn1* Asn1::newBoolean(bool value) {
  uint8_t content = value ? 0xFF : 0x00;
  return newPrimitive(AsnTag::boolean, &content, 1);
}

Asn1* Asn1::newInteger(int32_t value) {
  uint8_t content[5];
  int count = intToDerContent(value, content);
  return newPrimitive(AsnTag::integer, content, uint32_t(count));
}

Asn1* Asn1::newUnsignedInteger(const uint8_t* bytes, uint32_t count) {
  if (bytes == nullptr || count == 0) return nullptr;
  // INTEGER is signed, so a magnitude with its top bit set would read as negative. It gets a zero
  // byte in front: 80 01 becomes 00 80 01, while 7F goes in as it is.
  if ((bytes[0] & 0x80) == 0) return newPrimitive(AsnTag::integer, bytes, count);
  DataBuffer content;
  if (!content.appendChar(0x00) || !content.appendBytes(bytes, count)) return nullptr;
  return newPrimitive(AsnTag::integer, content.getData(), content.getSize());
}

Asn1* Asn1::newOctetString(const uint8_t* bytes, uint32_t count) {
  // Null is accepted with a zero count only, which gives an empty string.
  if (bytes == nullptr && count != 0) return nullptr;
  return newPrimitive(AsnTag::octetString, bytes, count);
}

Asn1* Asn1::newBitString(const uint8_t* bytes, uint32_t count) {
  if (bytes == nullptr && count != 0) return nullptr;
  // The unused-bit count comes first even for no bits: an empty content is no BIT STRING.
  DataBuffer content;
  // The input is whole bytes, so the unused-bit count is 0: the byte A5 becomes the content 00 A5.
  if (!content.appendChar(0x00) || !content.appendBytes(bytes, count)) return nullptr;
  return newPrimitive(AsnTag::bitString, content.getData(), content.getSize());
}

Asn1* Asn1::newOid(const char* text) {
  if (text == nullptr) return nullptr;
  uint8_t content[oidContentLimit];
  uint32_t length = 0;
  if (!encodeOidText(text, content, length)) return nullptr;
  return newPrimitive(AsnTag::objectIdentifier, content, length);
}

Asn1* Asn1::newNull() { return newPrimitive(AsnTag::null, nullptr, 0); }

Asn1* Asn1::newSequence() { return newConstructed(AsnClass::universal, AsnTag::sequence); }

Asn1* Asn1::newSet() { return newConstructed(AsnClass::universal, AsnTag::set); }

Asn1* Asn1::newContextConstructed(uint32_t tagNumber) { return newConstructed(AsnClass::contextSpecific, tagNumber); }

// Takes over content in either outcome: the node receives it, or it is deleted here when there is
// no node to hold it. The caller must not free it after a null result.
Asn1* Asn1::newContextPrimitive(uint32_t tagNumber, DataBuffer* content) {
  auto* node = new (std::nothrow) Asn1();
  if (node == nullptr) {
    delete content;
    return nullptr;
  }
  node->setIdentifier(AsnClass::contextSpecific, true, tagNumber);
  node->takeContent(content);
  return node;
}

Asn1* Asn1::newIa5String(const char* text) { return newText(AsnTag::ia5String, text); }

Asn1* Asn1::newT61String(const char* text) { return newText(AsnTag::t61String, text); }

Asn1* Asn1::newPrintableString(const char* text) { return newText(AsnTag::printableString, text); }

Asn1* Asn1::newUtf8String(const char* text) { return newText(AsnTag::utf8String, text); }

Asn1* Asn1::newUtcTime(const char* text) {
  if (text == nullptr || !isUtcTime(text)) return nullptr;
  return newText(AsnTag::utcTime, text);
}

Asn1* Asn1::newUtcTimeNow() {
  ZuradidSysTime now;
  now.getCurrentGmt();
  char text[32];
  // Each field is padded to two digits and the year cut to its last two, so 2031 is written as 31.
  // The result has the 13-character form with seconds and "Z" and skips the isUtcTime check.
  std::snprintf(text, sizeof text, "%02u%02u%02u%02u%02u%02uZ", unsigned(now.year % 100), unsigned(now.month),
                unsigned(now.day), unsigned(now.hour), unsigned(now.minute), unsigned(now.second));
  return newText(AsnTag::utcTime, text);
}
