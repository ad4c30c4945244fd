#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// The registry layouts of a grid's saved column state: a count (a 16-bit
// word, or the word 0xFFFF and a 32-bit count from 0xFFFF on), then that
// many little-endian 32-bit integers, or pairs of them for a map. Decoding
// trusts no count beyond what the bytes hold.
namespace gridstate {

using Bytes = std::vector<std::uint8_t>;

Bytes EncodeIntegers(const std::vector<int>& values);
Bytes EncodePairs(const std::vector<std::pair<int, int>>& pairs);
// FALSE when the bytes end before the count or its entries.
bool DecodeIntegers(const std::uint8_t* data, std::size_t size, std::vector<int>& values);
bool DecodePairs(const std::uint8_t* data, std::size_t size, std::vector<std::pair<int, int>>& pairs);

}  // namespace gridstate
