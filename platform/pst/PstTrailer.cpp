/*
 * Seals pages and blocks in memory once their offset and identifier are settled, since both go
 * into the signature. The data must be final by then, because the checksum is taken while sealing.
 */
#include "platform/pst/PstTrailer.h"

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstLayout.h"

uint16_t PstTrailer::signature(uint64_t offset, uint64_t id) {
  uint32_t mixed = static_cast<uint32_t>(offset) ^ static_cast<uint32_t>(id);
  return static_cast<uint16_t>((mixed >> 16) ^ mixed);
}

void PstTrailer::sealPage(PstBytes& page, uint8_t type, uint64_t offset, uint64_t id, bool withSignature) {
  page.resize(pst::kPageSize, 0);
  uint8_t* trailer = page.data() + pst::kPageDataSize;
  trailer[0] = type;
  trailer[1] = type;
  setLittle(trailer + 2, withSignature ? signature(offset, id) : 0, 2);
  setLittle(trailer + 4, pstCrc(page.data(), pst::kPageDataSize), 4);
  setLittle(trailer + 8, id, 8);
}

void PstTrailer::sealBlock(PstBytes& block, uint64_t offset, uint64_t id) {
  size_t dataSize = block.size();
  uint32_t crc = pstCrc(block.data(), dataSize);
  // Padding goes in after the checksum, which covers the data alone. With 100 bytes, blockSize
  // gives 128, so the block grows to 112 and the 16 trailer bytes end it.
  block.resize(blockSize(dataSize) - pst::kBlockTrailerSize, 0);
  putLittle(block, dataSize, 2);
  putLittle(block, signature(offset, id), 2);
  putLittle(block, crc, 4);
  putLittle(block, id, 8);
}

uint64_t PstTrailer::blockSize(uint64_t dataSize) {
  return alignUp(dataSize + pst::kBlockTrailerSize, pst::kBlockAlignment);
}
