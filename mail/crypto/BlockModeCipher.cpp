/*
 * Runs whole buffers or sequences of chunks through a block cipher in ECB, CBC or CFB mode.
 * One-shot and chunk calls meet in encryptPiece and decryptPiece, which check the key schedule,
 * copy the input and transform the copy in place, updating a chaining value as they go. One-shots
 * take that value from the IV, later chunks from the caller's chain buffer. A sequence must begin
 * with a first-chunk call, since next and last chunks do not build the key schedule.
 */
#include "mail/crypto/BlockModeCipher.h"

#include "mail/crypto/CipherBuffer.h"
#include "mail/core/DataBuffer.h"

#include <cstring>

BlockModeCipher::BlockModeCipher(size_t blockSize, size_t paddingBlockSize, Mode mode, OneShotIv oneShotIv)
    : blockSize_(blockSize), paddingBlockSize_(paddingBlockSize), mode_(mode), oneShotIv_(oneShotIv) {}

BlockModeCipher::~BlockModeCipher() = default;

bool BlockModeCipher::setIv(const DataBuffer& iv) {
  // A longer buffer is accepted and its extra bytes are ignored.
  if (iv.getSize() < blockSize_) return false;
  std::memcpy(iv_, iv.getData(), blockSize_);
  return true;
}

void BlockModeCipher::encryptInPlace(uint8_t* data, size_t length, uint8_t* chainValue) const {
  for (size_t offset = 0; offset < length; offset += blockSize_) {
    uint8_t* block = data + offset;
    // Falls below the block size only at the end: 20 bytes in 8-byte blocks give counts of 8, 8
    // and 4. Only CFB uses it; ECB and CBC handle full blocks and would run past the end of a
    // partial one.
    size_t count = length - offset < blockSize_ ? length - offset : blockSize_;
    if (mode_ == Mode::ecb) {
      encryptBlock(block, block);
    } else if (mode_ == Mode::cfb) {
      uint8_t stream[maxBlockSize];
      encryptBlock(chainValue, stream);
      for (size_t i = 0; i < count; ++i) block[i] ^= stream[i];
      // In CFB the ciphertext just produced is the input for the next block's stream.
      std::memcpy(chainValue, block, count);
    } else {
      // CBC mixes the previous ciphertext block in before encrypting, so the order of these three
      // steps matters.
      for (size_t i = 0; i < blockSize_; ++i) block[i] ^= chainValue[i];
      encryptBlock(block, block);
      std::memcpy(chainValue, block, blockSize_);
    }
  }
}

void BlockModeCipher::decryptInPlace(uint8_t* data, size_t length, uint8_t* chainValue) const {
  for (size_t offset = 0; offset < length; offset += blockSize_) {
    uint8_t* block = data + offset;
    size_t count = length - offset < blockSize_ ? length - offset : blockSize_;
    if (mode_ == Mode::ecb) {
      decryptBlock(block, block);
    } else if (mode_ == Mode::cfb) {
      uint8_t stream[maxBlockSize];
      // CFB decrypts with the encrypting block function too, because both directions need the same
      // stream.
      encryptBlock(chainValue, stream);
      // The ciphertext must be saved before the XOR below overwrites it with plaintext.
      std::memcpy(chainValue, block, count);
      for (size_t i = 0; i < count; ++i) block[i] ^= stream[i];
    } else {
      uint8_t cipherBlock[maxBlockSize];
      // Decryption is in place, so the ciphertext is kept aside to become the next chaining value.
      std::memcpy(cipherBlock, block, blockSize_);
      decryptBlock(block, block);
      for (size_t i = 0; i < blockSize_; ++i) block[i] ^= chainValue[i];
      std::memcpy(chainValue, cipherBlock, blockSize_);
    }
  }
}

std::unique_ptr<DataBuffer> BlockModeCipher::encryptPiece(const DataBuffer& in, uint8_t* chainValue,
                                                          ByteFiller* filler) const {
  if (!isReadyFor(Direction::encrypt)) return nullptr;
  // A filler marks the last piece, which is padded; a null filler means a plain copy that must
  // already be whole blocks.
  std::unique_ptr<DataBuffer> result =
      filler != nullptr ? paddedCopy(in, paddingScheme_, paddingBlockSize_, *filler) : copyForCipher(in);
  // Padding makes the last piece whole; every other piece must be whole already.
  if (!result || !isWholeBlocks(result->getSize(), blockSize_)) return nullptr;
  encryptInPlace(result->getData(), result->getSize(), chainValue);
  return result;
}

std::unique_ptr<DataBuffer> BlockModeCipher::decryptPiece(const DataBuffer& in, uint8_t* chainValue, bool last) const {
  if (!isReadyFor(Direction::decrypt)) return nullptr;
  // CFB may end inside a block, but only at the end of the data.
  bool partialAllowed = last && mode_ == Mode::cfb;
  // With 8-byte blocks, a last piece of 20 bytes passes in CFB but is refused in ECB and CBC.
  if (!partialAllowed && !isWholeBlocks(in.getSize(), blockSize_)) return nullptr;
  std::unique_ptr<DataBuffer> result = copyForCipher(in);
  if (!result) return nullptr;
  decryptInPlace(result->getData(), result->getSize(), chainValue);
  if (last && !result->unpadAfterDecryption(paddingScheme_, static_cast<int>(paddingBlockSize_))) {
    // Bytes already decrypted are wiped when the padding does not check, and the caller gets only
    // null.
    result->secureClear();
    return nullptr;
  }
  return result;
}

