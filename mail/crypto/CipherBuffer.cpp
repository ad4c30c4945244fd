/*
 * Prepares the buffers the block ciphers work on, so that the caller's input stays unchanged, and
 * moves the chaining value between a caller's buffer and a plain block. A null or false result
 * reports failure.
 */
#include "mail/crypto/CipherBuffer.h"

#include "mail/core/DataBuffer.h"

#include <new>

namespace {

// Room for one padding block of any of the ciphers, so that padding never
// reallocates the copy.
constexpr uint32_t paddingRoom = 32;

}  // namespace

std::unique_ptr<DataBuffer> copyForCipher(const DataBuffer& in) {
  uint32_t length = in.getSize();
  // Keeps length + paddingRoom from wrapping round in 32 bits.
  if (length > UINT32_MAX - paddingRoom) return nullptr;
  std::unique_ptr<DataBuffer> copy(new (std::nothrow) DataBuffer(length + paddingRoom));
  if (!copy || copy->getCapacity() < length + paddingRoom || !copy->appendBytes(in.getData(), length)) return nullptr;
  return copy;
}

std::unique_ptr<DataBuffer> paddedCopy(const DataBuffer& in, int scheme, size_t blockSize, ByteFiller& filler) {
  std::unique_ptr<DataBuffer> copy = copyForCipher(in);
  if (!copy || !copy->padForEncryption(scheme, static_cast<int>(blockSize), filler)) return nullptr;
  if (!isWholeBlocks(copy->getSize(), blockSize)) return nullptr;
  return copy;
}

bool loadChainValue(const DataBuffer& chain, uint8_t* value, size_t blockSize) {
  if (chain.getSize() < blockSize) return false;
  for (size_t i = 0; i < blockSize; ++i) value[i] = chain.getData()[i];
  return true;
}

bool storeChainValue(DataBuffer& chain, const uint8_t* value, size_t blockSize) {
  // loadChainValue() reads from the front, so the old value has to go before the new one is
  // appended.
  chain.clear();
  return chain.appendBytes(value, static_cast<uint32_t>(blockSize));
}
