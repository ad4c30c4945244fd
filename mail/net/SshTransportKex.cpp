/*
 * Runs the SSH key exchange from KEXINIT to the switch to new keys, for the first exchange and for
 * later ones. The two KEXINIT payloads choose the algorithms, Diffie-Hellman gives the shared
 * secret K, and the exchange hash binds the versions, both payloads, the host key and the
 * Diffie-Hellman values together. The server's signature over that hash and the host key's
 * fingerprint must both pass before NEWKEYS is sent. The steps share their results through members
 * such as algorithms_, diffieHellman_ and exchangeHash_, so their order matters. setVersions must
 * have been called before, as the versions enter the hash.
 */
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/SecureRandom.h"
#include <memory>

#include "mail/crypto/Sha1.h"
#include "mail/crypto/Sha2Context.h"
#include "mail/net/SshHostKey.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"

namespace {

constexpr uint8_t ignoreType = 2;
constexpr uint8_t debugType = 4;
constexpr uint8_t kexInitType = 20;
constexpr uint8_t newKeysType = 21;
constexpr uint8_t kexDhInitType = 30;
constexpr uint8_t kexDhReplyType = 31;
// The same number as the fixed-group reply: which of the two a message 31 is depends on the
// negotiated method.
constexpr uint8_t gexGroupType = 31;
constexpr uint8_t gexInitType = 32;
constexpr uint8_t gexReplyType = 33;
constexpr uint8_t gexRequestType = 34;
constexpr uint32_t kexReadIdleMs = 30000;

// These two take a 32-byte key, and any other cipher is treated as having 16 bytes. The group size
// and the Diffie-Hellman strength follow from this test as well, so a new cipher with a long key
// must be added here.
bool isLongKeyCipher(int cipher) {
  return cipher == SshPacketProtection::aes256Cbc || cipher == SshPacketProtection::twofish256Cbc;
}

uint32_t cipherKeyBytes(int cipher) { return isLongKeyCipher(cipher) ? 32 : 16; }

uint32_t macKeyBytes(int mac) { return mac == SshPacketProtection::hmacSha1 ? 20 : 16; }

// Cuts the SHA-1 key from 20 bytes to 16; keys of other MACs stay as they are.
void shortenHmacKey(int mac, DataBuffer& key, LogBase& log) {
  if (mac != SshPacketProtection::hmacSha1) return;
  key.shorten(4);
  log.logInfo("Shortened HMAC key by 4 bytes for buggy server.");
  log.logDataLong("HMAC_keylen", int32_t(key.getSize()));
}

}  // namespace

void SshTransport::setVersions(const char* client, const char* server) {
  clientVersion_.setString(client);
  serverVersion_.setString(server);
}

// Reads until the wanted type arrives. Channel messages on the way are queued, IGNORE and DEBUG
// are skipped, and anything else ends the exchange. A single read may idle for 30 seconds.
bool SshTransport::readKexMessage(uint8_t type, DataBuffer& payload, ProgressMonitor* progress, LogBase& log) {
  for (;;) {
    // Cleared on each round, so that a skipped message leaves nothing in front of the wanted one.
    payload.clear();
    if (!readPacket(payload, kexReadIdleMs, progress, log, false)) return false;
    uint32_t received = SshReader::messageType(payload);
    transcript_.received(received);
    if (received == type) return true;
    // Channel traffic sent before the server saw our KEXINIT waits for the channel's next read.
    uint32_t recipient = 0;
    if (SshReader::recipientChannel(payload, recipient)) {
      if (!queueChannelMessage(payload, log)) return false;
      continue;
    }
    if (received != ignoreType && received != debugType) {
      log.logError("Unexpected message during key exchange.");
      log.logDataLong("msgType", int32_t(received));
      return false;
    }
  }
}

// The pin and the permission are kept in members because an exchange started later by the server
// has no caller to supply them. A null fingerprint counts as none.
bool SshTransport::keyExchange(const char* expectedFingerprint, bool acceptUnknownHostKey, ProgressMonitor* progress,
                               LogBase& log) {
  expectedFingerprint_.setString(expectedFingerprint != nullptr ? expectedFingerprint : "");
  acceptUnknownHostKey_ = acceptUnknownHostKey;
  return runKeyExchange(nullptr, progress, log);
}

