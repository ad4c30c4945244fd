/*
 * Builds small code page tables in their stored text form, decodes them into maps and checks the
 * entries for both directions. The first character of the text tells whether plain base64 or a
 * compressed block follows. A direction of 0 maps page bytes to UTF-16 units and 1 maps units to
 * bytes; keys and values are compared as hexadecimal text. The last tests feed the block
 * decompressor directly, including lengths that disagree and damaged streams.
 */
#include "mail/charset/EncodingConvert.h"
#include "mail/charset/HashConvert.h"
#include "mail/charset/UnicodeLookup.h"
#include "mail/charset/ZuradidBzip2.h"
#include "mail/charset/tests/HexBytes.h"
#include "mail/core/ContentCoding.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string base64Of(const std::vector<uint8_t>& bytes) {
  StringBuffer text;
  ContentCoding::encodeBase64NoCrLf(bytes.data(), static_cast<int>(bytes.size()), text);
  return text.getString();
}

std::string plainStoredText(const std::vector<uint8_t>& table) { return "x" + base64Of(table); }

// A block is four magic bytes, the length as a little-endian 32-bit number and a bzip2 stream. The
// length is a separate argument so that a test can state a wrong one.
std::vector<uint8_t> tableBlock(const std::vector<uint8_t>& table, uint32_t statedLength) {
  std::vector<uint8_t> block = {0xE1,
                                0xA7,
                                0x94,
                                0xB3,
                                static_cast<uint8_t>(statedLength),
                                static_cast<uint8_t>(statedLength >> 8),
                                static_cast<uint8_t>(statedLength >> 16),
                                static_cast<uint8_t>(statedLength >> 24)};
  // A bzip2 stream of a tiny input is longer than the input, hence the extra room. The size goes
  // in as the capacity and comes back as the number of bytes used, and just that many are copied
  // into the block.
  std::vector<char> compressed(table.size() + 600);
  unsigned int size = static_cast<unsigned int>(compressed.size());
  EXPECT_EQ(
      BZ2_bzBuffToBuffCompress(compressed.data(), &size, const_cast<char*>(reinterpret_cast<const char*>(table.data())),
                               static_cast<unsigned int>(table.size()), 3, 0, 0),
      BZ_OK);
  block.insert(block.end(), compressed.begin(), compressed.begin() + size);
  return block;
}

std::string compressedStoredText(const std::vector<uint8_t>& table) {
  return "c" + base64Of(tableBlock(table, static_cast<uint32_t>(table.size())));
}

std::string lookUp(const HashConvert& map, const std::string& key) {
  std::vector<uint8_t> bytes = hexBytes(key);
  uint8_t value[4];
  uint32_t length = 0;
  map.hcLookup(bytes.data(), static_cast<uint32_t>(bytes.size()), value, length);
  return length == 0 ? "none" : hexText(value, length);
}

// The capacity is set before decoding because a map without buckets drops its entries. The caller
// owns the returned map.
HashConvert* decodedMap(const std::string& text, uint32_t buckets, uint8_t direction) {
  auto* map = new HashConvert;
  map->setCapacity(buckets);
  EncodingConvert::decodeStoredTable(text.c_str(), *map, direction);
  return map;
}

TEST(StoredTable, PlainTextOf20127) {
  const char* text = "xYXUgoAAAAAA=";
  int count = 0;
  // The marker letter is skipped, and the remaining twelve characters decode to eight bytes: the
  // two format letters, one record of byte 20 with unit 00A0, and zeros that end the table. The
  // result is released with free.
  uint8_t* decoded = decodeBase64(text + 1, 12, &count);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(hexText(decoded, static_cast<size_t>(count)), "61 75 20 A0 00 00 00 00");
  std::free(decoded);

  HashConvert toUnicode;
  toUnicode.setCapacity(283);
  EncodingConvert::decodeStoredTable(text, toUnicode, 0);
  UnicodeLookup lookup;
  EncodingConvert::fillSingleByteTable(toUnicode, lookup);
  EXPECT_EQ(toUnicode.getTableFlag(), 1);
  // The leading a sets the table flag, which makes the lower half map to itself. That identity
  // also wins over the record for 20, so the array holds 0020 there and not 00A0. The map itself
  // has just the record, which is why 41 00 is not found below.
  for (int b = 0; b < 256; ++b) EXPECT_EQ(lookup.units[b], b < 0x80 ? b : 0) << b;

  HashConvert fromUnicode;
  fromUnicode.setCapacity(269);
  EncodingConvert::decodeStoredTable(text, fromUnicode, 1);
  EXPECT_EQ(lookUp(fromUnicode, "A0 00"), "20");
  EXPECT_EQ(lookUp(fromUnicode, "41 00"), "none");
}

