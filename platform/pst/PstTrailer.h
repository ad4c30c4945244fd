#pragma once

#include <cstdint>

#include "platform/pst/PstBytes.h"

// The trailers that close every page and block: type, signature, checksum and identifier.
namespace PstTrailer {

// Ties a page or block to where it lies, so that a misplaced one is recognised.
uint16_t signature(uint64_t offset, uint64_t id);

// Fills the last 16 of the 512 bytes of a page; map pages carry no signature.
void sealPage(PstBytes& page, uint8_t type, uint64_t offset, uint64_t id, bool withSignature);

// Appends padding and the trailer to the data of a block, making it a multiple of 64 bytes.
void sealBlock(PstBytes& block, uint64_t offset, uint64_t id);

// The size on disk of a block with that much data.
uint64_t blockSize(uint64_t dataSize);

}  // namespace PstTrailer
