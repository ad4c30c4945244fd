/*
 * Turns a password into a fixed-size key. Both public forms check that the length fits an int,
 * then hand bytes and length to makeKey. It hashes the raw bytes and their base64 text, and
 * replaces the key's content last.
 */
#include "mail/core/PasswordKey.h"

#include <cstring>

#include "mail/core/ContentCoding.h"
#include "mail/core/Md5.h"
#include "mail/core/SecureWipe.h"

namespace {

// The key is cleared only once both digests are made, so the password may be the key buffer itself.
bool makeKey(const uint8_t* password, uint32_t length, DataBuffer& key) {
  Md5 md5;
  uint8_t digests[2 * Md5::digestLength];
  md5.digestBytes(password, length, digests);

  StringBuffer encoded;
  // A failed encoding returns before key is touched, so the caller's buffer keeps its old content.
  if (!ContentCoding::encodeBase64NoCrLf(password, int(length), encoded)) return false;
  md5.digestString(encoded, digests + Md5::digestLength);
  encoded.secureClear();

  key.clear();
  bool ok = key.appendBytes(digests, sizeof digests);
  secureWipe(digests, sizeof digests);
  return ok;
}

}  // namespace

bool makePasswordKeyDb(const DataBuffer& password, DataBuffer& key) {
  if (password.getSize() > uint32_t(INT32_MAX)) return false;
  return makeKey(password.getData(), password.getSize(), key);
}

bool makePasswordKey(const char* password, DataBuffer& key) {
  // A null password counts as one of length zero.
  size_t length = password != nullptr ? std::strlen(password) : 0;
  if (length > size_t(INT32_MAX)) return false;
  return makeKey(reinterpret_cast<const uint8_t*>(password), uint32_t(length), key);
}
