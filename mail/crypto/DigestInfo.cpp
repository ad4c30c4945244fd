/*
 * Appends the DigestInfo used in PKCS #1 signatures: a fixed prefix found by hash id, then the
 * digest itself.
 */
#include "mail/crypto/Pkcs1Padding.h"

#include "mail/core/DataBuffer.h"
#include "mail/crypto/HashId.h"

namespace {

// The DER of DigestInfo up to the digest: SEQUENCE { AlgorithmIdentifier { OID, NULL }, OCTET STRING }.
struct DigestInfoPrefix {
  int hashId;
  const char* bytes;
  // Given explicitly because the bytes contain zeros, where a string length would stop.
  uint32_t length;
};

const DigestInfoPrefix prefixes[] = {
    {hashIdMd2, "\x30\x20\x30\x0c\x06\x08\x2a\x86\x48\x86\xf7\x0d\x02\x02\x05\x00\x04\x10", 18},
    {hashIdMd5, "\x30\x20\x30\x0c\x06\x08\x2a\x86\x48\x86\xf7\x0d\x02\x05\x05\x00\x04\x10", 18},
    {hashIdSha1, "\x30\x21\x30\x09\x06\x05\x2b\x0e\x03\x02\x1a\x05\x00\x04\x14", 15},
    {hashIdSha256, "\x30\x31\x30\x0d\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x01\x05\x00\x04\x20", 19},
    {hashIdSha384, "\x30\x41\x30\x0d\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x02\x05\x00\x04\x30", 19},
    {hashIdSha512, "\x30\x51\x30\x0d\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x03\x05\x00\x04\x40", 19},
};

}  // namespace

bool appendDigestInfo(int hashId, const uint8_t* digest, size_t digestLength, DataBuffer& out) {
  // For SHA-256 this demands 32 bytes, and 19 + 32 = 51 are appended. An id without a digest
  // passes with length 0 but finds no row below.
  if (digestLength != hashLength(hashId)) return false;
  for (const DigestInfoPrefix& prefix : prefixes) {
    if (prefix.hashId == hashId)
      return out.appendBytes(prefix.bytes, prefix.length) &&
             out.appendBytes(digest, static_cast<uint32_t>(digestLength));
  }
  return false;
}
