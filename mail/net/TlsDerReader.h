#pragma once

#include <cstdint>

class LogBase;

// Reads a run of definite-length DER elements one after another, never past the bytes it was given.
class TlsDerReader {
 public:
  static constexpr uint8_t tagBoolean = 0x01;
  static constexpr uint8_t tagInteger = 0x02;
  static constexpr uint8_t tagBitString = 0x03;
  static constexpr uint8_t tagOctetString = 0x04;
  static constexpr uint8_t tagOid = 0x06;
  static constexpr uint8_t tagUtcTime = 0x17;
  static constexpr uint8_t tagGeneralizedTime = 0x18;
  static constexpr uint8_t tagSequence = 0x30;

  // One element: its identifier byte and content.
  struct Element {
    uint8_t tag = 0;
    const uint8_t* start = nullptr;  // header included
    const uint8_t* content = nullptr;
    uint32_t length = 0;
    uint32_t total = 0;

    bool sameContent(const uint8_t* bytes, uint32_t count) const;
  };

  TlsDerReader(const uint8_t* bytes, uint32_t length, LogBase& log) : bytes_(bytes), length_(length), log_(log) {}

  bool atEnd() const { return at_ >= length_; }
  uint8_t peekTag() const { return atEnd() ? 0 : bytes_[at_]; }
  // False at the end and for an element that is not whole.
  bool next(Element& element);
  bool expect(uint8_t tag, Element& element) { return next(element) && element.tag == tag; }

 private:
  const uint8_t* bytes_;
  uint32_t length_;
  uint32_t at_ = 0;
  LogBase& log_;
};
