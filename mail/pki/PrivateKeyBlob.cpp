#include "mail/pki/KeyContainer.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/pki/Asn1.h"

namespace {

constexpr uint32_t headerSize = 20;
constexpr uint8_t privateKeyBlobType = 7;
constexpr uint32_t rsa2Magic = 0x32415352;

uint32_t littleEndian32(const uint8_t* bytes) {
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// One little-endian number of the blob as an unsigned INTEGER. The blob pads every number to its full
// width; DER wants the shortest form, so the padding's zero bytes go.
Asn1* integerAt(const uint8_t* bytes, uint32_t count) {
  DataBuffer bigEndian;
  bigEndian.appendBytes(bytes, count);
  bigEndian.reverseBytes();
  uint32_t skip = 0;
  while (skip + 1 < count && bigEndian.getData()[skip] == 0) ++skip;
  Asn1* integer = Asn1::newUnsignedInteger(bigEndian.getData() + skip, count - skip);
  bigEndian.secureClear();
  return integer;
}

Asn1* publicExponent(uint32_t value) {
  uint8_t bytes[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  uint32_t skip = 0;
  while (skip < 3 && bytes[skip] == 0) ++skip;
  return Asn1::newUnsignedInteger(bytes + skip, 4 - skip);
}

}  // namespace

// The blob holds modulus, prime1, prime2, exponent1, exponent2, coefficient and the private exponent in
// that order; the DER wants the private exponent before the primes.
bool privateKeyBlobToDer(const DataBuffer& blob, DataBuffer& out, LogBase& log) {
  out.secureClear();
  const uint8_t* bytes = blob.getData();
  if (blob.getSize() < headerSize || bytes[0] != privateKeyBlobType || littleEndian32(bytes + 8) != rsa2Magic) {
    log.logError("Not an RSA private key blob.");
    return false;
  }
  uint32_t bits = littleEndian32(bytes + 12);
  uint32_t full = bits / 8;
  uint32_t half = bits / 16;
  if (bits == 0 || bits % 16 != 0 || uint64_t(blob.getSize()) < uint64_t(headerSize) + 9ull * half) {
    log.logError("Private key blob is shorter than its bit length requires.");
    return false;
  }
  const uint8_t* modulus = bytes + headerSize;
  const uint8_t* prime1 = modulus + full;
  const uint8_t* prime2 = prime1 + half;
  const uint8_t* exponent1 = prime2 + half;
  const uint8_t* exponent2 = exponent1 + half;
  const uint8_t* coefficient = exponent2 + half;
  const uint8_t* privateExponent = coefficient + half;

  std::unique_ptr<Asn1> key(Asn1::newSequence());
  key->appendChild(Asn1::newInteger(0));
  key->appendChild(integerAt(modulus, full));
  key->appendChild(publicExponent(littleEndian32(bytes + 16)));
  key->appendChild(integerAt(privateExponent, full));
  key->appendChild(integerAt(prime1, half));
  key->appendChild(integerAt(prime2, half));
  key->appendChild(integerAt(exponent1, half));
  key->appendChild(integerAt(exponent2, half));
  key->appendChild(integerAt(coefficient, half));
  return key->encodeDer(out, false, nullptr, log);
}
