/*
 * Builds the lookup tables that decode deflate's Huffman codes. buildHuffmanTable turns a list of
 * code lengths into a first-level table indexed by the next input bits, with sub-tables for codes
 * longer than that index; leafFor makes the entries from the base and extra-bit arrays. The tables
 * of one set are chained, so freeHuffmanTables needs just the first level. buildFixedTables
 * creates deflate's predefined pair once and shares it, so its callers must not free it.
 */
#include "mail/core/HuffmanTable.h"

#include <cstddef>
#include <cstdlib>

// Lengths 3 to 258 for codes 257 to 285; 286 and 287 never occur in valid data.
const uint16_t huffmanLengthBases[31] = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,  15,  17,  19,  23, 27, 31,
                                         35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258, 0,  0};
// Extra bits added to the base: code 265 has index 8, base 11 and one extra bit, so it covers
// lengths 11 and 12. The last two entries mark codes 286 and 287 as invalid.
const uint8_t huffmanLengthExtras[31] = {0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         1,
                                         1,
                                         1,
                                         1,
                                         2,
                                         2,
                                         2,
                                         2,
                                         3,
                                         3,
                                         3,
                                         3,
                                         4,
                                         4,
                                         4,
                                         4,
                                         5,
                                         5,
                                         5,
                                         5,
                                         0,
                                         huffmanInvalid,
                                         huffmanInvalid};
