/*
 * Computes HMAC as two nested hashes. hmacDigest screens the arguments, computeHmac derives the
 * inner and outer pads from the key, and hashPadded runs once for each, the inner digest becoming
 * the outer text. The fixed-hash forms wrap the same path for plain arrays.
 */
#include "mail/crypto/Hmac.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/SecureWipe.h"
#include "mail/crypto/HashId.h"

#include <cstring>
#include <limits>

namespace {

constexpr size_t largestBlock = 128;

// Block size of the hash, not its digest size. It must not exceed largestBlock, which sizes the
// pad arrays.
size_t blockLength(int hashId) { return hashId == hashIdSha384 || hashId == hashIdSha512 ? 128 : 64; }

// The pad (key xor pad byte) followed by the text, in one buffer for one hash.
bool hashPadded(const uint8_t* pad, size_t padLength, const void* text, size_t textLength, int hashId,
                DataBuffer& input, DataBuffer& out) {
  // Buffer lengths are 32-bit; subtracting on the right avoids overflow in the sum.
  if (textLength > std::numeric_limits<uint32_t>::max() - padLength) return false;
  input.clear();
  bool ok = input.appendBytes(pad, uint32_t(padLength)) && input.appendBytes(text, uint32_t(textLength)) &&
            hashBytes(input.getData(), input.getSize(), hashId, out);
  // The buffer held the padded key, so it is cleared whether or not the hash succeeded.
  input.secureClear();
  return ok;
}

bool computeHmac(const void* message, size_t messageLength, const void* key, size_t keyLength, int hashId,
                 DataBuffer& out) {
  size_t block = blockLength(hashId);
  DataBuffer hashedKey;
  // A 100-byte key is hashed to 32 bytes for SHA-256 but used as it is for SHA-512. Either way it
  // then fits the pads.
  if (keyLength > block) {
    if (!hashBytes(key, keyLength, hashId, hashedKey)) return false;
    key = hashedKey.getData();
    keyLength = hashedKey.getSize();
  }

  uint8_t innerPad[largestBlock] = {};
  uint8_t outerPad[largestBlock] = {};
  if (keyLength > 0) {
    std::memcpy(innerPad, key, keyLength);
    std::memcpy(outerPad, key, keyLength);
  }
  // key may point into this buffer, so it must not be read from here on.
  hashedKey.secureClear();
  // Covers the whole block, so the zeros after a short key become pad bytes too.
  for (size_t i = 0; i < block; ++i) {
    innerPad[i] ^= 0x36;
    outerPad[i] ^= 0x5C;
  }

  DataBuffer input;
  DataBuffer innerDigest;
  bool ok = hashPadded(innerPad, block, message, messageLength, hashId, input, innerDigest) &&
            hashPadded(outerPad, block, innerDigest.getData(), innerDigest.getSize(), hashId, input, out);
  secureWipe(innerPad, sizeof innerPad);
  secureWipe(outerPad, sizeof outerPad);
  return ok;
}

// out needs room for the full digest, 16 bytes for MD5 or 20 for SHA-1.
bool fixedHmac(int hashId, const void* key, size_t keyLength, const void* message, size_t messageLength, uint8_t* out) {
  if (out == nullptr) return false;
  // Computed aside and copied last, so out may overlap the message.
  DataBuffer mac;
  if (!Hmac::hmacDigest(message, messageLength, key, keyLength, hashId, mac)) return false;
  std::memcpy(out, mac.getData(), mac.getSize());
  return true;
}

}  // namespace

bool Hmac::hmacDigest(const void* message, size_t messageLength, const void* key, size_t keyLength, int hashId,
                      DataBuffer& out) {
  // Emptied before message and key are read, so neither may lie in out. A null pointer counts as
  // empty whatever its length says.
  out.clear();
  if (hashLength(hashId) == 0) return false;
  if (message == nullptr) messageLength = 0;
  if (key == nullptr) keyLength = 0;
  if (computeHmac(message, messageLength, key, keyLength, hashId, out)) return true;
  out.clear();
  return false;
}

bool Hmac::hmacMd5(const void* key, size_t keyLength, const void* message, size_t messageLength, uint8_t* out) {
  return fixedHmac(hashIdMd5, key, keyLength, message, messageLength, out);
}

bool Hmac::hmacSha1(const void* key, size_t keyLength, const void* message, size_t messageLength, uint8_t* out) {
  return fixedHmac(hashIdSha1, key, keyLength, message, messageLength, out);
}