// Our KEXINIT goes first unless the server's has already arrived, which it then answers; the host key
// is checked against the caller's pin at every exchange, not only the first.
bool SshTransport::runKeyExchange(const DataBuffer* serverKexInit, ProgressMonitor* progress, LogBase& log) {
  LogContextScope context(log, "keyExchange", true);
  uint8_t cookie[16];
  if (!SecureRandom::fill(cookie, sizeof cookie, log)) return false;
  // The payload is kept exactly as sent, because the exchange hash covers its bytes and the server
  // hashes what it received.
  ourKexInit_.clear();
  SshKexInit::build(cookie, allowZlib_, ourKexInit_);
  if (!sendMessage("KEXINIT", ourKexInit_, progress, log, false)) {
    log.logError("Error sending KEXINIT message to server");
    return false;
  }
  serverKexInit_.clear();
  if (serverKexInit != nullptr)
    serverKexInit_.append(*serverKexInit);
  else if (!readKexMessage(kexInitType, serverKexInit_, progress, log))
    return false;
  if (!SshKexInit::negotiate(serverKexInit_, allowZlib_, algorithms_, transcript_, log)) return false;
  SshHostKey hostKey;
  DataBuffer hostKeyBlob;
  // Two separate proofs: the signature shows that the server holds the private key, and the
  // fingerprint shows that it is the key the caller expects. Either failure stops the exchange
  // before NEWKEYS.
  if (!exchangeDiffieHellman(progress, log, hostKey, hostKeyBlob) ||
      !checkHostKey(hostKey, expectedFingerprint_.getString(), acceptUnknownHostKey_, log))
    return false;
  // Only the first exchange sets this; later ones find it filled and keep it. It must be set
  // before installNewKeys, since every derived key depends on it.
  if (sessionId_.getSize() == 0) sessionId_.append(exchangeHash_);
  DataBuffer newKeys;
  packByte(newKeysType, newKeys);
  log.logInfo("[SSH] Sending newkeys to server...");
  if (!sendMessage("NEWKEYS", newKeys, progress, log, false)) {
    log.logError("Error sending newkeys to server");
    return false;
  }
  DataBuffer reply;
  // Both directions change keys here, after the server's NEWKEYS. A message sent between our
  // NEWKEYS and this point would still go out under the old keys, so nothing may be sent in
  // between.
  if (!readKexMessage(newKeysType, reply, progress, log) || !installNewKeys(log)) return false;
  log.logInfo("SSH Key Exchange Success.");
  return true;
}

// Derives the group size to ask for from the cipher's strength. Strength 128 gives 512 shifted by
// 1, or 1024, which is raised to the minimum of 2048; strength 256 gives a shift by 3, or 4096.
// With the SHA-1 method strength stops at 160, which gives 2048.
uint32_t SshTransport::groupExchangeBits() const {
  int strength = isLongKeyCipher(algorithms_.cipherClientToServer) ? 256 : 128;
  if (algorithms_.keyExchange != SshKexInit::groupExchangeSha256 && strength > 160) strength = 160;
  uint32_t bits = 512u << ((strength - 1) / 64);
  return bits < SshDiffieHellman::smallestGroupBits ? SshDiffieHellman::smallestGroupBits : bits;
}

// Group 14 is fixed; group exchange (RFC 4419) asks the server for a group of at least 2048 bits.
bool SshTransport::chooseGroup(ProgressMonitor* progress, LogBase& log, uint8_t& initType, uint8_t& replyType) {
  if (algorithms_.keyExchange == SshKexInit::group14Sha1) {
    initType = kexDhInitType;
    replyType = kexDhReplyType;
    return diffieHellman_.setGroup14();
  }
  initType = gexInitType;
  replyType = gexReplyType;
  // Kept in a member because computeExchangeHash must cover the same number that the request
  // carried.
  requestedGroupBits_ = groupExchangeBits();
  log.logDataLong("kex_pbits", int32_t(requestedGroupBits_));
  DataBuffer request;
  packByte(gexRequestType, request);
  // The order is smallest, preferred, largest, and the hash repeats these three values in the same
  // order.
  packUint32(SshDiffieHellman::smallestGroupBits, request);
  packUint32(requestedGroupBits_, request);
  packUint32(SshDiffieHellman::largestGroupBits, request);
  if (!sendMessage("KEX_DH_GEX_REQUEST", request, progress, log, false)) {
    log.logError("Error sending KEX_DH_GEX_REQUEST message to server");
    return false;
  }
  DataBuffer group;
  if (!readKexMessage(gexGroupType, group, progress, log)) return false;
  log.logInfo("Received KEX_DH_GEX_GROUP");
  SshReader reader(group, log);
  uint8_t type = 0;
  SshBignum p;
  SshBignum g;
  if (!reader.readByte(type) || !reader.readMpInt(p) || !reader.readMpInt(g)) {
    log.logError("Failed to parse KEX_DH_GEX_GROUP.");
    return false;
  }
  return diffieHellman_.setGroup(p, g, log);
}

