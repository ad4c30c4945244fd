#include "mail/crypto/RsaOperations.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Pkcs1Padding.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"

#include "../../core/tests/RecordingLog.h"
#include "CryptoTestSupport.h"
#include "RsaTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cryptotest;

namespace {

constexpr int pkcs1 = 1;
constexpr int oaep = 2;

class RsaTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(loadTestKey(key)); }

  bool encrypt(const Bytes& message, int padding, int hashId, DataBuffer& out) {
    out.clear();
    // An empty message still has an address.
    const uint8_t* bytes = message.empty() ? reinterpret_cast<const uint8_t*>("") : message.data();
    return rsaEncrypt(bytes, message.size(), nullptr, 0, hashId, padding, key, rsaPublicKeyChoice, true, out, false,
                      log);
  }

  bool decrypt(const uint8_t* data, size_t length, int padding, int hashId, DataBuffer& out) {
    out.clear();
    return rsaDecrypt(data, length, nullptr, 0, hashId, padding, false, key, rsaPrivateKeyChoice, true, out, false,
                      log);
  }

  RsaKey key;
  RecordingLog log;
};

TEST_F(RsaTest, EncryptionLimitsAndRoundTrips) {
  struct Case {
    int padding;
    int hashId;
    size_t length;
    bool accepted;
  } const cases[] = {
      {pkcs1, hashIdSha1, 0, true},   {pkcs1, hashIdSha1, 117, true},  {pkcs1, hashIdSha1, 118, false},
      {oaep, hashIdSha1, 0, true},    {oaep, hashIdSha1, 86, true},    {oaep, hashIdSha1, 87, false},
      {oaep, hashIdSha256, 62, true}, {oaep, hashIdSha256, 63, false}, {oaep, hashIdSha512, 0, false},
  };
  for (const Case& c : cases) {
    Bytes message = patternBytes(c.length, uint32_t(c.length));
    DataBuffer encrypted;
    ASSERT_EQ(encrypt(message, c.padding, c.hashId, encrypted), c.accepted) << c.padding << " " << c.length;
    if (!c.accepted) continue;
    EXPECT_EQ(encrypted.getSize(), 128u);
    DataBuffer decrypted;
    ASSERT_TRUE(decrypt(encrypted.getData(), encrypted.getSize(), c.padding, c.hashId, decrypted));
    EXPECT_EQ(bytesOf(decrypted), message);
  }
  EXPECT_TRUE(log.has("error PKCS v1.5 message length too large"));
  EXPECT_TRUE(log.has("error Message length too large for OAEP"));
}

TEST_F(RsaTest, ShortCiphertextsAreTakenAsHavingLostLeadingZeros) {
  Bytes message = ascii("pre-master");
  DataBuffer encrypted;
  for (int attempt = 0; attempt < 4000; ++attempt) {
    ASSERT_TRUE(encrypt(message, pkcs1, hashIdSha1, encrypted));
    if (encrypted.getData()[0] == 0) break;
  }
  ASSERT_EQ(encrypted.getData()[0], 0) << "no ciphertext with a leading zero byte turned up";
  DataBuffer decrypted;
  ASSERT_TRUE(decrypt(encrypted.getData() + 1, 127, pkcs1, hashIdSha1, decrypted));
  EXPECT_EQ(bytesOf(decrypted), message);

  Bytes small(126, 0x42);
  DataBuffer raw;
  EXPECT_TRUE(rsaDecrypt(small.data(), 126, nullptr, 0, hashIdSha1, pkcs1, true, key, rsaPrivateKeyChoice, true, raw,
                         false, log));
  Bytes padded(2, 0);
  padded.insert(padded.end(), small.begin(), small.end());
  DataBuffer direct;
  ASSERT_TRUE(rsaExptMod(padded.data(), padded.size(), rsaPrivateKeyChoice, key, false, direct, log));
  EXPECT_EQ(bytesOf(raw), bytesOf(direct));

  EXPECT_FALSE(decrypt(small.data(), 125, pkcs1, hashIdSha1, decrypted));
  EXPECT_TRUE(log.has("error Input length not equal to modulus length"));
  EXPECT_FALSE(decrypt(small.data(), 0, pkcs1, hashIdSha1, decrypted));
  EXPECT_FALSE(decrypt(nullptr, 128, pkcs1, hashIdSha1, decrypted));
  EXPECT_EQ(decrypted.getSize(), 0u);
}

