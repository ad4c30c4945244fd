#pragma once

#include "mail/core/ZuradidObject.h"
#include "mail/core/StringBuffer.h"

#include <cstdint>

class ByteFiller;
class LogBase;
class XString;

// The library's growable byte buffer. The block is owned (from std::malloc,
// freed with std::free) or borrowed from someone else, who keeps it; the first
// growth of a borrowed buffer copies the bytes into a block of its own.
//
// Running out of memory, or a size that would not fit in 32 bits, never throws
// and never loses content: the operation returns false and the buffer is as it was.
class DataBuffer : public ZuradidObject {
 public:
  DataBuffer();
  // Takes ownership of a block from std::malloc holding size bytes.
  DataBuffer(uint8_t* block, uint32_t size);
  explicit DataBuffer(uint32_t initialCapacity);
  DataBuffer(const DataBuffer&) = delete;
  DataBuffer& operator=(const DataBuffer&) = delete;
  ~DataBuffer() override;

  // Access.
  uint8_t* getData() { return data_; }
  const uint8_t* getData() const { return data_; }
  uint32_t getSize() const { return length_; }
  uint32_t getCapacity() const { return capacity_; }
  bool isBorrowed() const { return borrowed_; }
  uint8_t* getDataAt(int32_t index);
  const uint8_t* getDataAt(int32_t index) const;
  uint8_t firstByte() const;
  uint8_t lastByte() const;
  bool checkValid() const { return marker_ == liveMarker; }

  // Size and memory.
  void clear() { length_ = 0; }
  void secureClear();
  uint32_t shorten(uint32_t count);
  void setDataSize(uint32_t size);
  bool ensureBuffer(uint32_t capacity);
  bool trimCapacity();
  bool reallocate(uint32_t capacity);
  void dropData();
  uint8_t* releaseData();
  void takeData(uint8_t* block, uint32_t size);
  void adoptData(uint8_t* block, uint32_t size);
  void borrowData(uint8_t* block, uint32_t size);
  void moveFrom(DataBuffer& other);
  void takeFrom(DataBuffer* other);

  // Appending.
  bool appendChar(uint8_t byte);
  bool appendCharN(uint8_t byte, uint32_t count);
  int appendUtf8Char(uint16_t codePoint);
  bool appendBytes(const void* bytes, uint32_t count);
  bool appendBytesExact(const void* bytes, uint32_t count);
  bool append(const DataBuffer& other);
  bool appendRange(const DataBuffer& other, uint32_t offset, uint32_t count);
  bool appendSb(const StringBuffer& text);
  bool appendStr(const char* text);

  // Removing.
  void removeChunk(int32_t offset, int32_t count);
  void removeFromStart(uint32_t count);

  // Comparing and searching.
  bool equals(const DataBuffer& other) const;
  bool equalsBytes(const void* bytes, uint32_t count) const;
  bool containsChar(uint8_t byte) const;
  bool containsString(const char* text, uint32_t searchLength) const;
  bool is7bit() const;

  // Transforming in place.
  void replaceChar(uint8_t from, uint8_t to);
  void reverseBytes();
  void byteSwap4321();
  bool xorBuffers(const DataBuffer& a, const DataBuffer& b);

  // Block-cipher padding. Schemes: 0 PKCS #7, 1 filler then the pad length,
  // 2 filler only, 3 zeros, 4 spaces. The block size is 8 or else 16.
  // The filler supplies the free bytes of schemes 1 and 2.
  bool padForEncryption(int scheme, int blockSize, ByteFiller& filler);
  // Removes the padding of schemes 0 and 1 after checking it; false, with the
  // buffer unchanged, when the padding does not hold.
  bool unpadAfterDecryption(int scheme, int blockSize);

  // Upper-case hexadecimal text of the content, appended to out.
  bool toHexString(StringBuffer& out) const;

  // Conversions by encoding name ("base64", "qp", "hex", "url", ...; trimmed, case ignored).
  // Decoding appends nothing and fails for malformed text; an unknown name appends nothing and succeeds.
  bool appendEncoded(const char* text, const char* encoding);
  // Append the text to out; an unknown name empties out.
  void encodeAll(const char* encoding, StringBuffer& out) const;
  static void getEncoded(const char* encoding, const void* data, uint32_t count, StringBuffer& out);

  // Whole-file loading: replaces the content with the file, sized in 64 bits; a file that cannot be
  // held in memory fails with the buffer empty. The content is followed by four zero bytes.
  bool loadFileUtf8(const char* path, LogBase* log);
  bool loadFileAnsiPath(const char* path, LogBase* log);
  bool loadFileUtf16Path(const uint16_t* path, LogBase* log);

  // The content as UTF-16LE units: length / 2 units, a trailing odd byte left alone.
  void toUtf8Sb(StringBuffer& out) const;
  // True when the content looks like UTF-8 and does not convert from the given code page.
  bool isMislabeledUtf8(int codePage) const;
  void toUpperUtf16();
  void toLowerUtf16();
  void replaceUtf16Char(uint16_t from, uint16_t to);
  // Cuts after the first such unit, which becomes 0.
  void truncateAtUtf16Char(uint16_t unit);
  // Null appends the terminating zero unit alone.
  bool appendUtf16WithNul(const uint16_t* text);

 private:
  static constexpr uint8_t liveMarker = 0xDB;

  void checkAlive() const;
  bool growForAppend(uint32_t count);
  bool growTo(uint64_t capacity);
  void copyToEnd(const uint8_t* bytes, uint32_t count);
  void releaseBlock();
  bool loadFromPath(XString& path, bool ansiRoute, LogBase* log);

  uint8_t marker_;
  bool borrowed_;
  uint8_t* data_;
  uint32_t length_;
  uint32_t capacity_;
};

// Appends count bytes as upper-case hexadecimal, two digits a byte, to out.
bool appendHexUpper(const uint8_t* bytes, uint32_t count, StringBuffer& out);