bool SshTransport::exchangeDiffieHellman(ProgressMonitor* progress, LogBase& log, SshHostKey& hostKey,
                                         DataBuffer& hostKeyBlob) {
  uint8_t initType = 0;
  uint8_t replyType = 0;
  if (!chooseGroup(progress, log, initType, replyType)) return false;
  int strength = isLongKeyCipher(algorithms_.cipherClientToServer) ? 256 : 128;
  // Twice the strength: 256 for a cipher with a 16-byte key and 512 for one with 32 bytes.
  if (!diffieHellman_.generate(2 * strength, log)) {
    log.logError("Failed to make the Diffie-Hellman value.");
    return false;
  }
  DataBuffer init;
  packByte(initType, init);
  packMpInt(diffieHellman_.getE(), init);
  // The transcript shows this name for group exchange too, although the type byte is then 32.
  if (!sendMessage("KEXDH_INIT", init, progress, log, false)) {
    log.logError("Error sending e to server");
    return false;
  }
  DataBuffer reply;
  if (!readKexMessage(replyType, reply, progress, log)) return false;
  SshReader reader(reply, log);
  uint8_t type = 0;
  SshBignum f;
  DataBuffer signature;
  // The replies of both methods have the same layout of host key, f and signature, so one parser
  // serves them.
  if (!reader.readByte(type) || !reader.readBinaryString(hostKeyBlob) || !reader.readMpInt(f) ||
      !reader.readBinaryString(signature)) {
    log.logError("Failed to parse server host key.");
    return false;
  }
  // K has to be computed before the hash, which covers it, and the host key has to be parsed
  // before its signature can be checked.
  if (!hostKey.parseRsaHostKey(hostKeyBlob, log) || !diffieHellman_.computeK(f, log)) return false;
  computeExchangeHash(hostKeyBlob, f);
  return hostKey.verifyRsaHostKeySig(signature, exchangeHash_, log);
}

// An expected fingerprint takes precedence: if it does not match, the key is refused even when
// unknown keys are accepted. The fingerprint is stored before the decision, so the caller can
// still show it after a refusal.
bool SshTransport::checkHostKey(const SshHostKey& hostKey, const char* expectedFingerprint, bool acceptUnknownHostKey,
                                LogBase& log) {
  hostKeyFingerprint_.setString(hostKey.getFingerprint().getString());
  if (expectedFingerprint != nullptr && *expectedFingerprint != '\0') {
    if (hostKeyFingerprint_.equals(expectedFingerprint)) return true;
    log.logError("The server's host key is not the expected key.");
    log.logData("expectedFingerprint", expectedFingerprint);
    return false;
  }
  if (acceptUnknownHostKey) {
    log.logInfo("Accepting an unknown host key as the caller asked.");
    return true;
  }
  log.logError("The server's host key is unknown and was not accepted.");
  return false;
}

// Hashes with the function of the negotiated method: SHA-256 with 32 bytes for its group exchange,
// SHA-1 with 20 bytes otherwise. Callers pass an empty digest buffer.
void SshTransport::exchangeDigest(const DataBuffer& input, DataBuffer& digest) const {
  if (algorithms_.keyExchange != SshKexInit::groupExchangeSha256) {
    Sha1 sha1;
    sha1.digestData(input, digest);
    return;
  }
  std::unique_ptr<Sha2Context> sha256 = Sha2Context::newSha256();
  uint8_t bytes[32];
  sha256->update(input.getData(), input.getSize());
  sha256->final(bytes);
  digest.appendBytes(bytes, sizeof bytes);
}

