/*
 * AES-GCM protection of single records, to which protect and unprotect hand over when the suite is
 * an AEAD one. seal writes the sequence number, the cipher text and the tag, and open reads the
 * same layout back. Both authenticate the data from additionalData, so the two peers must agree on
 * sequence number, type, version and plaintext length.
 */
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/net/TlsSecurityParams.h"

namespace {

// 8 bytes of sequence number, 1 of type, 2 of version and 2 of length.
constexpr size_t aadLength = 13;

// The additional data of a GCM record: sequence number, type, version and plaintext length.
void additionalData(const uint8_t* sequence, int contentType, int major, int minor, uint32_t length, uint8_t* out) {
  std::memcpy(out, sequence, 8);
  out[8] = uint8_t(contentType);
  out[9] = uint8_t(major);
  out[10] = uint8_t(minor);
  // High byte first: a length of 300 is stored as 1, 44.
  out[11] = uint8_t(length >> 8);
  out[12] = uint8_t(length);
}

}  // namespace

void TlsSecurityParams::makeNonce(const uint8_t* explicitPart, uint8_t* nonce) const {
  std::memcpy(nonce, implicitNonce, sizeof(implicitNonce));
  std::memcpy(nonce + sizeof(implicitNonce), explicitPart, explicitNonceLength);
}

// The sequence number is the explicit part of the nonce: it never repeats under one key.
bool TlsSecurityParams::seal(const uint8_t* sequence, int contentType, int major, int minor, const uint8_t* data,
                             uint32_t length, DataBuffer& out, LogBase& log) {
  uint8_t nonce[AesGcm::nonceLength];
  makeNonce(sequence, nonce);
  uint8_t aad[aadLength];
  additionalData(sequence, contentType, major, minor, length, aad);
  DataBuffer sealed;
  if (!gcm.seal(nonce, aad, sizeof(aad), data, length, sealed)) {
    log.logError("Failed to encrypt SSL/TLS record.");
    return false;
  }
  // The explicit part travels in clear before the cipher text, where open picks it up.
  return out.appendBytes(sequence, explicitNonceLength) && out.append(sealed);
}

bool TlsSecurityParams::open(const uint8_t* sequence, int contentType, int major, int minor, const DataBuffer& fragment,
                             DataBuffer& out, LogBase& log) {
  // Without this check the length subtractions below would wrap. A fragment of exactly this size
  // holds an empty plaintext.
  if (fragment.getSize() < explicitNonceLength + AesGcm::tagLength) {
    log.logError("SSL/TLS record shorter than MAC length!");
    return false;
  }
  uint8_t nonce[AesGcm::nonceLength];
  makeNonce(fragment.getData(), nonce);
  uint32_t sealedLength = fragment.getSize() - explicitNonceLength;
  uint8_t aad[aadLength];
  // The nonce came from the record, but this uses the receiver's own count, so a replayed or
  // reordered record fails the tag.
  additionalData(sequence, contentType, major, minor, sealedLength - AesGcm::tagLength, aad);
  if (!gcm.open(nonce, aad, sizeof(aad), fragment.getData() + explicitNonceLength, sealedLength, out)) {
    log.logError("Bad record MAC.");
    return false;
  }
  return true;
}
