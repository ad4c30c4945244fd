#pragma once

#include <cstddef>
#include <cstdint>

// The byte substitution of encoded data blocks: every byte is replaced through
// one fixed table, and read back through its inverse.
namespace PstPermutation {

void encode(uint8_t* data, size_t size);
void decode(uint8_t* data, size_t size);

}  // namespace PstPermutation
