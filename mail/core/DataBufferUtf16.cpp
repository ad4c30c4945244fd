/*
 * Treats the buffer's bytes as little-endian UTF-16 and converts, recases, replaces, cuts or
 * appends text in place. unitAt and setUnit build each unit from two bytes, so neither the
 * alignment of the data nor the byte order of the machine matters. Loops run to length_ / 2, which
 * leaves an odd last byte out.
 */
#include "mail/core/DataBuffer.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/core/Utf16Case.h"

namespace {

constexpr int utf16LePage = 1200;
constexpr int utf8Page = 65001;

uint16_t unitAt(const uint8_t* bytes, uint32_t index) { return uint16_t(bytes[2 * index] | bytes[2 * index + 1] << 8); }

void setUnit(uint8_t* bytes, uint32_t index, uint16_t unit) {
  bytes[2 * index] = uint8_t(unit);
  bytes[2 * index + 1] = uint8_t(unit >> 8);
}

}  // namespace

void DataBuffer::toUtf8Sb(StringBuffer& out) const {
  checkAlive();
  out.clear();
  if (length_ == 0) return;
  DataBuffer converted;
  EncodingConvert().EncConvert(utf16LePage, utf8Page, data_, length_, converted);
  out.appendDataBuffer(converted);
}

// True when the bytes hold a pair typical of UTF-8 for U+0080 to U+00FF and also fail to convert
// from codePage. The cheap scan runs first, so plain ASCII never costs a conversion.
bool DataBuffer::isMislabeledUtf8(int codePage) const {
  checkAlive();
  bool pairFound = false;
  for (uint32_t i = 0; i + 1 < length_ && !pairFound; ++i)
    pairFound = (data_[i] == 0xC2 || data_[i] == 0xC3) && data_[i + 1] >= 0x80;
  if (!pairFound) return false;
  DataBuffer scratch;
  return !EncodingConvert().EncConvert(codePage, utf8Page, data_, length_, scratch);
}

void DataBuffer::toUpperUtf16() {
  checkAlive();
  for (uint32_t i = 0; i < length_ / 2; ++i) setUnit(data_, i, utf16ToUpper(unitAt(data_, i)));
}

void DataBuffer::toLowerUtf16() {
  checkAlive();
  for (uint32_t i = 0; i < length_ / 2; ++i) setUnit(data_, i, utf16ToLower(unitAt(data_, i)));
}

void DataBuffer::replaceUtf16Char(uint16_t from, uint16_t to) {
  checkAlive();
  if (from == 0 || to == 0 || length_ < 2) return;
  for (uint32_t i = 0; i < length_ / 2; ++i) {
    if (unitAt(data_, i) == from) setUnit(data_, i, to);
  }
}

void DataBuffer::truncateAtUtf16Char(uint16_t unit) {
  checkAlive();
  if (unit == 0 || data_ == nullptr || length_ < 2) return;
  for (uint32_t i = 0; i < length_ / 2; ++i) {
    if (unitAt(data_, i) == unit) {
      // The matched unit becomes the terminator and stays counted: cutting "ab;c" (8 bytes) at ';'
      // leaves 6 bytes, the last two zero.
      setUnit(data_, i, 0);
      length_ = 2 * (i + 1);
      return;
    }
  }
  // Without a match only an odd last byte goes, so 7 becomes 6.
  length_ = 2 * (length_ / 2);
}

bool DataBuffer::appendUtf16WithNul(const uint16_t* text) {
  checkAlive();
  uint32_t start = length_;
  for (const uint16_t* unit = text; unit != nullptr && *unit != 0; ++unit) {
    const uint8_t pair[2] = {uint8_t(*unit), uint8_t(*unit >> 8)};
    if (!appendBytes(pair, 2)) {
      // A failed append takes back the units already added, so the text goes in whole or not at
      // all. A null text adds just the terminator.
      length_ = start;
      return false;
    }
  }
  if (appendCharN(0, 2)) return true;
  length_ = start;
  return false;
}
