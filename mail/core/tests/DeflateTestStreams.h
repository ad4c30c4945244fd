/*
 * Feeds inflater tests with input from two sources and records what comes out. zlibDeflate
 * compresses data with zlib, while BitWriter and DynamicBlockWriter build streams bit by bit with
 * code lengths the caller picks. A DynamicBlockWriter writes its block header while it is
 * constructed, so it must be created at the point in the BitWriter where the block starts. Extra
 * bits go straight to the BitWriter, after the literal or distance call they belong to.
 */
#pragma once

#include "mail/core/Output.h"

#include <zlib.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

// Collects what an inflater writes, one entry per write call.
class RecordingOutput : public Output {
 public:
  uint32_t writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor*, LogBase&) override {
    // A refused write reports 0 items and leaves no trace in the records.
    if (refuseWrites) return 0;
    writeSizes.push_back(itemSize * itemCount);
    bytes.append(static_cast<const char*>(data), size_t(itemSize) * itemCount);
    return itemCount;
  }

  std::string bytes;
  std::vector<uint32_t> writeSizes;
  bool refuseWrites = false;
};

// Raw deflate from zlib, the independent producer.
inline std::string zlibDeflate(const std::string& data, int level, int strategy) {
  z_stream stream = {};
  // Window bits of -15 ask for raw deflate with a 32 KB window and no zlib header or checksum.
  deflateInit2(&stream, level, Z_DEFLATED, -15, 8, strategy);
  // Sized by deflateBound so that the single deflate call can finish; the unused rest is cut off
  // below by total_out.
  std::string out(deflateBound(&stream, uLong(data.size())) + 16, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
  stream.avail_out = uInt(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Text with plenty of repeats, and bytes with none, from a fixed seed.
inline std::string sampleText(size_t size) {
  static const char* const words[] = {"mailbox ", "message ",    "From: ", "Subject: ", "folder\r\n",
                                      "export ",  "attachment ", "the ",   "a ",        "inbox "};
  std::mt19937 random(7);
  std::string text;
  while (text.size() < size) text += words[random() % 10];
  text.resize(size);
  return text;
}

inline std::string sampleBinary(size_t size, uint32_t seed = 11) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = char(random());
  return bytes;
}

// Writes a deflate bit stream: fields least significant bit first, Huffman
// codes most significant bit first.
class BitWriter {
 public:
  void put(uint32_t value, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) putBit((value >> i) & 1);
  }
  void putCode(uint32_t code, uint32_t length) {
    for (uint32_t i = length; i-- > 0;) putBit((code >> i) & 1);
  }
  std::string bytes() const { return bytes_; }

 private:
  // Bytes fill from bit 0 upward: put(1, 1) and then put(2, 2) give 0x05. Unused bits of the last
  // byte stay 0.
  void putBit(uint32_t bit) {
    if (bitCount_ % 8 == 0) bytes_.push_back('\0');
    if (bit) bytes_.back() = char(bytes_.back() | (1 << (bitCount_ % 8)));
    ++bitCount_;
  }

  std::string bytes_;
  uint32_t bitCount_ = 0;
};

// Canonical codes of RFC 1951 section 3.2.2 for the given lengths.
inline std::vector<uint32_t> canonicalCodes(const std::vector<uint32_t>& lengths) {
  uint32_t count[16] = {};
  for (uint32_t length : lengths) ++count[length];
  // Length 0 marks an unused symbol; if it were counted, it would shift the first codes.
  count[0] = 0;
  uint32_t next[16] = {};
  uint32_t code = 0;
  // Lengths {2, 1, 3, 3} give first codes 0, 2 and 6 for lengths 1 to 3, and so the binary codes
  // 10, 0, 110 and 111. No length may pass 15.
  for (int bits = 1; bits < 16; ++bits) {
    code = (code + count[bits - 1]) << 1;
    next[bits] = code;
  }
  std::vector<uint32_t> codes(lengths.size());
  for (size_t value = 0; value < lengths.size(); ++value)
    if (lengths[value] != 0) codes[value] = next[lengths[value]]++;
  return codes;
}

// A dynamic block whose header sends every code length as a 4-bit code
// (all sixteen length symbols at length 4, no repeats).
class DynamicBlockWriter {
 public:
  DynamicBlockWriter(BitWriter& bits, bool last, const std::map<uint32_t, uint32_t>& literalLengths,
                     uint32_t literalCount, const std::map<uint32_t, uint32_t>& distanceLengths, uint32_t distanceCount)
      : bits_(bits), literalLengths_(literalCount), distanceLengths_(distanceCount) {
    for (const auto& entry : literalLengths) literalLengths_[entry.first] = entry.second;
    for (const auto& entry : distanceLengths) distanceLengths_[entry.first] = entry.second;
    literalCodes_ = canonicalCodes(literalLengths_);
    distanceCodes_ = canonicalCodes(distanceLengths_);
    bits.put(last ? 1 : 0, 1);
    bits.put(2, 2);
    // literalCount has to be at least 257 and distanceCount at least 1, or these unsigned
    // subtractions wrap around.
    bits.put(literalCount - 257, 5);
    bits.put(distanceCount - 1, 5);
    bits.put(19 - 4, 4);
    static const uint32_t order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    // Symbols 0 to 15 all get length 4, which makes the canonical code of each equal to the symbol
    // itself. That is why the loops below can write a length directly as its code.
    for (uint32_t symbol : order) bits.put(symbol < 16 ? 4 : 0, 3);
    for (uint32_t length : literalLengths_) bits.putCode(length, 4);
    for (uint32_t length : distanceLengths_) bits.putCode(length, 4);
  }
  // Also serves 256, which ends the block, and the length symbols above it. A symbol with length 0
  // writes no bits.
  void literal(uint32_t value) { bits_.putCode(literalCodes_[value], literalLengths_[value]); }
  void distance(uint32_t value) { bits_.putCode(distanceCodes_[value], distanceLengths_[value]); }

 private:
  BitWriter& bits_;
  std::vector<uint32_t> literalLengths_;
  std::vector<uint32_t> distanceLengths_;
  std::vector<uint32_t> literalCodes_;
  std::vector<uint32_t> distanceCodes_;
};
