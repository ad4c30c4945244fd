#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteFiller;
class DataBuffer;

// Helpers shared by the block ciphers' buffer operations. Results are new
// buffers owned by the caller; a null result is a refusal or a lack of memory.

// A copy of the input in a new buffer with room for a padding block.
std::unique_ptr<DataBuffer> copyForCipher(const DataBuffer& in);

// A copy of the input with the padding of the scheme appended; null when the
// scheme is unknown, the filler fails or the padded data is not a whole number
// of blocks.
std::unique_ptr<DataBuffer> paddedCopy(const DataBuffer& in, int scheme, size_t blockSize, ByteFiller& filler);

// The chaining value kept by the caller between chunks: its first blockSize
// bytes. Loading fails when it is shorter.
bool loadChainValue(const DataBuffer& chain, uint8_t* value, size_t blockSize);
bool storeChainValue(DataBuffer& chain, const uint8_t* value, size_t blockSize);

inline bool isWholeBlocks(size_t length, size_t blockSize) { return length % blockSize == 0; }
