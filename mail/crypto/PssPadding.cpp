/*
 * Checks a PSS block by undoing its construction: the block is split into masked data, hash and
 * trailer, the mask is regenerated from the hash, and the salt is recovered from the end of the
 * unmasked data. The digest and that salt are then hashed again and compared with the hash in the
 * block.
 */
#include "mail/crypto/Pkcs1Padding.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/crypto/HashId.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t trailer = 0xbc;

}  // namespace

bool pssEncodingMatches(const uint8_t* encoded, size_t encodedLength, int encodedBits, const uint8_t* digest,
                        int hashId, size_t saltLength) {
  size_t digestLength = hashLength(hashId);
  // This minimum length keeps dbLength and separator from wrapping below.
  if (digestLength == 0 || encodedLength < digestLength + saltLength + 2 || encoded[encodedLength - 1] != trailer)
    return false;
  size_t dbLength = encodedLength - digestLength - 1;
  const uint8_t* hashOfSalted = encoded + dbLength;
  // The bits above encodedBits in the first byte must be clear.
  int unusedBits = static_cast<int>(8 * encodedLength) - encodedBits;
  if (unusedBits < 0 || unusedBits > 7) return false;
  uint8_t usedMask = static_cast<uint8_t>(0xff >> unusedBits);
  if ((encoded[0] & ~usedMask) != 0) return false;

  LogNull quiet;
  DataBuffer mask;
  if (!mgf1(106, hashId, hashOfSalted, digestLength, dbLength, mask, quiet)) return false;
  std::vector<uint8_t> db(encoded, encoded + dbLength);
  for (size_t i = 0; i < dbLength; ++i) db[i] ^= mask.getData()[i];
  db[0] &= usedMask;
  // With 256 encoded bytes, a 32-byte digest and a 32-byte salt, dbLength is 223 and the 0x01 sits
  // at 190, after 190 zeros.
  size_t separator = dbLength - saltLength - 1;
  for (size_t i = 0; i < separator; ++i) {
    if (db[i] != 0) return false;
  }
  if (db[separator] != 0x01) return false;

  std::vector<uint8_t> salted(8, 0);
  salted.insert(salted.end(), digest, digest + digestLength);
  salted.insert(salted.end(), db.begin() + static_cast<long>(separator + 1), db.end());
  DataBuffer expected;
  return hashBytes(salted.data(), salted.size(), hashId, expected) && expected.getSize() == digestLength &&
         std::memcmp(expected.getData(), hashOfSalted, digestLength) == 0;
}