TEST_F(RsaTest, InputsNotBelowTheModulusAndMissingKeysAreRefused) {
  DataBuffer modulus;
  ASSERT_TRUE(mpIntToBytes(&key.n, modulus));
  Bytes n = bytesOf(modulus);
  Bytes above = n;
  above.back() = uint8_t(above.back() + 1);
  for (const Bytes& input : {n, above}) {
    DataBuffer out;
    out.appendChar(7);
    EXPECT_FALSE(rsaExptMod(input.data(), input.size(), rsaPublicKeyChoice, key, false, out, log));
    EXPECT_FALSE(rsaExptMod(input.data(), input.size(), rsaPrivateKeyChoice, key, false, out, log));
    EXPECT_EQ(out.getSize(), 1u);
  }
  EXPECT_TRUE(log.has("error Invalid RSA input value"));

  RsaKey publicOnly;
  ASSERT_EQ(mp_copy(&key.n, &publicOnly.n), MP_OKAY);
  ASSERT_EQ(mp_copy(&key.e, &publicOnly.e), MP_OKAY);
  DataBuffer out;
  Bytes one = {1};
  EXPECT_FALSE(rsaExptMod(one.data(), 1, rsaPrivateKeyChoice, publicOnly, false, out, log));
  EXPECT_FALSE(rsaExptMod(one.data(), 1, 2, key, false, out, log));
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_TRUE(log.has("error Private key required, but not provided"));
  EXPECT_TRUE(log.has("error Invalid public/private key choice"));
}

TEST_F(RsaTest, AFaultyPrivateResultIsNeverHandedOut) {
  ASSERT_EQ(mp_add_d(&key.dP, 2, &key.dP), MP_OKAY);
  Bytes input = patternBytes(100, 5);
  DataBuffer out;
  EXPECT_FALSE(rsaExptMod(input.data(), input.size(), rsaPrivateKeyChoice, key, false, out, log));
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_TRUE(log.has("error RSA private-key result failed its check"));
}

TEST_F(RsaTest, EveryDecryptionFailureLooksTheSame) {
  // Blocks, before encryption, that are wrong in different ways.
  auto block = [](uint8_t type, size_t separator) {
    Bytes eb(128, 0x5A);
    eb[0] = 0;
    eb[1] = type;
    if (separator < eb.size()) eb[separator] = 0;
    return eb;
  };
  const Bytes blocks[] = {block(1, 20), block(2, 9), block(2, 200), block(2, 2), block(0, 20), [&] {
                            Bytes eb = block(2, 20);
                            eb[0] = 1;
                            return eb;
                          }()};
  for (const Bytes& eb : blocks) {
    DataBuffer encrypted;
    ASSERT_TRUE(rsaExptMod(eb.data(), eb.size(), rsaPublicKeyChoice, key, true, encrypted, log));
    for (int padding : {pkcs1, oaep}) {
      RecordingLog failure;
      DataBuffer out;
      EXPECT_FALSE(rsaDecrypt(encrypted.getData(), encrypted.getSize(), nullptr, 0, hashIdSha1, padding, false, key,
                              rsaPrivateKeyChoice, true, out, false, failure));
      EXPECT_EQ(failure.entries, std::vector<std::string>{"error RSA decryption failed."});
      EXPECT_EQ(out.getSize(), 0u);
    }
  }
  Bytes message = ascii("label bound");
  DataBuffer encrypted;
  ASSERT_TRUE(rsaEncrypt(message.data(), message.size(), reinterpret_cast<const uint8_t*>("one"), 3, hashIdSha1, oaep,
                         key, rsaPublicKeyChoice, true, encrypted, false, log));
  RecordingLog failure;
  DataBuffer out;
  EXPECT_FALSE(rsaDecrypt(encrypted.getData(), encrypted.getSize(), reinterpret_cast<const uint8_t*>("two"), 3,
                          hashIdSha1, oaep, false, key, rsaPrivateKeyChoice, true, out, false, failure));
  EXPECT_EQ(failure.entries, std::vector<std::string>{"error RSA decryption failed."});
}

