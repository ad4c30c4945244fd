#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/crypto/AesGcm.h"
#include "mail/crypto/ClsCrypt.h"

class LogBase;
struct TlsCipherSuite;

// The protection of one direction of a TLS connection: either AES-GCM, whose nonce is the implicit IV from
// the key block and the record's sequence number, sent explicitly; or the record MAC and the CBC cipher
// whose chain runs on from record to record, from TLS 1.1 on behind a random block that each record
// carries as its IV. A new object is inactive: records pass in clear and without a MAC.
class TlsSecurityParams {
 public:
  TlsSecurityParams();
  virtual ~TlsSecurityParams();
  TlsSecurityParams(const TlsSecurityParams&) = delete;
  TlsSecurityParams& operator=(const TlsSecurityParams&) = delete;

  static constexpr uint32_t explicitNonceLength = 8;

  // Sets up the suite's cipher and MAC with the key, MAC secret and IV from the key block, for records
  // of the given TLS minor version.
  void install(const TlsCipherSuite& suite, const uint8_t* macSecret, const uint8_t* key, const uint8_t* iv,
               int minorVersion);
  bool isActive() const { return active; }
  int macLength() const;

  // MAC, pad and encrypt one record's plaintext into out.
  bool protect(const uint8_t* sequence, int contentType, int major, int minor, const uint8_t* data, uint32_t length,
               DataBuffer& out, LogBase& log);
  // Decrypt, check padding and MAC, and leave the plaintext in out. Padding and MAC are checked
  // together and fail with one error; see checkPaddingAndMac for what of that takes constant time.
  bool unprotect(const uint8_t* sequence, int contentType, int major, int minor, const DataBuffer& fragment,
                 DataBuffer& out, LogBase& log);

  int macHashId = 0;
  bool active = false;
  bool blockCipher = false;
  ClsCrypt crypt;
  DataBuffer macSecret;
  int blockSize = 0;
  bool explicitIv = false;
  bool aead = false;
  AesGcm gcm;
  uint8_t implicitNonce[AesGcm::nonceLength - explicitNonceLength] = {};

 private:
  bool seal(const uint8_t* sequence, int contentType, int major, int minor, const uint8_t* data, uint32_t length,
            DataBuffer& out, LogBase& log);
  bool open(const uint8_t* sequence, int contentType, int major, int minor, const DataBuffer& fragment, DataBuffer& out,
            LogBase& log);
  void makeNonce(const uint8_t* explicitPart, uint8_t* nonce) const;
  bool computeMac(const uint8_t* sequence, int contentType, int major, int minor, const uint8_t* data, uint32_t length,
                  DataBuffer& out) const;
  bool checkPaddingAndMac(const uint8_t* sequence, int contentType, int major, int minor, DataBuffer& plain);
};
