/*
 * Computes the password hashes and challenge responses of both NTLM versions in static functions
 * that keep no state between calls. Version 1 stretches a 16-byte hash into three DES keys, each
 * of which encrypts the same 8 bytes. NTLMv2 chains HMAC-MD5 instead: the NT hash is the key for
 * the v2 hash, and that hash is the key for the proof. ntlmv2Response therefore expects the output
 * of ntlmv2Hash as its first argument.
 */
#include "mail/net/NtlmResponses.h"

#include <cstring>

#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/Md5.h"
#include "mail/core/SecureWipe.h"
#include "mail/core/XString.h"
#include "mail/crypto/Hmac.h"
#include "mail/crypto/Md4.h"
#include "mail/crypto/ZuradidDes.h"

namespace {

constexpr int utf8Page = 65001;
constexpr uint32_t extendedSessionSecurity = 0x80000;
constexpr uint32_t lmRepeatsNt = 0x400;

}  // namespace

void NtlmResponses::ntHash(XString& password, DataBuffer& out) { Md4().digestUtf16(password, out); }

// Spreads 56 bits over eight bytes, seven in the upper bits of each, and clears the lowest bit,
// which DES does not use for the key. With b[0] = 0xFF and b[1] = 0x00, key[0] becomes 0xFE and
// key[1] becomes 0x80, as the last bit of b[0] moves to the top of key[1].
void NtlmResponses::desKeyFrom7(const uint8_t* b, uint8_t* key) {
  key[0] = b[0];
  for (int i = 1; i < 7; ++i) key[i] = uint8_t((b[i - 1] << (8 - i)) | (b[i] >> i));
  key[7] = uint8_t(b[6] << 1);
  for (int i = 0; i < 8; ++i) key[i] &= 0xFE;
}

void NtlmResponses::desEncrypt(const uint8_t* seven, const uint8_t* block, uint8_t* out) {
  uint8_t keyBytes[8];
  desKeyFrom7(seven, keyBytes);
  DataBuffer key;
  key.appendBytes(keyBytes, 8);
  ZuradidDes des;
  des.setCipherMode(ZuradidDes::modeEcb);
  des.setKey(key, 64);
  des.encryptBlock(block, out);
  key.secureClear();
  secureWipe(keyBytes, sizeof keyBytes);
}

void NtlmResponses::lmHash(XString& password, int oemCodePage, DataBuffer& out) {
  XString upper;
  upper.copyFromX(password);
  upper.toUpperCase();
  DataBuffer oem;
  EncodingConvert().EncConvert(utf8Page, oemCodePage, reinterpret_cast<const uint8_t*>(upper.getUtf8()),
                               uint32_t(upper.getSizeUtf8()), oem);
  upper.secureClear();
  uint8_t padded[14] = {};
  // Bytes after the 14th have no influence on the hash. A shorter password, or an empty one,
  // leaves zeros behind it.
  if (oem.getSize() != 0) std::memcpy(padded, oem.getData(), oem.getSize() < 14 ? oem.getSize() : 14);
  oem.secureClear();
  static const uint8_t magic[8] = {'K', 'G', 'S', '!', '@', '#', '$', '%'};
  uint8_t hash[16];
  desEncrypt(padded, magic, hash);
  desEncrypt(padded + 7, magic, hash + 8);
  out.appendBytes(hash, 16);
  secureWipe(padded, sizeof padded);
}

// The keys start at offsets 0, 7 and 14, so the third consists of the last two key bytes and five
// zeros. The response is 24 bytes long. A wrong size leaves out untouched without telling the
// caller.
void NtlmResponses::desl(const DataBuffer& key, const uint8_t* data, uint32_t dataLength, DataBuffer& out) {
  if (key.getSize() != 16 || dataLength != 8) return;
  uint8_t padded[21] = {};
  std::memcpy(padded, key.getData(), 16);
  uint8_t response[24];
  for (int i = 0; i < 3; ++i) desEncrypt(padded + 7 * i, data, response + 8 * i);
  out.appendBytes(response, 24);
  secureWipe(padded, sizeof padded);
}

void NtlmResponses::ntlmv2Hash(XString& user, XString& domain, XString& password, DataBuffer& out) {
  DataBuffer nt;
  ntHash(password, nt);
  XString identity;
  identity.copyFromX(user);
  // The domain is appended after this step and so keeps its case. Upper-casing the joined text
  // would give another hash for a domain with lower-case letters.
  identity.toUpperCase();
  identity.appendX(domain);
  identity.getUtf16();
  DataBuffer& units = identity.getUtf16Db();
  uint8_t digest[Hmac::md5Length];
  Hmac::hmacMd5(nt.getData(), nt.getSize(), units.getData(), uint32_t(identity.getSizeUtf16()), digest);
  out.appendBytes(digest, sizeof digest);
  nt.secureClear();
}

void NtlmResponses::ntlmv2Response(const DataBuffer& v2Hash, const uint8_t* serverChallenge,
                                   const DataBuffer& clientChallenge, uint64_t timestamp, const DataBuffer& targetInfo,
                                   DataBuffer& out) {
  // With an 8-byte client challenge the target info starts at offset 28: 8 header bytes, 8 of time
  // with the low byte first, 8 of challenge and 4 zeros.
  DataBuffer blob;
  static const uint8_t header[8] = {1, 1, 0, 0, 0, 0, 0, 0};
  blob.appendBytes(header, 8);
  for (int i = 0; i < 8; ++i) blob.appendChar(uint8_t(timestamp >> (8 * i)));
  blob.append(clientChallenge);
  blob.appendCharN(0, 4);
  blob.append(targetInfo);
  blob.appendCharN(0, 4);
  DataBuffer signedPart;
  // The server challenge goes into the signature but not into the output, which is the 16-byte
  // proof and the blob.
  signedPart.appendBytes(serverChallenge, 8);
  signedPart.append(blob);
  uint8_t proof[Hmac::md5Length];
  Hmac::hmacMd5(v2Hash.getData(), v2Hash.getSize(), signedPart.getData(), signedPart.getSize(), proof);
  out.appendBytes(proof, sizeof proof);
  out.append(blob);
}

void NtlmResponses::v1Responses(XString& password, int oemCodePage, uint32_t serverFlags,
                                const uint8_t* serverChallenge, const DataBuffer& clientChallenge, DataBuffer& lm,
                                DataBuffer& nt) {
  DataBuffer ntKey;
  ntHash(password, ntKey);
  // Here the NT response encrypts the first 8 bytes of an MD5 over both challenges. The LM field
  // carries the client challenge, so that the server can compute the same digest; 16 zeros bring
  // an 8-byte challenge to the usual 24 bytes.
  if ((serverFlags & extendedSessionSecurity) != 0) {
    Md5 md5;
    md5.update(serverChallenge, 8);
    md5.update(clientChallenge.getData(), clientChallenge.getSize());
    uint8_t digest[Md5::digestLength];
    md5.final(digest);
    desl(ntKey, digest, 8, nt);
    lm.append(clientChallenge);
    lm.appendCharN(0, 16);
  } else {
    desl(ntKey, serverChallenge, 8, nt);
    // With this flag the NT response fills both fields and the LM hash is not computed at all.
    if ((serverFlags & lmRepeatsNt) != 0) {
      lm.append(nt);
    } else {
      DataBuffer lmKey;
      lmHash(password, oemCodePage, lmKey);
      desl(lmKey, serverChallenge, 8, lm);
      lmKey.secureClear();
    }
  }
  ntKey.secureClear();
}
