/*
 * Encrypts, decrypts and authenticates the packets of one direction. setCipher and setMac install
 * the keys, after which each packet continues the CBC chain of the one before it. chain_ and
 * started_ are shared by encrypt and decrypt, so one object must serve only one of the two, and
 * packets must pass through in wire order. Both need a cipher to be set; hasCipher tells.
 */
#include "mail/net/SshPacketProtection.h"

#include "mail/crypto/BlockModeCipher.h"
#include "mail/crypto/Hmac.h"
#include "mail/crypto/RijndaelCipher.h"
#include "mail/crypto/TwoFish.h"
#include "mail/net/SshPack.h"

namespace {

constexpr uint32_t smallestBlock = 8;

template <class Engine>
std::unique_ptr<BlockModeCipher> makeCbc(int bits, const DataBuffer& key, const DataBuffer& iv) {
  std::unique_ptr<Engine> engine(new Engine);
  engine->setKeyLength(bits);
  if (!engine->setSecretKey(key) || !engine->setCbcMode() || !engine->setIv(iv)) return nullptr;
  return engine;
}

}  // namespace

SshPacketProtection::SshPacketProtection() = default;

SshPacketProtection::~SshPacketProtection() { macKey_.secureClear(); }

bool SshPacketProtection::setCipher(int cipher, const DataBuffer& key, const DataBuffer& iv) {
  // New keys start a new chain from the new IV, so the state of the old one is dropped first.
  started_ = false;
  chain_.clear();
  switch (cipher) {
    case aes256Cbc:
      cipher_ = makeCbc<RijndaelCipher>(256, key, iv);
      break;
    case aes128Cbc:
      cipher_ = makeCbc<RijndaelCipher>(128, key, iv);
      break;
    case twofish256Cbc:
      cipher_ = makeCbc<TwoFish>(256, key, iv);
      break;
    case twofish128Cbc:
      cipher_ = makeCbc<TwoFish>(128, key, iv);
      break;
    default:
      cipher_.reset();
      // Asking for noCipher succeeds and leaves the direction plain; an unknown code also removes
      // the cipher but reports failure.
      return cipher == noCipher;
  }
  return cipher_ != nullptr;
}

void SshPacketProtection::setMac(int mac, const DataBuffer& key) {
  mac_ = mac;
  // The key is appended below, so the old one has to go first or the two would be joined.
  macKey_.secureClear();
  macKey_.append(key);
}

uint32_t SshPacketProtection::blockSize() const {
  uint32_t size = cipher_ != nullptr ? uint32_t(cipher_->getBlockSize()) : 0;
  // Without a cipher the result is 8; a cipher with 16-byte blocks gives 16.
  return size > smallestBlock ? size : smallestBlock;
}

uint32_t SshPacketProtection::macLength() const {
  switch (mac_) {
    case hmacSha1:
      return Hmac::sha1Length;
    case hmacMd5:
      return Hmac::md5Length;
    default:
      return 0;
  }
}

bool SshPacketProtection::encrypt(const DataBuffer& plain, DataBuffer& out) {
  std::unique_ptr<DataBuffer> result =
      started_ ? cipher_->encryptNextChunk(plain, chain_) : cipher_->encryptFirstChunk(plain, chain_);
  // Set even when the call failed, so a failed first packet cannot be retried as a first one.
  started_ = true;
  // A result of another length would put the packet stream out of step, so it counts as failure.
  if (!result || result->getSize() != plain.getSize()) return false;
  out.append(*result);
  return true;
}

bool SshPacketProtection::decrypt(const DataBuffer& encrypted, DataBuffer& out) {
  std::unique_ptr<DataBuffer> result =
      started_ ? cipher_->decryptNextChunk(encrypted, chain_) : cipher_->decryptFirstChunk(encrypted, chain_);
  started_ = true;
  if (!result || result->getSize() != encrypted.getSize()) return false;
  out.append(*result);
  return true;
}

void SshPacketProtection::computeMac(uint32_t sequence, const DataBuffer& packet, DataBuffer& out) const {
  if (mac_ == noMac) return;
  DataBuffer covered;
  packUint32(sequence, covered);
  covered.append(packet);
  // Sized for SHA-1's 20 bytes, which also leaves room for MD5's 16; macLength then picks how many
  // are sent.
  uint8_t digest[Hmac::sha1Length];
  if (mac_ == hmacSha1)
    Hmac::hmacSha1(macKey_.getData(), macKey_.getSize(), covered.getData(), covered.getSize(), digest);
  else
    Hmac::hmacMd5(macKey_.getData(), macKey_.getSize(), covered.getData(), covered.getSize(), digest);
  out.appendBytes(digest, macLength());
}