// A 7-bit page without the ASCII identity: 0x20 has two records.
const std::vector<uint8_t> twoRecordsOfSpace = {
    'x',  'u',  0x20, 0x20, 0x00,  // 0x20 U+0020
    0x21, 0x21, 0x00,              // 0x41 U+0041
    0xE3, 0x5F, 0x00,              // 0x24 U+00A0: byte wraps past 0xFF
    0x00, 0x00, 0x00,
};

// A record is a byte step and a little-endian unit step, both added to the previous values. The
// steps 20, 21 and E3 give bytes 20, 41 and, after dropping the carry of 124 hexadecimal, 24; the
// units run 20, 41 and A0. The plain and the compressed form have to produce the same maps.
TEST(StoredTable, ByteWithTwoRecords) {
  for (const std::string& text : {plainStoredText(twoRecordsOfSpace), compressedStoredText(twoRecordsOfSpace)}) {
    std::unique_ptr<HashConvert> toUnicode(decodedMap(text, 283, 0));
    EXPECT_EQ(toUnicode->getTableFlag(), 0);
    EXPECT_EQ(lookUp(*toUnicode, "20"), "20 00");
    EXPECT_EQ(lookUp(*toUnicode, "41"), "41 00");
    EXPECT_EQ(lookUp(*toUnicode, "24"), "A0 00");
    std::unique_ptr<HashConvert> fromUnicode(decodedMap(text, 269, 1));
    EXPECT_EQ(lookUp(*fromUnicode, "20 00"), "20");
    EXPECT_EQ(lookUp(*fromUnicode, "A0 00"), "24");

    UnicodeLookup lookup;
    EncodingConvert::fillSingleByteTable(*toUnicode, lookup);
    // Bytes without a record stay 0, since this table does not set the flag that adds the ASCII
    // identity.
    EXPECT_EQ(lookup.units[0], 0);
    EXPECT_EQ(lookup.units[0x20], 0x20);
    EXPECT_EQ(lookup.units[0x24], 0xA0);
    EXPECT_EQ(lookup.units[0x41], 0x41);
    EXPECT_EQ(lookup.units[0x42], 0);
  }
}

// A zero byte step ends the single-byte section. The next records use two-byte steps and start
// counting anew: 889F with 4E9C, then steps of 1 and 64 hexadecimal give 88A0 with 4F00. Codes are
// stored low byte first in the table, but the map holds them lead byte first.
TEST(StoredTable, DoubleByteSection) {
  const std::vector<uint8_t> table = {
      'a',  'u',  0x80, 0xAC, 0x20,  // 0x80 U+20AC
      0x00, 0x9F, 0x88, 0x9C, 0x4E,  // 889F U+4E9C
      0x01, 0x00, 0x64, 0x00,        // 88A0 U+4F00
      0x00, 0x00,
  };
  std::string text = compressedStoredText(table);
  std::unique_ptr<HashConvert> toUnicode(decodedMap(text, 4919, 0));
  EXPECT_EQ(toUnicode->getTableFlag(), 1);
  EXPECT_EQ(lookUp(*toUnicode, "80"), "AC 20");
  EXPECT_EQ(lookUp(*toUnicode, "88 9F"), "9C 4E");
  EXPECT_EQ(lookUp(*toUnicode, "88 A0"), "00 4F");
  std::unique_ptr<HashConvert> fromUnicode(decodedMap(text, 7669, 1));
  EXPECT_EQ(lookUp(*fromUnicode, "00 4F"), "88 A0");
  EXPECT_EQ(lookUp(*fromUnicode, "AC 20"), "80");
}

TEST(StoredTable, TextCutShortKeepsTheRecordsBeforeTheCut) {
  // Keeps the two format letters, one whole record and two of the three bytes of the next. The
  // incomplete record must not be added.
  std::vector<uint8_t> table(twoRecordsOfSpace.begin(), twoRecordsOfSpace.begin() + 2 + 3 + 2);
  std::unique_ptr<HashConvert> toUnicode(decodedMap(plainStoredText(table), 283, 0));
  EXPECT_EQ(lookUp(*toUnicode, "20"), "20 00");
  EXPECT_EQ(lookUp(*toUnicode, "41"), "none");
}

// The letter d marks a table that edits an existing map. It has three sections, each closed by a
// zero: units to remove, one-byte mappings and two-byte mappings.
const std::vector<uint8_t> differenceTable = {
    'a',  'd',  0xA5, 0x00, 0x00, 0x00,  // remove U+00A5
    0xA0, 0xA0, 0x00, 0x00,              // U+00A0 -> A0
    0x85, 0x40, 0x22, 0x21, 0x00, 0x00,  // U+2122 -> 85 40
};

