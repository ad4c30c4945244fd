/*
 * Derives key material by the PKCS #12 scheme and uses it to decrypt. The derivation hashes a
 * purpose id, the salt and the password, each stretched to the hash's block length, and changes
 * the salt and password blocks after each digest so the next one differs. The last function runs
 * it twice, once for the key and once for the IV, and puts the decrypted data, not the key, in
 * out.
 */
#include "mail/crypto/Pkcs12Kdf.h"

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/SecureWipe.h"
#include "mail/core/XString.h"
#include "mail/crypto/ClsCrypt.h"
#include "mail/crypto/HashId.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The block length v of each hash, in bytes.
size_t hashBlockLength(int hashId) {
  switch (hashId) {
    case hashIdMd2:
      return 16;
    case hashIdSha384:
    case hashIdSha512:
      return 128;
    default:
      // A hash whose block is not 64 bytes needs its own case, or its derived keys will not match
      // other implementations.
      return 64;
  }
}

// The password as a BMPString: big-endian code units and a two-byte zero terminator.
Bytes passwordBytes(XString& password) {
  DataBuffer& utf16 = password.getUtf16Db();
  password.getUtf16();
  Bytes bytes;
  const uint8_t* units = utf16.getData();
  for (uint32_t i = 0; units != nullptr && i + 1 < utf16.getSize(); i += 2) {
    // Swaps the two bytes of each unit: 41 00 for "A" becomes 00 41.
    bytes.push_back(units[i + 1]);
    bytes.push_back(units[i]);
  }
  // Adds the terminator only if the converted text does not end in one, so an empty password still
  // gives two zero bytes.
  if (bytes.size() < 2 || bytes[bytes.size() - 1] != 0 || bytes[bytes.size() - 2] != 0)
    bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

// The input repeated to the next multiple of v bytes; nothing for no input.
void appendRepeated(const uint8_t* bytes, size_t length, size_t v, Bytes& out) {
  // Rounds up to whole blocks: with v = 64, 8 salt bytes are repeated to 64 and 65 bytes to 128.
  // Empty input yields nothing, which also avoids a modulo by zero.
  size_t total = length == 0 ? 0 : v * ((length + v - 1) / v);
  for (size_t i = 0; i < total; ++i) out.push_back(bytes[i % length]);
}

// Each v-byte block of I becomes (block + B + 1) mod 2^(8v).
void addToBlocks(Bytes& input, const Bytes& b, size_t v) {
  for (size_t start = 0; start < input.size(); start += v) {
    // Starting the carry at 1 supplies the + 1. Blocks are big-endian, so the addition runs from
    // the last byte; the carry left at the front is dropped, which is the mod. Input must be a
    // multiple of v long, as appendRepeated makes it.
    unsigned carry = 1;
    for (size_t j = v; j-- > 0;) {
      carry += input[start + j] + b[j];
      input[start + j] = static_cast<uint8_t>(carry);
      carry >>= 8;
    }
  }
}

}  // namespace

bool pkcs12Kdf(XString& password, const DataBuffer& salt, int id, int iterationCount, const char* hashName,
               size_t outputLength, DataBuffer& out, LogBase& log) {
  out.clear();
  int hashId = hashIdByName(hashName);
  size_t u = hashLength(hashId);
  if (u == 0) {
    log.logError("Unsupported hash for PKCS12 key derivation");
    log.logData("hash", hashName != nullptr ? hashName : "");
    return false;
  }
  size_t v = hashBlockLength(hashId);
  Bytes password16 = passwordBytes(password);
  Bytes input;
  appendRepeated(salt.getData(), salt.getSize(), v, input);
  appendRepeated(password16.data(), password16.size(), v, input);
  // The id fills a whole block, so the same password and salt give unrelated bytes for key and IV.
  Bytes diversifier(v, static_cast<uint8_t>(id));
  DataBuffer digest;
  while (out.getSize() < outputLength) {
    Bytes first = diversifier;
    first.insert(first.end(), input.begin(), input.end());
    hashBytes(first.data(), first.size(), hashId, digest);
    secureWipe(first.data(), first.size());
    // The hash above was iteration one, so iterationCount - 1 rounds follow.
    for (int round = 1; round < iterationCount; ++round) {
      DataBuffer next;
      hashBytes(digest.getData(), digest.getSize(), hashId, next);
      digest.secureClear();
      digest.append(next);
      next.secureClear();
    }
    // With a 20-byte digest, a 24-byte key takes 20 bytes from the first pass and 4 from the
    // second.
    size_t wanted = outputLength - out.getSize();
    out.appendBytes(digest.getData(), static_cast<uint32_t>(wanted < u ? wanted : u));
    Bytes b(v);
    // Repeats the digest to v bytes: 20 bytes fill 64 as three copies and 4 bytes more.
    for (size_t j = 0; j < v; ++j) b[j] = digest.getData()[j % u];
    addToBlocks(input, b, v);
  }
  digest.secureClear();
  secureWipe(input.data(), input.size());
  secureWipe(password16.data(), password16.size());
  return true;
}

bool pkcs12DeriveKeyAndIv(XString& password, const char* hashName, const char* cipherName, int keyBits,
                          const DataBuffer& salt, int iterationCount, const DataBuffer& encrypted, DataBuffer& out,
                          LogBase& log) {
  // encrypted must not be the same object as out, which is emptied before it is read.
  out.clear();
  ClsCrypt crypt;
  crypt.setCryptAlgorithm(cipherName);
  crypt.setKeyLength(keyBits);
  crypt.setRc2EffectiveKeyLength(keyBits);
  crypt.setCipherMode(0);
  crypt.setPaddingScheme(0);
  DataBuffer key;
  if (!pkcs12Kdf(password, salt, pkcs12KeyMaterial, iterationCount, hashName, static_cast<size_t>(keyBits / 8), key,
                 log)) {
    log.logError("PKCS12 derive key failed.");
    return false;
  }
  DataBuffer iv;
  // The IV length comes from the cipher, so the algorithm has to be set before this call.
  if (!pkcs12Kdf(password, salt, pkcs12IvMaterial, iterationCount, hashName, crypt.blockSize(), iv, log)) {
    log.logError("PKCS12 derive IV failed.");
    return false;
  }
  crypt.setSecretKey(key);
  crypt.setIV(iv);
  key.secureClear();
  return crypt.decryptBytes(encrypted, out, log);
}
