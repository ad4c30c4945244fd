#include "mail/net/TlsSecurityParams.h"

#include <cstring>
#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/ConstantTime.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Hmac.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsWire.h"

namespace {

constexpr int cbcMode = 0;
constexpr int zeroPaddingScheme = 3;
constexpr uint32_t largestPadding = 256;

}  // namespace

TlsSecurityParams::TlsSecurityParams() = default;

TlsSecurityParams::~TlsSecurityParams() { macSecret.secureClear(); }

void TlsSecurityParams::install(const TlsCipherSuite& suite, const uint8_t* secret, const uint8_t* key,
                                const uint8_t* iv, int minorVersion) {
  macHashId = suite.macHashId;
  macSecret.secureClear();
  macSecret.appendBytes(secret, uint32_t(suite.macBytes));
  aead = suite.aead;
  explicitIv = !aead && minorVersion >= 2;
  blockSize = aead ? 0 : suite.ivBytes;
  blockCipher = blockSize != 0;
  active = true;
  if (aead) {
    gcm.setKey(key, size_t(suite.keyBytes));
    std::memcpy(implicitNonce, iv, sizeof(implicitNonce));
    return;
  }
  crypt.setCryptAlgorithm(suite.algorithm);
  crypt.setKeyLength(suite.keyBits);
  crypt.setSecretKeyBytes(key, size_t(suite.keyBytes));
  crypt.setCipherMode(cbcMode);
  crypt.setPaddingScheme(zeroPaddingScheme);
  // The record layer pads; the engine only chains, loading the IV with the first record.
  crypt.setFirstChunk(true);
  crypt.setLastChunk(false);
  if (suite.ivBytes != 0) crypt.setIVBytes(iv, size_t(suite.ivBytes));
}

int TlsSecurityParams::macLength() const { return macHashId == 0 ? 0 : int(hashLength(macHashId)); }

bool TlsSecurityParams::computeMac(const uint8_t* sequence, int contentType, int major, int minor, const uint8_t* data,
                                   uint32_t length, DataBuffer& out) const {
  DataBuffer input;
  input.appendBytes(sequence, 8);
  uint8_t header[3] = {uint8_t(contentType), uint8_t(major), uint8_t(minor)};
  input.appendBytes(header, 3);
  TlsWire::appendUint16(input, length);
  if (!input.appendBytes(data, length)) return false;
  return Hmac::hmacDigest(input.getData(), input.getSize(), macSecret.getData(), macSecret.getSize(), macHashId, out);
}

bool TlsSecurityParams::protect(const uint8_t* sequence, int contentType, int major, int minor, const uint8_t* data,
                                uint32_t length, DataBuffer& out, LogBase& log) {
  out.clear();
  if (aead) return seal(sequence, contentType, major, minor, data, length, out, log);
  // The random block takes the place of the IV: its cipher text is what the peer chains from.
  if (explicitIv && !SecureRandom::appendBytes(uint32_t(blockSize), out, log)) return false;
  if (!out.appendBytes(data, length)) return false;
  if (macHashId != 0) {
    DataBuffer mac;
    if (!computeMac(sequence, contentType, major, minor, data, length, mac) || !out.append(mac)) return false;
  }
  if (!active) return true;
  if (blockSize != 0) {
    uint32_t padding = uint32_t(blockSize) - (out.getSize() + 1) % uint32_t(blockSize);
    if (padding == uint32_t(blockSize)) padding = 0;
    out.appendCharN(uint8_t(padding), padding + 1);
  }
  std::unique_ptr<DataBuffer> cipherText = crypt.encryptData(out, nullptr, log, false);
  crypt.setFirstChunk(false);
  out.secureClear();
  if (!cipherText) {
    log.logError("Failed to encrypt SSL/TLS record.");
    return false;
  }
  out.moveFrom(*cipherText);
  return true;
}

bool TlsSecurityParams::unprotect(const uint8_t* sequence, int contentType, int major, int minor,
                                  const DataBuffer& fragment, DataBuffer& out, LogBase& log) {
  out.clear();
  if (aead) return open(sequence, contentType, major, minor, fragment, out, log);
  if (!active && macHashId == 0) return out.append(fragment);
  uint32_t macBytes = uint32_t(macLength());
  uint32_t smallest = blockSize != 0 ? macBytes + 1 : macBytes;
  if (explicitIv) smallest += uint32_t(blockSize);
  if (fragment.getSize() < smallest || (blockSize != 0 && fragment.getSize() % uint32_t(blockSize) != 0)) {
    log.logError("SSL/TLS record shorter than MAC length!");
    return false;
  }
  if (active) {
    std::unique_ptr<DataBuffer> plain = crypt.decryptData(fragment, log);
    crypt.setFirstChunk(false);
    if (!plain || plain->getSize() != fragment.getSize()) {
      log.logError("Failed to decrypt SSL/TLS record.");
      return false;
    }
    out.moveFrom(*plain);
    // The first block decrypts to nothing of use: its cipher text was the IV.
    if (explicitIv) out.removeFromStart(uint32_t(blockSize));
  } else {
    out.append(fragment);
  }
  if (!checkPaddingAndMac(sequence, contentType, major, minor, out)) {
    out.secureClear();
    log.logError("Bad record MAC.");
    return false;
  }
  return true;
}

// The padding length is a secret until the MAC has passed: every padding byte that could exist is read,
// the MAC is computed whether the padding held or not (over the record as if unpadded when it did not),
// and the received MAC is gathered from its secret offset by a scan over every place it could start.
// The HMAC itself runs over the data the padding leaves, so its time still grows with that length by a
// hash block per block of data: a peer that times many records can learn about the padding. CBC suites
// are therefore offered only to servers that need an older protocol version.
bool TlsSecurityParams::checkPaddingAndMac(const uint8_t* sequence, int contentType, int major, int minor,
                                           DataBuffer& plain) {
  const uint8_t* bytes = plain.getData();
  uint32_t total = plain.getSize();
  uint32_t macBytes = uint32_t(macLength());
  uint8_t good = 0xFF;
  uint32_t padding = 0;
  if (blockSize != 0) {
    uint32_t declared = bytes[total - 1];
    good &= ConstantTime::less(declared + macBytes, total);
    uint32_t window = total - 1 < largestPadding ? total - 1 : largestPadding;
    for (uint32_t i = 1; i <= window; ++i) {
      uint8_t inPadding = ConstantTime::less(i - 1, declared);
      good &= uint8_t(~inPadding | ConstantTime::equal(bytes[total - 1 - i], declared));
    }
    padding = ConstantTime::select(good, declared + 1, 1);
  }
  uint32_t dataLength = total - padding - macBytes;
  DataBuffer expected;
  if (!computeMac(sequence, contentType, major, minor, bytes, dataLength, expected)) return false;
  uint8_t received[64] = {};
  uint32_t scanFrom = total > macBytes + largestPadding ? total - macBytes - largestPadding : 0;
  for (uint32_t j = scanFrom; j < total; ++j) {
    for (uint32_t k = 0; k < macBytes; ++k) received[k] |= uint8_t(bytes[j] & ConstantTime::equal(j, dataLength + k));
  }
  good &= ConstantTime::bytesEqual(received, expected.getData(), macBytes);
  plain.shorten(total - dataLength);
  return good == 0xFF;
}
