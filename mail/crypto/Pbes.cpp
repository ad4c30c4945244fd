/*
 * Encrypts and decrypts data under a password by deriving a key and handing it to a ClsCrypt
 * object. The public functions are thin wrappers that fix the direction; one helper per scheme
 * does the work, so both directions derive and configure alike. PBES1 takes key and IV from the
 * derived bytes, while PBES2 derives the key alone and gets its IV from the caller. Both end in
 * runInner.
 */
#include "mail/crypto/Pbes.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/ClsCrypt.h"
#include "mail/crypto/Pbkdf.h"

#include <cstring>

namespace {

constexpr size_t pbes1KeyBytes = 8;
// These ids have to match what ClsCrypt reports from getAlgorithmId.
constexpr int desId = 7;
constexpr int rc2Id = 8;

// A null password counts as an empty one; the terminating NUL is not part of the key material.
size_t passwordLength(const char* password) { return password != nullptr ? std::strlen(password) : 0; }

bool runInner(ClsCrypt& inner, bool encrypting, const DataBuffer& input, DataBuffer& output, LogBase& log) {
  // Input and output must be different objects, or this would empty the input. Output is first
  // touched here, so an earlier refusal leaves its old content in place.
  output.clear();
  return encrypting ? inner.encryptBytes(input, output, nullptr, log, false) : inner.decryptBytes(input, output, log);
}

bool pbes1(bool encrypting, const char* password, const char* hashName, const char* cipherName, const DataBuffer& salt,
           int iterationCount, const DataBuffer& input, DataBuffer& output, LogBase& log) {
  ClsCrypt inner;
  inner.setCryptAlgorithm(cipherName);
  // Tests the id the cipher object ended up with, not the spelling of the name, and does so before
  // any key is derived.
  if (inner.getAlgorithmId() != desId && inner.getAlgorithmId() != rc2Id) {
    log.logError(encrypting ? "Underlying encryption algorithm for PBES1 must be either DES or RC2."
                            : "Underlying decryption algorithm for PBES1 must be either DES or RC2.");
    log.logData("pbesAlgorithm", cipherName != nullptr ? cipherName : "");
    return false;
  }
  DataBuffer derived;
  // Asks for 16 bytes in one go, so a hash with a shorter digest makes pbkdf1 fail.
  if (!pbkdf1(password, passwordLength(password), hashName, salt, iterationCount, 2 * pbes1KeyBytes, derived, log))
    return false;
  inner.setKeyLength(8 * pbes1KeyBytes);
  inner.setRc2EffectiveKeyLength(8 * pbes1KeyBytes);
  inner.setCipherMode(0);
  inner.setPaddingScheme(0);
  // Bytes 0 to 7 are the key and bytes 8 to 15 the IV. Both pointers lead into derived, so it is
  // wiped after these calls.
  inner.setSecretKeyBytes(derived.getData(), pbes1KeyBytes);
  inner.setIVBytes(derived.getData() + pbes1KeyBytes, pbes1KeyBytes);
  derived.secureClear();
  return runInner(inner, encrypting, input, output, log);
}

bool pbes2(bool encrypting, const char* password, const char* hashName, const char* cipherName, int keyBits,
           int rc2EffectiveBits, const DataBuffer& salt, int iterationCount, const DataBuffer& iv,
           const DataBuffer& input, DataBuffer& output, LogBase& log) {
  DataBuffer derived;
  // 128 bits give 16 bytes. Zero or negative keyBits becomes 0 instead of a huge size_t.
  size_t keyBytes = keyBits > 0 ? static_cast<size_t>(keyBits) / 8 : 0;
  if (!pbkdf2(password, passwordLength(password), hashName, salt, iterationCount, keyBytes, derived, log)) return false;
  ClsCrypt inner;
  inner.setCryptAlgorithm(cipherName);
  inner.setKeyLength(keyBits);
  inner.setCipherMode(0);
  inner.setPaddingScheme(0);
  // RC2's effective strength is a parameter separate from its key length, so PBES2 passes it on
  // its own.
  inner.setRc2EffectiveKeyLength(rc2EffectiveBits);
  inner.setSecretKey(derived);
  inner.setIV(iv);
  derived.secureClear();
  return runInner(inner, encrypting, input, output, log);
}

}  // namespace

// Decryption needs the same password, hash, salt and iteration count, since both key and IV come
// from them.
bool pbes1Encrypt(const char* password, const char* hashName, const char* cipherName, const DataBuffer& salt,
                  int iterationCount, const DataBuffer& input, DataBuffer& output, LogBase& log) {
  return pbes1(true, password, hashName, cipherName, salt, iterationCount, input, output, log);
}

bool pbes1Decrypt(const char* password, const char* hashName, const char* cipherName, const DataBuffer& salt,
                  int iterationCount, const DataBuffer& input, DataBuffer& output, LogBase& log) {
  return pbes1(false, password, hashName, cipherName, salt, iterationCount, input, output, log);
}

// The IV is not derived from the password here, so it has to be kept with the salt and iteration
// count for decryption.
bool pbes2Encrypt(const char* password, const char* hashName, const char* cipherName, int keyBits, int rc2EffectiveBits,
                  const DataBuffer& salt, int iterationCount, const DataBuffer& iv, const DataBuffer& input,
                  DataBuffer& output, LogBase& log) {
  return pbes2(true, password, hashName, cipherName, keyBits, rc2EffectiveBits, salt, iterationCount, iv, input, output,
               log);
}

bool pbes2Decrypt(const char* password, const char* hashName, const char* cipherName, int keyBits, int rc2EffectiveBits,
                  const DataBuffer& salt, int iterationCount, const DataBuffer& iv, const DataBuffer& input,
                  DataBuffer& output, LogBase& log) {
  return pbes2(false, password, hashName, cipherName, keyBits, rc2EffectiveBits, salt, iterationCount, iv, input,
               output, log);
}
