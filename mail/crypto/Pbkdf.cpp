/*
 * Derives keys from a password and salt by repeated hashing (PBKDF1) or repeated HMAC (PBKDF2).
 * Both entry points clear out, resolve the hash name, build at least as many bytes as asked for in
 * out, and then trim the surplus. PBKDF1 is bound to one digest, while PBKDF2 joins as many
 * numbered blocks as the key needs. Temporary buffers with intermediate values are wiped before
 * returning.
 */
#include "mail/crypto/Pbkdf.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Hmac.h"

namespace {

// The digest of the named hash, or 0 (with the reason logged) when there is none.
int knownHashId(const char* hashName, LogBase& log) {
  int hashId = hashIdByName(hashName);
  if (hashId == hashIdUnknown || hashLength(hashId) == 0) {
    log.logError("Unsupported hash algorithm for password-based key derivation");
    log.logData("hashAlgorithm", hashName != nullptr ? hashName : "");
    return hashIdUnknown;
  }
  return hashId;
}

// Wipes a partly derived key, so that a failed call leaves out empty.
bool failWith(DataBuffer& out) {
  out.secureClear();
  return false;
}

}  // namespace

bool pbkdf1(const void* password, size_t passwordLength, const char* hashName, const DataBuffer& salt,
            int iterationCount, size_t keyLength, DataBuffer& out, LogBase& log) {
  out.secureClear();
  int hashId = knownHashId(hashName, log);
  if (hashId == hashIdUnknown) return false;
  // There is one digest to cut from: a 20-byte hash cannot give a 24-byte key.
  if (keyLength > hashLength(hashId)) {
    log.logError("PBKDF1 cannot derive a key longer than its hash");
    return false;
  }
  // Buffer sizes are 32-bit, so password plus salt must fit; writing it as a subtraction keeps the
  // test itself from overflowing.
  if (passwordLength > UINT32_MAX - salt.getSize()) return false;
  DataBuffer input;
  if (!input.appendBytes(password, static_cast<uint32_t>(passwordLength)) || !input.append(salt)) return false;
  // This is iteration one, which is why the loop starts at 1; a count of 1 or less gives this
  // single hash.
  bool ok = hashBytes(input.getData(), input.getSize(), hashId, out);
  input.secureClear();
  for (int i = 1; ok && i < iterationCount; ++i) {
    DataBuffer previous;
    // out is the target of the hash, so its old digest is copied to serve as input.
    ok = previous.append(out) && hashBytes(previous.getData(), previous.getSize(), hashId, out);
    previous.secureClear();
  }
  if (!ok) return failWith(out);
  // shorten takes the number of bytes to drop: for a 20-byte digest and a 16-byte key, 4.
  out.shorten(static_cast<uint32_t>(out.getSize() - keyLength));
  return true;
}

bool pbkdf2Block(const void* password, size_t passwordLength, int hashId, const DataBuffer& salt, int iterationCount,
                 uint32_t blockIndex, DataBuffer& out) {
  const uint8_t index[4] = {static_cast<uint8_t>(blockIndex >> 24), static_cast<uint8_t>(blockIndex >> 16),
                            static_cast<uint8_t>(blockIndex >> 8), static_cast<uint8_t>(blockIndex)};
  DataBuffer message, u, block;
  // The first HMAC covers salt and big-endian block index; later ones cover the previous HMAC.
  // With iterationCount 3 the block is U1 ^ U2 ^ U3.
  bool ok = message.append(salt) && message.appendBytes(index, sizeof index) &&
            Hmac::hmacDigest(message.getData(), message.getSize(), password, passwordLength, hashId, u) &&
            block.append(u);
  for (int i = 1; ok && i < iterationCount; ++i) {
    message.clear();
    ok = message.append(u) &&
         Hmac::hmacDigest(message.getData(), message.getSize(), password, passwordLength, hashId, u);
    for (uint32_t k = 0; ok && k < block.getSize(); ++k) block.getData()[k] ^= u.getData()[k];
  }
  // out receives the block only when the iterations succeeded, after whatever it already held.
  ok = ok && out.append(block);
  message.secureClear();
  u.secureClear();
  block.secureClear();
  return ok;
}

bool pbkdf2(const void* password, size_t passwordLength, const char* hashName, const DataBuffer& salt,
            int iterationCount, size_t keyLength, DataBuffer& out, LogBase& log) {
  out.secureClear();
  int hashId = knownHashId(hashName, log);
  if (hashId == hashIdUnknown) return false;
  // Whole blocks are appended before trimming, so out may exceed keyLength by almost one digest
  // and must still fit 32 bits.
  if (keyLength > UINT32_MAX - hashLength(hashId)) return false;
  uint32_t blockIndex = 1;
  // A 32-byte key from a 20-byte hash takes blocks 1 and 2, 40 bytes, of which 8 are dropped. A
  // keyLength of 0 succeeds with an empty out.
  while (out.getSize() < keyLength) {
    if (!pbkdf2Block(password, passwordLength, hashId, salt, iterationCount, blockIndex++, out)) return failWith(out);
  }
  out.shorten(static_cast<uint32_t>(out.getSize() - keyLength));
  return true;
}
