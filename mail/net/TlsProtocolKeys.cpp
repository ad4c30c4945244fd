/*
 * Builds the ClientHello and holds the key schedule: pre-master secret to master secret, master
 * secret to record keys and to the Finished verify data. It also keeps the running handshake
 * hashes those steps draw on. computeMasterSecret must run before deriveKeys and
 * calcFinishedVerifyData, and the negotiated minorVersion decides which PRF and hash they use.
 */
#include <cstring>
#include <ctime>

#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/HashId.h"
#include "mail/net/TlsCipherSuite.h"
#include "mail/net/TlsPrf.h"
#include "mail/net/TlsProtocol.h"

namespace {

constexpr uint32_t randomLength = 32;
constexpr uint32_t secretLength = 48;
// Must be at least 2 * (macBytes + keyBytes + ivBytes) of any suite. A 32-byte MAC key, 32-byte
// key and 16-byte IV take 160; the surplus is ignored.
constexpr uint32_t keyBlockLength = 256;
constexpr int finishedLength = 12;

// Four bytes of the time, then secure random bytes.
bool generateRandom(DataBuffer& out, LogBase& log) {
  uint32_t now = uint32_t(std::time(nullptr));
  // Most significant byte first: 0x01020304 becomes 01 02 03 04.
  uint8_t time[4] = {uint8_t(now >> 24), uint8_t(now >> 16), uint8_t(now >> 8), uint8_t(now)};
  out.clear();
  return out.appendBytes(time, 4) && SecureRandom::appendBytes(randomLength - 4, out, log);
}

// Refuses a random that is not exactly 32 bytes, so the seed is 64. The caller picks the order,
// and it matters: the client's comes first for the master secret, the server's for the key block.
bool joinRandoms(const DataBuffer& first, const DataBuffer& second, DataBuffer& out) {
  return first.getSize() == randomLength && second.getSize() == randomLength && out.append(first) && out.append(second);
}

// TLS 1.2's hash for the PRF and the handshake: the suite's own, or SHA-256 for the suites TLS 1.0 also
// speaks.
int prfHashId(const TlsCipherSuite* suite) {
  // A missing suite also gets SHA-256, so callers may pass the lookup's result unchecked.
  return suite != nullptr && suite->prfHashId != 0 ? suite->prfHashId : hashIdSha256;
}

}  // namespace

bool TlsProtocol::initClientHello(LogBase& log) {
  clientHello.reset(new TlsClientHello());
  clientHello->majorVersion = majorVersion;
  // Not minorVersion, which may still hold an older version agreed in an earlier handshake.
  clientHello->minorVersion = highestMinorVersion;
  int count = 0;
  const TlsCipherSuite* suites = TlsCipherSuite::offered(count);
  for (int i = 0; i < count; ++i) {
    // The same test checkServerHello applies to the answer, so what is offered and what is
    // accepted stay in step.
    if (!offers(suites[i])) continue;
    // Suite codes go out high byte first: 0xC02F is sent as C0 2F.
    clientHello->cipherSuites.appendChar(uint8_t(suites[i].code >> 8));
    clientHello->cipherSuites.appendChar(uint8_t(suites[i].code));
  }
  // Method 0, no compression, is the only one offered, and checkServerHello refuses any other.
  clientHello->compressionMethods.appendChar(0);
  clientHello->serverName.setString(serverName.getString());
  return generateRandom(clientHello->random, log);
}

bool TlsProtocol::offers(const TlsCipherSuite& suite) const {
  return suite.keyExchange == TlsCipherSuite::ecdheRsaKeyExchange || lowestMinorVersion_ < highestMinorVersion;
}

bool TlsProtocol::prf(const DataBuffer& secret, const char* label, const DataBuffer& seed, uint32_t n,
                      DataBuffer& out) const {
  // Before TLS 1.2 the PRF is fixed, so the suite plays no part.
  if (minorVersion < 3)
    return tlsPrf10(secret.getData(), secret.getSize(), label, seed.getData(), seed.getSize(), n, out);
  return tlsPrf12(prfHashId(negotiatedSuite()), secret.getData(), secret.getSize(), label, seed.getData(),
                  seed.getSize(), n, out);
}

