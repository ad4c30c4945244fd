#pragma once

#include <cstdint>
#include <memory>

#include "mail/core/DataBuffer.h"

class BlockModeCipher;

// The cipher and MAC of one direction of an SSH transport (RFC 4253 section 6): CBC chaining runs on
// from packet to packet, and the MAC covers the sequence number and the plain packet.
class SshPacketProtection {
 public:
  enum Cipher { noCipher = 0, aes256Cbc = 1, aes128Cbc = 2, twofish256Cbc = 3, twofish128Cbc = 4 };
  enum Mac { noMac = 0, hmacSha1 = 1, hmacMd5 = 2 };

  SshPacketProtection();
  ~SshPacketProtection();
  SshPacketProtection(const SshPacketProtection&) = delete;
  SshPacketProtection& operator=(const SshPacketProtection&) = delete;

  // False for a cipher this side cannot run; the direction is then left without a cipher.
  bool setCipher(int cipher, const DataBuffer& key, const DataBuffer& iv);
  void setMac(int mac, const DataBuffer& key);

  bool hasCipher() const { return cipher_ != nullptr; }
  int getMac() const { return mac_; }
  // At least 8: the unit packets are padded to and the size of the first read.
  uint32_t blockSize() const;
  uint32_t macLength() const;
  // Whole blocks in, the same number of bytes out.
  bool encrypt(const DataBuffer& plain, DataBuffer& out);
  bool decrypt(const DataBuffer& encrypted, DataBuffer& out);
  void computeMac(uint32_t sequence, const DataBuffer& packet, DataBuffer& out) const;

 private:
  std::unique_ptr<BlockModeCipher> cipher_;
  DataBuffer chain_;
  bool started_ = false;
  int mac_ = noMac;
  DataBuffer macKey_;
};
