#pragma once

#include <cstdint>

// One entry of a decoding table. The low bits of the input index a table; the
// entry says how many of them belong to the code and what the code stands for.
struct HuffmanEntry {
  // Operation: 0 to 13 a length or distance base followed by that many extra
  // bits; huffmanEndOfBlock; huffmanLiteral; above huffmanLiteral (but not
  // huffmanInvalid) a sub-table indexed by operation - huffmanLiteral more bits.
  uint8_t operation;
  uint8_t bits;
  union {
    uint16_t value;
    HuffmanEntry* subTable;
  };
};

constexpr uint8_t huffmanEndOfBlock = 15;
constexpr uint8_t huffmanLiteral = 16;
constexpr uint8_t huffmanInvalid = 99;

enum HuffmanBuildResult {
  huffmanComplete = 0,
  huffmanIncomplete = 1,
  huffmanOverSubscribed = 2,
  huffmanOutOfMemory = 3,
};

// Builds the decoding tables of the canonical code given by n code lengths
// (0 to 15, 0 = unused value; n at most 320). Values below literalCount
// decode as literals (256 as the end of block); value x from literalCount on
// decodes as bases[x - literalCount] with extras[x - literalCount] extra bits.
// bits asks for the first-level index width and returns the one used. An
// over-subscribed code gives no table; an incomplete one gives a table whose
// free positions decode as invalid. When every length is 0 the table is null
// and the result complete.
int buildHuffmanTable(const uint32_t* lengths, uint32_t n, uint32_t literalCount, const uint16_t* bases,
                      const uint8_t* extras, HuffmanEntry** table, uint32_t& bits);
// Frees a first-level table together with its sub-tables; null is allowed.
void freeHuffmanTables(HuffmanEntry* table);

// The tables of fixed-code blocks, built once per process and shared.
struct FixedHuffmanTables {
  const HuffmanEntry* literals;
  uint32_t literalBits;
  const HuffmanEntry* distances;
  uint32_t distanceBits;
};
// Null tables when memory ran out while building them.
const FixedHuffmanTables& buildFixedTables();

// Bases and extra bits of length codes 257 to 287 and distance codes 0 to 29.
extern const uint16_t huffmanLengthBases[31];
extern const uint8_t huffmanLengthExtras[31];
extern const uint16_t huffmanDistanceBases[30];
extern const uint8_t huffmanDistanceExtras[30];