// May be called at several points of one handshake. It finishes copies of the MD5 and SHA-1
// states, because finishing the originals would end them while messages are still to come.
bool TlsProtocol::handshakeHash(DataBuffer& out) const {
  out.clear();
  if (minorVersion >= 3)
    return hashBytes(handshakeMessages.getData(), handshakeMessages.getSize(), prfHashId(negotiatedSuite()), out);
  Md5 md5;
  md5.copyState(handshakeMd5);
  Sha1 sha1;
  sha1.copy(handshakeSha1);
  // 16 bytes of MD5 followed by 20 of SHA-1, 36 in all.
  uint8_t digests[Md5::digestLength + Sha1::digestLength];
  md5.final(digests);
  sha1.final(digests + Md5::digestLength);
  return out.appendBytes(digests, sizeof(digests));
}

// With extended_master_secret the master secret is bound to the whole handshake so far, so a
// man in the middle cannot make two connections share one.
bool TlsProtocol::computeMasterSecret(LogBase& log) {
  if (!serverHello || !clientHello) {
    log.logError("Cannot compute master secret without ServerHello.");
    return false;
  }
  DataBuffer seed;
  bool extended = serverHello->extendedMasterSecret;
  if (extended ? !handshakeHash(seed) : !joinRandoms(clientHello->random, serverHello->random, seed)) {
    log.logError("Failed to get random data for computing master secret.");
    return false;
  }
  bool ok =
      prf(preMasterSecret, extended ? "extended master secret" : "master secret", seed, secretLength, masterSecret);
  // Wiped even when the PRF fails, so another call needs a new ClientKeyExchange first.
  preMasterSecret.secureClear();
  return ok;
}

bool TlsProtocol::deriveKeys(LogBase& log) {
  DataBuffer seed;
  if (!serverHello || !clientHello || !joinRandoms(serverHello->random, clientHello->random, seed)) {
    log.logError("Failed to get random data for deriving keys.");
    return false;
  }
  const TlsCipherSuite* suite = negotiatedSuite();
  if (suite == nullptr) {
    log.logError("Unsupported cipher suite.");
    return false;
  }
  DataBuffer keyBlock;
  if (!prf(masterSecret, "key expansion", seed, keyBlockLength, keyBlock)) return false;
  // The block is cut into client MAC key, server MAC key, client key, server key, client IV,
  // server IV. With a 20-byte MAC key, 16-byte key and 16-byte IV they start at 0, 20, 40, 56, 72
  // and 88.
  const uint8_t* block = keyBlock.getData();
  const uint8_t* keys = block + 2 * suite->macBytes;
  const uint8_t* ivs = keys + 2 * suite->keyBytes;
  // The client's parts serve for writing and the server's for reading. They take effect only when
  // installWrite and installRead move them into place.
  pendingWrite->install(*suite, block, keys, ivs, minorVersion);
  pendingRead->install(*suite, block + suite->macBytes, keys + suite->keyBytes, ivs + suite->ivBytes, minorVersion);
  keyBlock.secureClear();
  return true;
}

// The result covers the messages hashed up to the moment of the call, so when it is called
// matters. out must have room for 12 bytes.
bool TlsProtocol::calcFinishedVerifyData(bool asClient, LogBase& log, uint8_t* out, int& outLength) {
  if (masterSecret.getSize() != secretLength) {
    log.logError("Master secret is not ready.");
    return false;
  }
  DataBuffer hash;
  DataBuffer verifyData;
  if (!handshakeHash(hash) ||
      !prf(masterSecret, asClient ? "client finished" : "server finished", hash, finishedLength, verifyData))
    return false;
  std::memcpy(out, verifyData.getData(), finishedLength);
  outLength = finishedLength;
  verifyData.secureClear();
  return true;
}

// All three are kept from the start because the ClientHello is hashed before the server has chosen
// a version and suite.
void TlsProtocol::restartHandshakeHashes() {
  handshakeSha1.init();
  handshakeMd5.initialize();
  handshakeMessages.clear();
}

void TlsProtocol::addToHandshakeHashes(const DataBuffer& bytes) {
  handshakeSha1.update(bytes.getData(), bytes.getSize());
  handshakeMd5.update(bytes.getData(), bytes.getSize());
  handshakeMessages.append(bytes);
}
