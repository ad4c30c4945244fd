/*
 * Builds and opens OAEP blocks for RSA, with MGF1 as the mask generator. A block is a zero byte, a
 * masked seed and a masked data part made of label hash, zeros, 0x01 and message. Encoding masks
 * the data with the seed and then the seed with the masked data; decoding undoes the two in
 * reverse order. The decoder folds its content checks into one mask and reports a single yes or
 * no, without a reason.
 */
#include "mail/crypto/Pkcs1Padding.h"

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/ConstantTime.h"
#include "mail/crypto/HashId.h"

namespace {

// Rounds up to whole bytes: 2048 bits give 256, 1025 give 129.
size_t modulusBytes(int modulusBits) { return static_cast<size_t>(modulusBits + 7) / 8; }

// The mask's size sets the length, so target must have at least that many bytes.
void xorInto(uint8_t* target, const DataBuffer& mask) {
  const uint8_t* bytes = mask.getData();
  for (uint32_t i = 0; i < mask.getSize(); ++i) target[i] ^= bytes[i];
}

void logSizes(size_t k, size_t digestLength, LogBase& log) {
  log.logDataLong("EncodedLen", static_cast<int32_t>(k));
  log.logDataLong("HashLen", static_cast<int32_t>(digestLength));
}

}  // namespace

// Hashes seed plus a four-byte big-endian counter until the mask is long enough, cutting the last
// digest. A 50-byte mask from a 20-byte digest takes 20 + 20 + 10. The seed must not lie inside
// out, which is emptied before the seed is copied. The errorCode is just logged, to tell which
// call failed.
bool mgf1(int errorCode, int hashId, const uint8_t* seed, size_t seedLength, size_t maskLength, DataBuffer& out,
          LogBase& log) {
  out.clear();
  if (seed == nullptr || seedLength == 0 || maskLength == 0) {
    log.logError("NULL input param in Mask Generation Function");
    log.logDataLong("MgfError", errorCode);
    return false;
  }
  std::vector<uint8_t> work(seed, seed + seedLength);
  work.resize(seedLength + 4);
  DataBuffer digest;
  for (uint32_t counter = 0; out.getSize() < maskLength; ++counter) {
    for (int i = 0; i < 4; ++i) work[seedLength + i] = static_cast<uint8_t>(counter >> (24 - 8 * i));
    if (!hashBytes(work.data(), work.size(), hashId, digest)) return false;
    size_t wanted = maskLength - out.getSize();
    out.appendBytes(digest.getData(), static_cast<uint32_t>(wanted < digest.getSize() ? wanted : digest.getSize()));
  }
  return true;
}

bool oaepEncode(const uint8_t* message, size_t messageLength, const uint8_t* label, size_t labelLength, int modulusBits,
                int hashId, DataBuffer& out, LogBase& log) {
  out.clear();
  size_t k = modulusBytes(modulusBits);
  size_t digestLength = hashLength(hashId);
  if (message == nullptr) {
    log.logError("null input to OAEP encoder");
    return false;
  }
  // Checked before the subtractions below, which would wrap around in size_t if k were too small.
  if (digestLength == 0 || 2 * digestLength + 2 >= k) {
    log.logError("Encoded message size too small given hash size in OAEP");
    logSizes(k, digestLength, log);
    return false;
  }
  // For k = 256 and a 32-byte digest the limit is 256 - 64 - 2 = 190 bytes.
  if (messageLength > k - 2 * digestLength - 2) {
    log.logError("Message length too large for OAEP");
    logSizes(k, digestLength, log);
    log.logDataLong("MessageLen", static_cast<int32_t>(messageLength));
    return false;
  }
  DataBuffer db;
  hashBytes(label, label != nullptr ? labelLength : 0, hashId, db);
  // Fills db to k - digestLength - 1 bytes. With k = 256, a 32-byte digest and 100 message bytes,
  // that is 32 + 90 zeros + 1 + 100 = 223.
  db.appendCharN(0, static_cast<uint32_t>(k - messageLength - 2 * digestLength - 2));
  db.appendChar(1);
  db.appendBytes(message, static_cast<uint32_t>(messageLength));
  DataBuffer seed;
  if (!SecureRandom::appendBytes(static_cast<uint32_t>(digestLength), seed, log)) return false;
  DataBuffer mask;
  // The seed has to mask db first, since the seed's own mask is computed from the masked db.
  mgf1(100, hashId, seed.getData(), seed.getSize(), k - digestLength - 1, mask, log);
  xorInto(db.getData(), mask);
  mgf1(101, hashId, db.getData(), db.getSize(), digestLength, mask, log);
  xorInto(seed.getData(), mask);
  // The leading zero keeps the block, read as a big-endian integer, below a modulus of k bytes.
  out.appendChar(0);
  out.append(seed);
  out.append(db);
  db.secureClear();
  return true;
}

// Unlike the encoder, this appends to out without clearing it, and adds nothing when the block is
// refused.
bool oaepDecode(const uint8_t* block, size_t blockLength, const uint8_t* label, size_t labelLength, int modulusBits,
                int hashId, DataBuffer& out) {
  size_t k = modulusBytes(modulusBits);
  size_t digestLength = hashLength(hashId);
  if (block == nullptr || blockLength > k || digestLength == 0 || 2 * digestLength + 2 >= k) return false;
  // The integer result may have lost the leading zero.
  std::vector<uint8_t> em(k - blockLength, 0);
  em.insert(em.end(), block, block + blockLength);
  uint8_t* seed = em.data() + 1;
  uint8_t* db = seed + digestLength;
  size_t dbLength = k - digestLength - 1;
  LogNull quiet;
  DataBuffer mask;
  // The seed is recovered first because the mask for db depends on it.
  mgf1(104, hashId, db, dbLength, digestLength, mask, quiet);
  xorInto(seed, mask);
  mgf1(105, hashId, seed, digestLength, dbLength, mask, quiet);
  xorInto(db, mask);
  DataBuffer labelHash;
  hashBytes(label, label != nullptr ? labelLength : 0, hashId, labelHash);

  // The checks are combined with & rather than &&, so a wrong first byte does not skip the label
  // comparison.
  uint8_t good = static_cast<uint8_t>(ConstantTime::isZero(em[0]) &
                                      ConstantTime::bytesEqual(db, labelHash.getData(), digestLength));
  uint8_t looking = 0xFF;
  uint32_t one = 0;
  // Scans to the end even after the separator is found. While looking is 0xFF, the first 0x01
  // stores its index in one and turns looking to 0; later bytes are message and change nothing.
  for (size_t i = digestLength; i < dbLength; ++i) {
    uint8_t isOne = ConstantTime::equal(db[i], 1);
    uint8_t isZero = ConstantTime::isZero(db[i]);
    one = ConstantTime::select(static_cast<uint8_t>(looking & isOne), static_cast<uint32_t>(i), one);
    // Anything but zeros before the 0x01 spoils the block.
    good = static_cast<uint8_t>(good & ~(looking & ~isOne & ~isZero));
    looking = static_cast<uint8_t>(looking & ~isOne);
  }
  // If looking is still set, there was no 0x01 separator, and the block is refused.
  good = static_cast<uint8_t>(good & ~looking);
  bool accepted = good != 0;
  // With dbLength 223 and the separator at 122, the message is the 223 - 122 - 1 = 100 bytes from
  // index 123. A separator in the last byte gives an empty message.
  if (accepted) out.appendBytes(db + one + 1, static_cast<uint32_t>(dbLength - one - 1));
  std::fill(em.begin(), em.end(), 0);
  return accepted;
}