// The server computes the same hash on its own, so the fields, their order and their encoding must
// match the protocol exactly. One difference makes the signature check fail.
void SshTransport::computeExchangeHash(const DataBuffer& hostKeyBlob, const SshBignum& f) {
  DataBuffer covered;
  packString(clientVersion_.getString(), covered);
  packString(serverVersion_.getString(), covered);
  packBinaryString(ourKexInit_, covered);
  packBinaryString(serverKexInit_, covered);
  packBinaryString(hostKeyBlob, covered);
  if (algorithms_.keyExchange != SshKexInit::group14Sha1) {
    packUint32(SshDiffieHellman::smallestGroupBits, covered);
    packUint32(requestedGroupBits_, covered);
    packUint32(SshDiffieHellman::largestGroupBits, covered);
    packMpInt(diffieHellman_.getP(), covered);
    packMpInt(diffieHellman_.getG(), covered);
  }
  packMpInt(diffieHellman_.getE(), covered);
  packMpInt(f, covered);
  packMpInt(diffieHellman_.getK(), covered);
  exchangeHash_.clear();
  exchangeDigest(covered, exchangeHash_);
  // The buffer holds the shared secret K, so it is wiped rather than just released.
  covered.secureClear();
}

// The first block hashes K, the exchange hash, the letter and the session identifier; further
// blocks hash K, the exchange hash and all key bytes so far. For a 32-byte key with SHA-1, 20
// bytes grow to 40 and the last 8 are cut off. With SHA-256 the first block is enough.
bool SshTransport::deriveKey(char letter, uint32_t size, DataBuffer& key) {
  DataBuffer secret;
  packMpInt(diffieHellman_.getK(), secret);
  DataBuffer input;
  input.append(secret);
  input.append(exchangeHash_);
  input.appendChar(uint8_t(letter));
  input.append(sessionId_);
  exchangeDigest(input, key);
  while (key.getSize() < size) {
    input.clear();
    input.append(secret);
    input.append(exchangeHash_);
    input.append(key);
    DataBuffer more;
    exchangeDigest(input, more);
    key.append(more);
    more.secureClear();
  }
  key.shorten(key.getSize() - size);
  secret.secureClear();
  input.secureClear();
  return key.getSize() == size;
}

// As the client we send with the keys of letters A, C and E and receive with B, D and F. Each
// letter gives a different key from the same secret, so swapping two would leave the sides unable
// to read each other.
bool SshTransport::installNewKeys(LogBase& log) {
  DataBuffer ivOut, ivIn, keyOut, keyIn, macOut, macIn;
  bool derived = deriveKey('A', 16, ivOut) && deriveKey('B', 16, ivIn) &&
                 deriveKey('C', cipherKeyBytes(algorithms_.cipherClientToServer), keyOut) &&
                 deriveKey('D', cipherKeyBytes(algorithms_.cipherServerToClient), keyIn) &&
                 deriveKey('E', macKeyBytes(algorithms_.macClientToServer), macOut) &&
                 deriveKey('F', macKeyBytes(algorithms_.macServerToClient), macIn);
  if (derived && hmacKeyQuirk_) {
    shortenHmacKey(algorithms_.macClientToServer, macOut, log);
    shortenHmacKey(algorithms_.macServerToClient, macIn, log);
  }
  bool installed = derived && outgoing_.setCipher(algorithms_.cipherClientToServer, keyOut, ivOut) &&
                   incoming_.setCipher(algorithms_.cipherServerToClient, keyIn, ivIn);
  outgoing_.setMac(algorithms_.macClientToServer, macOut);
  incoming_.setMac(algorithms_.macServerToClient, macIn);
  // Wiped before the result is tested, so that the key copies are cleared on failure as well.
  for (DataBuffer* secret : {&ivOut, &ivIn, &keyOut, &keyIn, &macOut, &macIn}) secret->secureClear();
  if (!installed) {
    log.logError("Failed to install the new keys.");
    return false;
  }
  installCompression();
  return true;
}

// Each direction is decided on its own. A stream that is already running stays in place through a
// later exchange, and one whose compression is no longer negotiated is dropped.
void SshTransport::installCompression() {
  bool outgoingOn = algorithms_.compressionClientToServer == SshKexInit::zlibCompression;
  bool incomingOn = algorithms_.compressionServerToClient == SshKexInit::zlibCompression;
  if (outgoingOn && !outgoingZlib_) {
    outgoingZlib_.reset(new ZuradidDeflate);
    startOutgoingCompression_ = true;
  } else if (!outgoingOn) {
    outgoingZlib_.reset();
  }
  if (incomingOn && !incomingZlib_) {
    incomingZlib_.reset(new ZuradidDeflate);
    // Set before the stream sees its first payload, so that a small packet cannot inflate past
    // 34995 bytes.
    incomingZlib_->setInflateLimit(largestPayloadLength);
    startIncomingCompression_ = true;
  } else if (!incomingOn) {
    incomingZlib_.reset();
  }
}