TEST_F(RsaTest, LogsHoldLengthsNotSecrets) {
  Bytes message = ascii("TOPSECRETPREMASTER");
  DataBuffer encrypted;
  ASSERT_TRUE(rsaEncrypt(message.data(), message.size(), nullptr, 0, hashIdSha1, pkcs1, key, rsaPublicKeyChoice, true,
                         encrypted, true, log));
  DataBuffer decrypted;
  ASSERT_TRUE(rsaDecrypt(encrypted.getData(), encrypted.getSize(), nullptr, 0, hashIdSha1, pkcs1, false, key,
                         rsaPrivateKeyChoice, true, decrypted, true, log));
  Bytes broken = bytesOf(encrypted);
  broken[5] ^= 1;
  rsaDecrypt(broken.data(), broken.size(), nullptr, 0, hashIdSha1, pkcs1, false, key, rsaPrivateKeyChoice, true,
             decrypted, true, log);
  ASSERT_FALSE(log.entries.empty());
  for (const std::string& entry : log.entries) {
    EXPECT_EQ(entry.find("TOPSECRET"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("544F50534543524554"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("544f50534543524554"), std::string::npos) << entry;
    EXPECT_LT(entry.size(), 80u) << entry;
  }
}

TEST(Pkcs1PaddingTest, BlockTypeOneRules) {
  auto block = [](size_t fillerLength, uint8_t fillerByte, size_t k) {
    Bytes eb = {0, 1};
    eb.insert(eb.end(), fillerLength, fillerByte);
    eb.push_back(0);
    eb.resize(k, 0x33);
    return eb;
  };
  struct Case {
    Bytes block;
    bool valid;
    size_t messageLength;
  } const cases[] = {
      {block(8, 0xFF, 128), true, 117},
      {block(7, 0xFF, 128), false, 0},
      {block(8, 0xFE, 128), false, 0},
      {block(125, 0xFF, 128), true, 0},
      {[&] {
         Bytes eb = block(8, 0xFF, 128);
         eb[1] = 2;
         return eb;
       }(),
       false, 0},
  };
  for (const Case& c : cases) {
    RecordingLog log;
    DataBuffer out;
    bool valid = true;
    EXPECT_EQ(Pkcs1_5_decode(c.block.data(), c.block.size(), 1, 1024, out, valid, log), c.valid);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(out.getSize(), c.messageLength);
    // The integer result lacks the leading zero and reads the same.
    DataBuffer shorter;
    EXPECT_EQ(Pkcs1_5_decode(c.block.data() + 1, c.block.size() - 1, 1, 1024, shorter, valid, log), c.valid);
    EXPECT_TRUE(shorter.equals(out));
  }
}

TEST(Pkcs1PaddingTest, TypeTwoFillerIsNonZeroAndAtLeastEightBytes) {
  LogNull log;
  Bytes message(117, 0);
  DataBuffer block;
  ASSERT_TRUE(pkcs1v15Encode(message.data(), message.size(), 2, 1024, block, log));
  ASSERT_EQ(block.getSize(), 128u);
  const uint8_t* eb = block.getData();
  EXPECT_EQ(eb[0], 0);
  EXPECT_EQ(eb[1], 2);
  for (int i = 2; i < 10; ++i) EXPECT_NE(eb[i], 0) << i;
  EXPECT_EQ(eb[10], 0);

  auto withSeparatorAt = [](size_t position) {
    Bytes eb(128, 0x77);
    eb[0] = 0;
    eb[1] = 2;
    eb[position] = 0;
    return eb;
  };
  DataBuffer out;
  Bytes nine = withSeparatorAt(9);
  Bytes ten = withSeparatorAt(10);
  // An empty message is a message: what the encoder makes, the decoder reads.
  Bytes last = withSeparatorAt(127);
  EXPECT_FALSE(pkcs1v15DecodeEncryption(nine.data(), nine.size(), 1024, out));
  EXPECT_TRUE(pkcs1v15DecodeEncryption(ten.data() + 1, ten.size() - 1, 1024, out));
  EXPECT_EQ(out.getSize(), 117u);
  out.clear();
  EXPECT_TRUE(pkcs1v15DecodeEncryption(last.data(), last.size(), 1024, out));
  EXPECT_EQ(out.getSize(), 0u);
  Bytes none(128, 0x77);
  none[0] = 0;
  none[1] = 2;
  EXPECT_FALSE(pkcs1v15DecodeEncryption(none.data(), none.size(), 1024, out));
}

TEST_F(RsaTest, SignaturesVerifyOnlyAsTheExactBlock) {
  Bytes digest = patternBytes(20, 9);
  DataBuffer digestInfo;
  ASSERT_TRUE(appendDigestInfo(hashIdSha1, digest.data(), digest.size(), digestInfo));
  DataBuffer signature;
  ASSERT_TRUE(SignSslSig(digestInfo.getData(), digestInfo.getSize(), key, signature, log));
  ASSERT_EQ(signature.getSize(), 128u);

  bool matched = false;
  EXPECT_TRUE(rsaVerifyPkcs1v15(signature.getData(), 128, digest.data(), 20, hashIdSha1, key, matched, log));
  EXPECT_TRUE(matched);
  DataBuffer opened;
  EXPECT_TRUE(UnsignRsa(signature.getData(), 128, key, opened, log));
  EXPECT_TRUE(opened.equals(digestInfo));

  Bytes other = digest;
  other[0] ^= 1;
  EXPECT_TRUE(rsaVerifyPkcs1v15(signature.getData(), 128, other.data(), 20, hashIdSha1, key, matched, log));
  EXPECT_FALSE(matched);

  // Signed blocks that carry the right digest but are not the one right block.
  DataBuffer md5Info;
  Bytes md5Digest(16, 0x11);
  ASSERT_TRUE(appendDigestInfo(hashIdMd5, md5Digest.data(), 16, md5Info));
  DataBuffer trailing;
  trailing.append(digestInfo);
  trailing.appendChar(0);
  DataBuffer bareDigest;
  bareDigest.appendBytes(digest.data(), 20);
  for (DataBuffer* signedData : {&trailing, &bareDigest}) {
    DataBuffer forged;
    ASSERT_TRUE(SignSslSig(signedData->getData(), signedData->getSize(), key, forged, log));
    EXPECT_TRUE(rsaVerifyPkcs1v15(forged.getData(), 128, digest.data(), 20, hashIdSha1, key, matched, log));
    EXPECT_FALSE(matched);
  }
  DataBuffer md5Signature;
  ASSERT_TRUE(SignSslSig(md5Info.getData(), md5Info.getSize(), key, md5Signature, log));
  EXPECT_TRUE(rsaVerifyPkcs1v15(md5Signature.getData(), 128, md5Digest.data(), 16, hashIdMd2, key, matched, log));
  EXPECT_FALSE(matched);

  EXPECT_TRUE(rsaVerifyPkcs1v15(signature.getData() + 1, 127, digest.data(), 20, hashIdSha1, key, matched, log));
  EXPECT_FALSE(matched);

  // The right DigestInfo in a block of type 2, and in a type 1 block whose filler is not all 0xFF.
  DataBuffer typeTwo;
  ASSERT_TRUE(pkcs1v15Encode(digestInfo.getData(), digestInfo.getSize(), 2, 1024, typeTwo, log));
  DataBuffer typeOne;
  ASSERT_TRUE(pkcs1v15Encode(digestInfo.getData(), digestInfo.getSize(), 1, 1024, typeOne, log));
  typeOne.getData()[40] = 0xFE;
  for (DataBuffer* block : {&typeTwo, &typeOne}) {
    DataBuffer forged;
    ASSERT_TRUE(rsaExptMod(block->getData(), block->getSize(), rsaPrivateKeyChoice, key, true, forged, log));
    EXPECT_TRUE(rsaVerifyPkcs1v15(forged.getData(), 128, digest.data(), 20, hashIdSha1, key, matched, log));
    EXPECT_FALSE(matched);
  }
}

TEST_F(RsaTest, SshCheckTakesSignaturesThatLostLeadingZeros) {
  Bytes hash = patternBytes(20, 1);
  DataBuffer digestInfo;
  ASSERT_TRUE(appendDigestInfo(hashIdSha1, hash.data(), 20, digestInfo));
  DataBuffer signature;
  for (uint32_t seed = 2; seed < 3000; ++seed) {
    hash = patternBytes(20, seed);
    digestInfo.clear();
    appendDigestInfo(hashIdSha1, hash.data(), 20, digestInfo);
    ASSERT_TRUE(SignSslSig(digestInfo.getData(), digestInfo.getSize(), key, signature, log));
    if (signature.getData()[0] == 0) break;
  }
  ASSERT_EQ(signature.getData()[0], 0);
  bool matched = false;
  EXPECT_TRUE(RSA_verify_SSH(signature.getData() + 1, 127, hash.data(), 20, matched, key, log));
  EXPECT_TRUE(matched);
  hash[3] ^= 0x80;
  EXPECT_TRUE(RSA_verify_SSH(signature.getData(), 128, hash.data(), 20, matched, key, log));
  EXPECT_FALSE(matched);
  EXPECT_FALSE(RSA_verify_SSH(signature.getData(), 0, hash.data(), 20, matched, key, log));
}

TEST(RsaKeyDerTest, PrivateKeyShapes) {
  DataBuffer der;
  pemToDer(testKeyPem(), der);
  // The key's SEQUENCE header is 30 82 02 5F; its nine INTEGERs follow.
  Bytes bytes = bytesOf(der);
  Bytes body(bytes.begin() + 4, bytes.end());
  auto sequence = [](const Bytes& content) {
    Bytes out = {0x30, 0x82, uint8_t(content.size() >> 8), uint8_t(content.size())};
    out.insert(out.end(), content.begin(), content.end());
    return out;
  };
  // Offsets of the INTEGERs after version, n, e, d, p, q: exponent1 is the seventh.
  size_t offset = 0;
  std::vector<size_t> starts;
  while (offset < body.size()) {
    starts.push_back(offset);
    size_t length = body[offset + 1];
    size_t header = 2;
    if (length & 0x80) {
      header += length & 0x7F;
      length = body[offset + 2];
      if (header == 4) length = length * 256 + body[offset + 3];
    }
    offset += header + length;
  }
  ASSERT_EQ(starts.size(), 9u);
  Bytes eight(body.begin(), body.begin() + long(starts[8]));
  Bytes ten = body;
  ten.insert(ten.end(), {0x02, 0x01, 0x00});
  Bytes emptyDp(body.begin(), body.begin() + long(starts[6]));
  emptyDp.insert(emptyDp.end(), {0x02, 0x00});
  emptyDp.insert(emptyDp.end(), body.begin() + long(starts[7]), body.end());

  struct Case {
    Bytes der;
    bool loads;
    const char* error;
  } const cases[] = {
      {sequence(eight), false, "error Invalid ASN.1 for RSA Private Key (2)"},
      {sequence(ten), true, nullptr},
      {sequence(emptyDp), false, "error Failed to get RSA DP from ASN.1"},
      {{0x31, 0x00}, false, "error Invalid ASN.1 for RSA Private Key"},
      {{0x30, 0x00}, false, "error Invalid ASN.1 for RSA Private Key."},
  };
  for (const Case& c : cases) {
    DataBuffer input;
    fillBuffer(input, c.der);
    RsaKey key;
    RecordingLog log;
    EXPECT_EQ(loadRsaPrivateKeyDer(input, key, log), c.loads);
    if (c.error != nullptr) {
      EXPECT_TRUE(log.has(c.error)) << c.error;
    }
  }
}

TEST(RsaKeyDerTest, DerKeyWrappersRoundTrip) {
  DataBuffer privateDer;
  pemToDer(testKeyPem(), privateDer);
  RsaKey key;
  LogNull log;
  ASSERT_TRUE(loadRsaPrivateKeyDer(privateDer, key, log));
  // RSAPublicKey { n, e } built from the same integers.
  DataBuffer n;
  DataBuffer e;
  mpIntToBytes(&key.n, n);
  mpIntToBytes(&key.e, e);
  Bytes publicDer = {0x30, 0x81, uint8_t(3 + 1 + n.getSize() + 2 + e.getSize()), 0x02, 0x81, uint8_t(n.getSize() + 1),
                     0x00};
  publicDer.insert(publicDer.end(), n.getData(), n.getData() + n.getSize());
  publicDer.insert(publicDer.end(), {0x02, uint8_t(e.getSize())});
  publicDer.insert(publicDer.end(), e.getData(), e.getData() + e.getSize());
  DataBuffer publicBuffer;
  fillBuffer(publicBuffer, publicDer);

  DataBuffer message;
  fillBuffer(message, ascii("content-encryption key"));
  DataBuffer encrypted;
  ASSERT_TRUE(rsaEncryptWithDerKey(publicBuffer, message, encrypted, log, false));
  DataBuffer decrypted;
  ASSERT_TRUE(rsaDecryptWithDerKey(privateDer, encrypted, decrypted, log, false));
  EXPECT_TRUE(decrypted.equals(message));
  EXPECT_FALSE(rsaDecryptWithDerKey(publicBuffer, encrypted, decrypted, log, false));
}

// A DER element with a definite length in its shortest form.
Bytes derElement(uint8_t tag, const Bytes& content) {
  Bytes out = {tag};
  size_t length = content.size();
  if (length < 0x80) {
    out.push_back(uint8_t(length));
  } else {
    Bytes lengthBytes;
    for (; length != 0; length >>= 8) lengthBytes.insert(lengthBytes.begin(), uint8_t(length));
    out.push_back(uint8_t(0x80 | lengthBytes.size()));
    out.insert(out.end(), lengthBytes.begin(), lengthBytes.end());
  }
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

// A positive odd INTEGER of exactly that many bits: its top bit and every bit below it set.
Bytes derIntegerOfBits(int bits) {
  Bytes value(size_t((bits + 7) / 8), 0xFF);
  value[0] = uint8_t(0xFF >> ((8 - bits % 8) % 8));
  if (value[0] & 0x80) value.insert(value.begin(), 0x00);
  return derElement(0x02, value);
}

TEST(RsaKeyDerTest, OversizedKeysAreRefused) {
  struct Case {
    int modulusBits;
    int exponentBits;
    const char* error;  // null: the key loads
  } const cases[] = {
      {2048, 17, nullptr},
      {16384, 17, nullptr},
      {16385, 17, "error The RSA modulus is larger than 16384 bits."},
      {32768, 17, "error The RSA modulus is larger than 16384 bits."},
      {2048, 64, nullptr},
      {2048, 65, "error The RSA public exponent is larger than 64 bits."},
      {2048, 4096, "error The RSA public exponent is larger than 64 bits."},
  };
  for (const Case& c : cases) {
    Bytes integers = derIntegerOfBits(c.modulusBits);
    Bytes exponent = derIntegerOfBits(c.exponentBits);
    integers.insert(integers.end(), exponent.begin(), exponent.end());
    DataBuffer der;
    fillBuffer(der, derElement(0x30, integers));
    RsaKey key;
    RecordingLog log;
    EXPECT_EQ(loadRsaPublicKeyDer(der, key, log), c.error == nullptr) << c.modulusBits << " " << c.exponentBits;
    if (c.error != nullptr) {
      EXPECT_TRUE(log.has(c.error)) << c.error;
    }
  }
}

TEST(MpIntToBytesTest, LongValuesKeepTheirOrder) {
  Bytes value = patternBytes(300, 3);
  value[0] = 0x80;
  mp_int number;
  ASSERT_EQ(mp_init(&number), MP_OKAY);
  ASSERT_EQ(mp_from_ubin(&number, value.data(), value.size()), MP_OKAY);
  DataBuffer out;
  out.appendChar(0xEE);
  EXPECT_TRUE(mpIntToBytes(&number, out));
  Bytes expected = {0xEE};
  expected.insert(expected.end(), value.begin(), value.end());
  EXPECT_EQ(bytesOf(out), expected);
  mp_zero(&number);
  EXPECT_TRUE(mpIntToBytes(&number, out));
  EXPECT_EQ(out.getSize(), 301u);
  mp_clear(&number);
}

}  // namespace
