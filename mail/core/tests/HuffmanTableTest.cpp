/*
 * Checks the decoding tables for deflate's Huffman codes by walking them as an inflater would. A
 * test builds tables from code lengths, bit-reverses a code and passes it to lookup(), which must
 * return the right entry and use exactly the code's length. Hand-made sets cover the build
 * results, random complete sets cover the sub-tables, and the shared fixed tables are checked at
 * the edges of their code ranges.
 */
#include "mail/core/HuffmanTable.h"

#include <gtest/gtest.h>

#include "DeflateTestStreams.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Follows the tables for one code, the way the inflater reads it.
HuffmanEntry lookup(const HuffmanEntry* table, uint32_t bits, uint32_t reversedCode, uint32_t& used) {
  // The low bits of the input select the entry, so the first bit of a code is bit 0 of the index.
  HuffmanEntry entry = table[reversedCode & ((1u << bits) - 1)];
  used = 0;
  while (entry.operation > huffmanLiteral && entry.operation != huffmanInvalid) {
    used += entry.bits;
    // For a link, the amount by which operation exceeds huffmanLiteral is the index width of the
    // next table. The link's own bits are dropped first, so used adds up to the full code length
    // over the levels.
    uint32_t subBits = entry.operation - huffmanLiteral;
    entry = entry.subTable[(reversedCode >> used) & ((1u << subBits) - 1)];
  }
  used += entry.bits;
  return entry;
}

// Deflate packs codes starting with their top bit, while the tables are indexed from the low end.
// Code 110 of length 3, for instance, becomes 011.
uint32_t reversed(uint32_t code, uint32_t length) {
  uint32_t out = 0;
  for (uint32_t i = 0; i < length; ++i) out |= ((code >> (length - 1 - i)) & 1) << i;
  return out;
}

TEST(HuffmanTable, BuildResults) {
  struct Case {
    const char* name;
    std::vector<uint32_t> lengths;
    int result;
    bool hasTable;
  };
  // A length n takes up 1/2^n of the code space. {1,2,3,3} adds up to exactly 1, {2,2,2} to 3/4
  // and {1,1,1} to 3/2. An incomplete set still yields a table, while a set without codes counts
  // as complete but yields none.
  const Case cases[] = {
      {"complete", {1, 2, 3, 3}, huffmanComplete, true},
      {"incomplete", {2, 2, 2}, huffmanIncomplete, true},
      {"single one-bit code", {0, 1}, huffmanIncomplete, true},
      {"over-subscribed", {1, 1, 1}, huffmanOverSubscribed, false},
      {"no codes", {0, 0, 0}, huffmanComplete, false},
  };
  for (const Case& c : cases) {
    HuffmanEntry* table = nullptr;
    uint32_t bits = 9;
    EXPECT_EQ(buildHuffmanTable(c.lengths.data(), uint32_t(c.lengths.size()), 300, nullptr, nullptr, &table, bits),
              c.result)
        << c.name;
    EXPECT_EQ(table != nullptr, c.hasTable) << c.name;
    freeHuffmanTables(table);
  }
}

// Random complete codes with long lengths force sub-tables; every value must
// come back from its canonical code, with the code's full length used.
TEST(HuffmanTable, EveryCodeDecodesToItsValue) {
  std::mt19937 random(21);
  for (int round = 0; round < 300; ++round) {
    // Split a complete code at random: start with one code of length 0 and
    // keep splitting a random leaf until there are enough leaves.
    std::vector<uint32_t> leaves = {0};
    // Between 2 and 41 leaves: at least one split, so no leaf keeps length 0, and fewer than the
    // 60 symbols available. Each split turns one length n into two of n + 1, as in {0}, {1,1},
    // {2,1,2}, which keeps the code complete.
    uint32_t wanted = random() % 40 + 2;
    while (leaves.size() < wanted) {
      size_t pick = random() % leaves.size();
      // Deflate allows no code longer than 15 bits, so such a leaf cannot be split further.
      if (leaves[pick] == 15) continue;
      uint32_t length = ++leaves[pick];
      leaves.push_back(length);
    }
    std::vector<uint32_t> lengths(60, 0);
    std::vector<size_t> values(lengths.size());
    for (size_t i = 0; i < values.size(); ++i) values[i] = i;
    std::shuffle(values.begin(), values.end(), random);
    // Spreads the lengths over shuffled symbols; the others keep 0, which means no code.
    for (size_t i = 0; i < leaves.size(); ++i) lengths[values[i]] = leaves[i];

    HuffmanEntry* table = nullptr;
    // A first table of 1 to 9 bits is often narrower than the longest code, which then needs a
    // sub-table.
    uint32_t bits = random() % 9 + 1;
    ASSERT_EQ(buildHuffmanTable(lengths.data(), uint32_t(lengths.size()), 60, nullptr, nullptr, &table, bits),
              huffmanComplete);
    std::vector<uint32_t> codes = canonicalCodes(lengths);
    for (size_t value = 0; value < lengths.size(); ++value) {
      if (lengths[value] == 0) continue;
      uint32_t used = 0;
      HuffmanEntry entry = lookup(table, bits, reversed(codes[value], lengths[value]), used);
      EXPECT_EQ(entry.operation, huffmanLiteral) << "round " << round;
      EXPECT_EQ(entry.value, value) << "round " << round;
      EXPECT_EQ(used, lengths[value]) << "round " << round;
    }
    freeHuffmanTables(table);
  }
}

TEST(HuffmanTable, FixedTables) {
  const FixedHuffmanTables& fixed = buildFixedTables();
  ASSERT_NE(fixed.literals, nullptr);
  ASSERT_NE(fixed.distances, nullptr);
  // Repeated calls return the same object, so the tables are shared and a caller must not free
  // them.
  EXPECT_EQ(&fixed, &buildFixedTables());
  struct Case {
    bool distance;
    uint32_t code;
    uint32_t length;
    uint8_t operation;
    uint16_t value;
  };
  // For lengths and distances, operation is the number of extra bits and value the base: distance
  // code 29 has 13 extra bits from 24577. The 9-bit literals start at 0x190 with 144, so adding
  // 111 gives 255. Codes 0xC6 and 30 lie just past the last valid length and distance.
  const Case cases[] = {
      {false, 0x30, 8, huffmanLiteral, 0},
      {false, 0x190 + 111, 9, huffmanLiteral, 255},
      {false, 0, 7, huffmanEndOfBlock, 256},
      {false, 1, 7, 0, 3},
      {false, 0xC5, 8, 0, 258},
      {false, 0xC6, 8, huffmanInvalid, 0},
      {true, 4, 5, 1, 5},
      {true, 29, 5, 13, 24577},
      {true, 30, 5, huffmanInvalid, 0},
  };
  for (const Case& c : cases) {
    uint32_t used = 0;
    HuffmanEntry entry = c.distance ? lookup(fixed.distances, fixed.distanceBits, reversed(c.code, c.length), used)
                                    : lookup(fixed.literals, fixed.literalBits, reversed(c.code, c.length), used);
    EXPECT_EQ(entry.operation, c.operation) << c.code;
    EXPECT_EQ(used, c.length) << c.code;
    // An invalid entry must still use up its code's bits, but its value is not compared.
    if (c.operation != huffmanInvalid) {
      EXPECT_EQ(entry.value, c.value) << c.code;
    }
  }
}

}  // namespace
