#pragma once

#include <cstdint>

class DataBuffer;
class XString;

// The hashes and challenge responses of NTLM version 1 and NTLMv2. Every output is appended to.
class NtlmResponses {
 public:
  virtual ~NtlmResponses() = default;

  // MD4 of the password in UTF-16LE.
  static void ntHash(XString& password, DataBuffer& out);
  // The password upper-cased in the OEM code page, cut or padded to 14 bytes, encrypting "KGS!@#$%".
  static void lmHash(XString& password, int oemCodePage, DataBuffer& out);
  // The 8 bytes under the three DES keys made from the 16-byte key padded to 21; nothing for other sizes.
  static void desl(const DataBuffer& key, const uint8_t* data, uint32_t dataLength, DataBuffer& out);
  // HMAC-MD5 under the NT hash of the user name upper-cased followed by the domain, both in UTF-16LE.
  static void ntlmv2Hash(XString& user, XString& domain, XString& password, DataBuffer& out);
  // The NT proof followed by the blob of the time stamp (a FILETIME), client challenge and target info.
  static void ntlmv2Response(const DataBuffer& v2Hash, const uint8_t* serverChallenge,
                             const DataBuffer& clientChallenge, uint64_t timestamp, const DataBuffer& targetInfo,
                             DataBuffer& out);
  // Version 1 responses as the server's flags choose them.
  static void v1Responses(XString& password, int oemCodePage, uint32_t serverFlags, const uint8_t* serverChallenge,
                          const DataBuffer& clientChallenge, DataBuffer& lm, DataBuffer& nt);

 private:
  static void desKeyFrom7(const uint8_t* seven, uint8_t* eight);
  static void desEncrypt(const uint8_t* seven, const uint8_t* block, uint8_t* out);
};
