/*
 * Runs the cipher over whole buffers, on top of the block routines and chaining of the base class.
 * The four block calls choose a starting chain value and meet in runBlocks, which asks
 * blockRunResult whether and how much to process. decryptBuffer and decryptAll leave the work to
 * the base class, and decryptBuffer uses blockRunResult afterwards to explain a failure.
 */
#include "mail/crypto/RijndaelCipher.h"

#include "mail/core/LogBase.h"
#include "mail/crypto/CipherBuffer.h"

#include <climits>
#include <cstring>

namespace {

constexpr int blockBits = 128;

}

int RijndaelCipher::blockRunResult(const uint8_t* in, int bitLength, int direction) const {
  if (!isKeyReady()) return resultNotReady;
  if (direction != direction_) return resultWrongDirection;
  if (in == nullptr || bitLength <= 0) return 0;
  // Rounds down to whole blocks: 300 bits give 256, and 100 bits give 0.
  return bitLength / blockBits * blockBits;
}

int RijndaelCipher::runBlocks(int direction, const uint8_t* in, int bitLength, uint8_t* out, uint8_t* chainValue) {
  int result = blockRunResult(in, bitLength, direction);
  if (result <= 0) return result;
  size_t length = static_cast<size_t>(result / 8);
  // The data is moved first and then processed in place; memmove allows in and out to overlap.
  std::memmove(out, in, length);
  if (direction == directionEncrypt)
    encryptInPlace(out, length, chainValue);
  else
    decryptInPlace(out, length, chainValue);
  return result;
}

int RijndaelCipher::encryptBlocks(const uint8_t* in, int bitLength, uint8_t* out) {
  uint8_t chainValue[blockSize];
  // Working on a copy keeps the run from advancing the stored IV through chainValue.
  std::memcpy(chainValue, ivBytes(), blockSize);
  return runBlocks(directionEncrypt, in, bitLength, out, chainValue);
}

int RijndaelCipher::decryptBlocks(const uint8_t* in, int bitLength, uint8_t* out) {
  uint8_t chainValue[blockSize];
  std::memcpy(chainValue, ivBytes(), blockSize);
  return runBlocks(directionDecrypt, in, bitLength, out, chainValue);
}

int RijndaelCipher::encryptBlocksChained(const uint8_t* in, int bitLength, uint8_t* out, DataBuffer& chain,
                                         bool keepOwnIv) {
  if (chain.getSize() < blockSize) {
    const uint8_t zeros[blockSize] = {};
    // A 5-byte chain grows to 21 bytes, of which the first 16 serve as the IV.
    if (!chain.appendBytes(zeros, blockSize)) return 0;
  }
  // The new IV stays in the object for later calls, and is set even if the run is then refused.
  if (!keepOwnIv) std::memcpy(ivBytes(), chain.getData(), blockSize);
  return encryptBlocks(in, bitLength, out);
}

int RijndaelCipher::decryptBlocksChained(const uint8_t* in, int bitLength, uint8_t* out, uint8_t* chainBlock,
                                         bool useOwnIv) {
  uint8_t chainValue[blockSize];
  std::memcpy(chainValue, useOwnIv ? ivBytes() : chainBlock, blockSize);
  int result = runBlocks(directionDecrypt, in, bitLength, out, chainValue);
  // Copied from chainValue, since the ciphertext in the input may already be overwritten when in
  // and out are the same. chainBlock is written even when useOwnIv is set.
  if (result > 0 && getMode() == Mode::cbc) std::memcpy(chainBlock, chainValue, blockSize);
  return result;
}

std::unique_ptr<DataBuffer> RijndaelCipher::decryptBuffer(const DataBuffer& in, LogBase& log) {
  if (in.getSize() == 0) {
    log.logInfo("Input data size is 0.");
    return copyForCipher(in);
  }
  std::unique_ptr<DataBuffer> plain = BlockModeCipher::decryptBuffer(in);
  if (plain) return plain;
  log.logError("Decryption failed");
  uint64_t bits = uint64_t(in.getSize()) * 8;
  // The bit count is capped because 256 MiB already exceeds an int. An input of 10 bytes yields
  // error_code 0, while 17 bytes yield 128 and so the message about blocks or padding.
  int result = blockRunResult(in.getData(), bits > INT_MAX ? INT_MAX : static_cast<int>(bits), directionDecrypt);
  if (result <= 0)
    log.logDataLong("error_code", result);
  else
    log.logError("The data is not a whole number of blocks, or its padding does not hold");
  return nullptr;
}

bool RijndaelCipher::decryptAll(const DataBuffer& in, DataBuffer& out) {
  if (in.getSize() == 0) return true;
  // Emptied before in is read, so in and out must be different objects.
  out.clear();
  std::unique_ptr<DataBuffer> plain = BlockModeCipher::decryptBuffer(in);
  if (!plain) return false;
  out.moveFrom(*plain);
  return true;
}
