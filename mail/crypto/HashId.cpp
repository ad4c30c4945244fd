/*
 * Turns hash names into ids and ids into digest lengths, and runs the hash an id selects. The
 * switches in hashLength and hashBytes cover the same six ids and must stay in step, since a
 * length of 0 means that an id has no digest.
 */
#include "mail/crypto/HashId.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/Md5.h"
#include "mail/core/StringBuffer.h"
#include "mail/crypto/Md2.h"
#include "mail/crypto/Sha1.h"
#include "mail/crypto/Sha2Context.h"

#include <algorithm>
#include <cstdint>

namespace {

struct NameKey {
  const char* key;
  int hashId;
};

// Tested in this order: "md5sha1" must stay SHA-1.
constexpr NameKey nameKeys[] = {
    {"sha1", hashIdSha1},     {"md2", hashIdMd2},       {"md5", hashIdMd5},   {"sha256", hashIdSha256},
    {"sha384", hashIdSha384}, {"sha512", hashIdSha512}, {"gost", hashIdGost},
};

bool md5DigestBytes(const void* bytes, size_t length, DataBuffer& out) {
  // The MD5 object counts in 32 bits per update.
  constexpr size_t pieceLength = size_t(1) << 30;
  Md5 md5;
  const uint8_t* input = static_cast<const uint8_t*>(bytes);
  // Pieces of at most 2^30 bytes keep the cast from cutting the length: 2.5 GiB goes in as 1, 1
  // and 0.5 GiB. Empty input skips the loop and gives the digest of the empty message.
  for (size_t offset = 0; offset < length; offset += pieceLength)
    md5.update(input + offset, uint32_t(std::min(pieceLength, length - offset)));
  uint8_t digest[Md5::digestLength];
  md5.final(digest);
  return out.appendBytes(digest, sizeof digest);
}

}  // namespace

int hashIdByName(const char* name) {
  StringBuffer text(name != nullptr ? name : "");
  text.trim2();
  text.removeChar(' ');
  text.removeChar('\t');
  text.removeChar('-');
  text.toLowerCase();
  // Joins what stood on either side of the word: "SHA-Digest-1" is "shadigest1" here and becomes
  // "sha1". Lower case must come first, as this pattern and the keys are in lower case.
  text.replaceAllOccurances("digest", "");
  for (const NameKey& entry : nameKeys) {
    if (text.containsSubstring(entry.key)) return entry.hashId;
  }
  return hashIdUnknown;
}

size_t hashLength(int hashId) {
  switch (hashId) {
    case hashIdSha1:
      return Sha1::digestLength;
    case hashIdMd2:
      return Md2::digestLength;
    case hashIdMd5:
      return Md5::digestLength;
    case hashIdSha256:
      return 32;
    case hashIdSha384:
      return 48;
    case hashIdSha512:
      return 64;
    // Includes hashIdGost, which hashIdByName can return.
    default:
      return 0;
  }
}

bool hashBytes(const void* bytes, size_t length, int hashId, DataBuffer& out) {
  // Emptied before the input is read, so bytes must not point into out.
  out.clear();
  if (bytes == nullptr) length = 0;
  bool appended = false;
  switch (hashId) {
    case hashIdSha1:
      appended = Sha1().digestBytes(bytes, length, out);
      break;
    case hashIdMd2:
      appended = Md2().digestBytes(bytes, length, out);
      break;
    case hashIdMd5:
      appended = md5DigestBytes(bytes, length, out);
      break;
    case hashIdSha256:
      appended = sha256DigestBytes(bytes, length, out);
      break;
    case hashIdSha384:
      appended = sha384DigestBytes(bytes, length, out);
      break;
    case hashIdSha512:
      appended = sha512DigestBytes(bytes, length, out);
      break;
    default:
      break;
  }
  if (!appended) out.clear();
  return appended;
}
