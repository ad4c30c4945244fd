#pragma once

#include <cstdint>

// The 376 Shift_JIS codes (752 bytes, high byte first) of the JIS rows
// 0x79-0x7C, the NEC-selected IBM extensions: entry (first - 0x79) * 94 +
// (second - 0x21) belongs to the JIS pair (first, second). Built once on first
// use and kept for the life of the process.
const uint8_t* getJapaneseTable();

constexpr int japaneseTableEntries = 376;