const uint16_t huffmanDistanceBases[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
// The last code has base 24577 and 13 extra bits, reaching 24577 + 8191 = 32768, deflate's largest
// distance.
const uint8_t huffmanDistanceExtras[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                           6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

namespace {

constexpr uint32_t maxCodeLength = 15;
constexpr uint32_t maxValues = 320;

uint32_t reverseBits(uint32_t code, uint32_t length) {
  uint32_t reversed = 0;
  // Code 110 of length 3 comes out as 011.
  for (uint32_t i = 0; i < length; ++i) {
    reversed = (reversed << 1) | (code & 1);
    code >>= 1;
  }
  return reversed;
}

HuffmanEntry makeEntry(uint8_t operation, uint32_t bits, uint16_t value) {
  HuffmanEntry entry;
  entry.operation = operation;
  entry.bits = static_cast<uint8_t>(bits);
  entry.value = value;
  return entry;
}

// Every table carries one hidden entry in front of it that links to the
// table allocated before it, so that a whole set frees from its first level.
HuffmanEntry* allocateTable(uint32_t bits, HuffmanEntry* link) {
  size_t size = size_t(1) << bits;
  auto* block = static_cast<HuffmanEntry*>(std::malloc((size + 1) * sizeof(HuffmanEntry)));
  if (block == nullptr) return nullptr;
  block[0].operation = huffmanInvalid;
  block[0].bits = 0;
  block[0].subTable = link;
  // Bit patterns that no code claims keep this invalid entry, which is how gaps in an incomplete
  // code are recognised.
  for (size_t i = 1; i <= size; ++i) block[i] = makeEntry(huffmanInvalid, bits, 0);
  // The caller's pointer skips the hidden entry, so table[-1] is the link and table - 1 is what
  // must be freed.
  return block + 1;
}

HuffmanEntry leafFor(uint32_t value, uint32_t bits, uint32_t literalCount, const uint16_t* bases,
                     const uint8_t* extras) {
  if (value < literalCount)
    return makeEntry(value == 256 ? huffmanEndOfBlock : huffmanLiteral, bits, static_cast<uint16_t>(value));
  // Here the operation is the number of extra bits and the value the base. Distance tables pass a
  // literalCount of 0, so all their values come this way.
  return makeEntry(extras[value - literalCount], bits, bases[value - literalCount]);
}

FixedHuffmanTables makeFixedTables() {
  uint32_t lengths[288];
  for (uint32_t value = 0; value < 288; ++value)
    lengths[value] = value < 144 ? 8 : value < 256 ? 9 : value < 280 ? 7 : 8;
  // Index widths 9 and 5 equal the longest codes of the two sets, so neither needs a sub-table.
  FixedHuffmanTables fixed = {nullptr, 9, nullptr, 5};
  HuffmanEntry* literals = nullptr;
  if (buildHuffmanTable(lengths, 288, 257, huffmanLengthBases, huffmanLengthExtras, &literals, fixed.literalBits) !=
      huffmanComplete)
    return {nullptr, 0, nullptr, 0};
  for (uint32_t value = 0; value < 30; ++value) lengths[value] = 5;
  // Codes 30 and 31 are left out: they would be invalid distances anyway.
  HuffmanEntry* distances = nullptr;
  int result =
      buildHuffmanTable(lengths, 30, 0, huffmanDistanceBases, huffmanDistanceExtras, &distances, fixed.distanceBits);
  if (result != huffmanComplete && result != huffmanIncomplete) {
    freeHuffmanTables(literals);
    return {nullptr, 0, nullptr, 0};
  }
  fixed.literals = literals;
  fixed.distances = distances;
  return fixed;
}

}  // namespace

int buildHuffmanTable(const uint32_t* lengths, uint32_t n, uint32_t literalCount, const uint16_t* bases,
                      const uint8_t* extras, HuffmanEntry** table, uint32_t& bits) {
  *table = nullptr;
  if (n > maxValues) return huffmanOverSubscribed;
  uint32_t count[maxCodeLength + 1] = {};
  // Each length must be at most 15, as it indexes count directly; 0 marks an unused value.
  for (uint32_t value = 0; value < n; ++value) ++count[lengths[value]];
  uint32_t shortest = 1;
  while (shortest <= maxCodeLength && count[shortest] == 0) ++shortest;
  uint32_t longest = maxCodeLength;
  while (longest > 0 && count[longest] == 0) --longest;
  // No value has a code: the result is complete, but the table stays null.
  if (longest == 0) {
    bits = 0;
    return huffmanComplete;
  }
  if (bits < shortest) bits = shortest;
  // A request for 9 bits with a longest code of 7 gives a 7-bit table; callers must index with the
  // width written back here.
  if (bits > longest) bits = longest;

  // Kraft sum: codes left free at each length.
  int64_t left = 1;
  for (uint32_t length = 1; length <= longest; ++length) {
    // Lengths 1, 2, 2 give 1 and then 0, a complete code; 1, 1, 1 give -1, more codes than
    // patterns.
    left = left * 2 - count[length];
    if (left < 0) return huffmanOverSubscribed;
  }

  // Values in code order (by length, then by value) with their codes, bit-reversed
  // because deflate sends codes from the most significant bit while the reader
  // takes bits from the least significant.
  uint32_t nextCode[maxCodeLength + 2] = {};
  uint32_t nextSlot[maxCodeLength + 2] = {};
  for (uint32_t length = 1; length <= maxCodeLength; ++length) {
    // Lengths 2, 1, 3, 3 for values 0 to 3 give first codes 0, 2 and 6 for lengths 1 to 3, so
    // value 1 gets 0, value 0 gets 10, and values 2 and 3 get 110 and 111.
    nextCode[length + 1] = (nextCode[length] + count[length]) << 1;
    nextSlot[length + 1] = nextSlot[length] + count[length];
  }
  uint16_t ordered[maxValues];
  uint32_t reversed[maxValues];
  for (uint32_t value = 0; value < n; ++value) {
    uint32_t length = lengths[value];
    if (length == 0) continue;
    uint32_t slot = nextSlot[length]++;
    ordered[slot] = static_cast<uint16_t>(value);
    reversed[slot] = reverseBits(nextCode[length]++, length);
  }
  uint32_t total = n - count[0];

  HuffmanEntry* root = allocateTable(bits, nullptr);
  if (root == nullptr) return huffmanOutOfMemory;
  uint32_t rootSize = uint32_t(1) << bits;
  uint32_t rootMask = rootSize - 1;
  HuffmanEntry* lastSubTable = nullptr;
  uint32_t subBits = 0;
  uint32_t subPrefix = 0;
  for (uint32_t k = 0; k < total; ++k) {
    uint32_t value = ordered[k];
    uint32_t length = lengths[value];
    if (length <= bits) {
      HuffmanEntry leaf = leafFor(value, length, literalCount, bases, extras);
      // A code shorter than the index fills every slot whose low bits match it: in a 3-bit table
      // the reversed code 01 fills slots 1 and 5.
      for (uint32_t index = reversed[k]; index < rootSize; index += uint32_t(1) << length) root[index] = leaf;
      continue;
    }
    uint32_t prefix = reversed[k] & rootMask;
    if (lastSubTable == nullptr || prefix != subPrefix) {
      // Codes that share a first-level prefix follow one another, longest last:
      // the sub-table is as wide as that last code needs.
      uint32_t last = k;
      while (last + 1 < total && (reversed[last + 1] & rootMask) == prefix) ++last;
      subBits = lengths[ordered[last]] - bits;
      HuffmanEntry* subTable = allocateTable(subBits, lastSubTable);
      if (subTable == nullptr) {
        root[-1].subTable = lastSubTable;
        freeHuffmanTables(root);
        return huffmanOutOfMemory;
      }
      lastSubTable = subTable;
      subPrefix = prefix;
      // A reader gets the width of the sub-table's index by subtracting huffmanLiteral.
      root[prefix].operation = static_cast<uint8_t>(huffmanLiteral + subBits);
      root[prefix].bits = static_cast<uint8_t>(bits);
      root[prefix].subTable = subTable;
    }
    // The root entry already accounts for the first bits, so the leaf counts just the rest: with
    // bits 9, a code of length 11 in a 3-bit sub-table has rest 2 and fills two slots.
    uint32_t rest = length - bits;
    HuffmanEntry leaf = leafFor(value, rest, literalCount, bases, extras);
    for (uint32_t index = reversed[k] >> bits; index < (uint32_t(1) << subBits); index += uint32_t(1) << rest)
      lastSubTable[index] = leaf;
  }
  root[-1].subTable = lastSubTable;
  *table = root;
  return left > 0 ? huffmanIncomplete : huffmanComplete;
}

void freeHuffmanTables(HuffmanEntry* table) {
  while (table != nullptr) {
    HuffmanEntry* link = table[-1].subTable;
    std::free(table - 1);
    table = link;
  }
}

const FixedHuffmanTables& buildFixedTables() {
  // Built by the first inflater; a second thread arriving meanwhile waits for it.
  static const FixedHuffmanTables fixed = makeFixedTables();
  // The pointers are null if memory ran out during that single build.
  return fixed;
}