TEST(StoredTable, DifferenceFormat) {
  HashConvert map;
  map.setCapacity(4919);
  const std::vector<uint8_t> base = {'a',  'u',  0x20, 0xA0, 0x00, 0x3C, 0x05, 0x00,
                                     0x00, 0x40, 0x85, 0x22, 0x21, 0x00, 0x00};
  EncodingConvert::decodeStoredTable(plainStoredText(base).c_str(), map, 1);
  // Adds a second entry for 00A0 behind the one from the base table. Lookup does not show it,
  // because the earliest entry wins.
  std::vector<uint8_t> stale = {0xA0, 0x00};
  uint8_t staleValue = 0x99;
  map.hcInsert(stale.data(), 2, &staleValue, 1);
  ASSERT_EQ(lookUp(map, "A0 00"), "20");
  ASSERT_EQ(lookUp(map, "A5 00"), "5C");
  ASSERT_EQ(lookUp(map, "22 21"), "85 40");

  EncodingConvert::decodeStoredTable(compressedStoredText(differenceTable).c_str(), map, 1);
  EXPECT_EQ(lookUp(map, "A5 00"), "none");
  // Finding A0 requires that the older mappings to 20 and 99 were removed before the new one was
  // added; otherwise the earlier entry would still win.
  EXPECT_EQ(lookUp(map, "A0 00"), "A0");
  EXPECT_EQ(lookUp(map, "22 21"), "85 40");
  std::vector<uint8_t> key = {0xA0, 0x00};
  map.hcRemove(key.data(), 2);
  EXPECT_EQ(lookUp(map, "A0 00"), "none") << "an old mapping of a replaced key survived";
}

// A difference table lists changes from units to bytes, so in the other direction it adds no
// entries and the leading a still sets the flag.
TEST(StoredTable, DifferenceFormatToUnicodeOnlySetsTheFlag) {
  std::unique_ptr<HashConvert> map(decodedMap(plainStoredText(differenceTable), 31, 0));
  EXPECT_EQ(map->getTableFlag(), 1);
  for (uint32_t bucket = 0; bucket < 31; ++bucket) EXPECT_EQ(map->bucketSize(bucket), 0u);
}

// Covers a marker with nothing behind it, base64 without data and a block whose first magic byte
// is wrong.
TEST(StoredTable, UndecodableTextsLeaveTheMapEmpty) {
  std::vector<uint8_t> wrongMagic = tableBlock(twoRecordsOfSpace, 14);
  wrongMagic[0] = 0xE2;
  for (const std::string& text : {std::string("c"), std::string("x===="), "c" + base64Of(wrongMagic)}) {
    std::unique_ptr<HashConvert> map(decodedMap(text, 7, 0));
    EXPECT_EQ(map->getTableFlag(), 0) << text;
    for (uint32_t bucket = 0; bucket < 7; ++bucket) EXPECT_EQ(map->bucketSize(bucket), 0u) << text;
  }
}

// The stated length may fall short of the real one by 20 bytes, so 280 is accepted for 300 bytes
// and 279 is not. The z put in beforehand shows that output is replaced: a success leaves 300
// bytes, not 301, and a refused length leaves none.
TEST(ZuradidBzip2, Blocks) {
  std::vector<uint8_t> table(300, 'q');
  const struct {
    std::vector<uint8_t> block;
    bool result;
    size_t size;
  } cases[] = {
      {tableBlock(table, 300), true, 300},
      {tableBlock(table, 280), true, 300},
      {tableBlock(table, 279), false, 0},
  };
  for (const auto& c : cases) {
    DataBuffer block;
    fillBuffer(block, c.block);
    DataBuffer out;
    out.appendChar('z');
    ZuradidBzip2 bzip2;
    EXPECT_EQ(bzip2.unBzipWithHeader(block, out), c.result);
    EXPECT_EQ(out.getSize(), c.size);
  }
}

TEST(ZuradidBzip2, EmptyWrongMagicAndCutStreams) {
  ZuradidBzip2 bzip2;
  DataBuffer out;
  out.appendChar('z');
  DataBuffer empty;
  // An empty block counts as success and empties the output.
  EXPECT_TRUE(bzip2.unBzipWithHeader(empty, out));
  EXPECT_EQ(out.getSize(), 0u);

  std::vector<uint8_t> block = tableBlock(std::vector<uint8_t>(50, 'q'), 50);
  block[3] = 0;
  DataBuffer wrong;
  fillBuffer(wrong, block);
  out.appendChar('z');
  EXPECT_FALSE(bzip2.unBzipWithHeader(wrong, out));
  // A wrong magic is refused before the output is touched, so the z is still there. The cut stream
  // below has a valid header, gets as far as decompression and leaves the output empty.
  EXPECT_EQ(hexText(out), "7A");

  block[3] = 0xB3;
  block.resize(block.size() - 5);
  DataBuffer cut;
  fillBuffer(cut, block);
  EXPECT_FALSE(bzip2.unBzipWithHeader(cut, out));
  EXPECT_EQ(out.getSize(), 0u);
}

}  // namespace