uint8_t* BlockModeCipher::oneShotChain(uint8_t* copy) {
  // Handing out the IV itself lets the piece overwrite it with the final chaining value, where the
  // next one-shot picks up. The copy otherwise keeps the IV intact, so each one-shot starts alike.
  if (oneShotIv_ == OneShotIv::runsOn) return iv_;
  std::memcpy(copy, iv_, blockSize_);
  return copy;
}

std::unique_ptr<DataBuffer> BlockModeCipher::encryptBuffer(const DataBuffer& in, ByteFiller& filler) {
  // Empty input is padded like any other, so that it decrypts to itself.
  scheduleKey(Direction::encrypt);
  uint8_t copy[maxBlockSize];
  return encryptPiece(in, oneShotChain(copy), &filler);
}

std::unique_ptr<DataBuffer> BlockModeCipher::decryptBuffer(const DataBuffer& in) {
  // Returns before the key is scheduled, so empty input needs no key and is not checked for
  // padding.
  if (in.getSize() == 0) return copyForCipher(in);
  scheduleKey(Direction::decrypt);
  uint8_t copy[maxBlockSize];
  return decryptPiece(in, oneShotChain(copy), true);
}

// The first chunk ignores what the chain buffer holds. ECB ignores it on every chunk and goes on
// with zeros that its block steps do not read.
bool BlockModeCipher::startChain(const DataBuffer& chain, bool fromIv, uint8_t* chainValue) const {
  std::memset(chainValue, 0, maxBlockSize);
  if (fromIv) {
    std::memcpy(chainValue, iv_, blockSize_);
    return true;
  }
  return !chains() || loadChainValue(chain, chainValue, blockSize_);
}

std::unique_ptr<DataBuffer> BlockModeCipher::encryptChunk(const DataBuffer& in, DataBuffer& chain, bool fromIv,
                                                          ByteFiller* filler) {
  uint8_t chainValue[maxBlockSize];
  if (!startChain(chain, fromIv, chainValue)) return nullptr;
  std::unique_ptr<DataBuffer> result = encryptPiece(in, chainValue, filler);
  // The chain is stored only after the piece succeeded, so a refused piece leaves the caller's
  // chain as it was. If storing fails the result is dropped, since the next chunk could not
  // continue from it.
  if (result && chains() && !storeChainValue(chain, chainValue, blockSize_)) return nullptr;
  return result;
}

std::unique_ptr<DataBuffer> BlockModeCipher::decryptChunk(const DataBuffer& in, DataBuffer& chain, bool fromIv,
                                                          bool last) {
  uint8_t chainValue[maxBlockSize];
  if (!startChain(chain, fromIv, chainValue)) return nullptr;
  std::unique_ptr<DataBuffer> result = decryptPiece(in, chainValue, last);
  // The new value comes from the ciphertext, so removing the padding of a last chunk does not
  // affect it.
  if (result && chains() && !storeChainValue(chain, chainValue, blockSize_)) return nullptr;
  return result;
}

// Builds the schedule that the following chunks rely on, so the key settings should not change
// until the last chunk is done.
std::unique_ptr<DataBuffer> BlockModeCipher::encryptFirstChunk(const DataBuffer& in, DataBuffer& chain) {
  scheduleKey(Direction::encrypt);
  return encryptChunk(in, chain, true, nullptr);
}

std::unique_ptr<DataBuffer> BlockModeCipher::encryptNextChunk(const DataBuffer& in, DataBuffer& chain) {
  return encryptChunk(in, chain, false, nullptr);
}

// Continues from the chain and not from the IV, so a chaining mode needs the buffer that the
// preceding chunk filled.
std::unique_ptr<DataBuffer> BlockModeCipher::encryptLastChunk(const DataBuffer& in, DataBuffer& chain,
                                                              ByteFiller& filler) {
  return encryptChunk(in, chain, false, &filler);
}

std::unique_ptr<DataBuffer> BlockModeCipher::decryptFirstChunk(const DataBuffer& in, DataBuffer& chain) {
  scheduleKey(Direction::decrypt);
  return decryptChunk(in, chain, true, false);
}

// Padding is left in place here; passing the final data to this call would return it with its
// padding bytes.
std::unique_ptr<DataBuffer> BlockModeCipher::decryptNextChunk(const DataBuffer& in, DataBuffer& chain) {
  return decryptChunk(in, chain, false, false);
}

std::unique_ptr<DataBuffer> BlockModeCipher::decryptLastChunk(const DataBuffer& in, DataBuffer& chain) {
  return decryptChunk(in, chain, false, true);
}
