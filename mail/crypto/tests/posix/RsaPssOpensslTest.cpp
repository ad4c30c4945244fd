// RSA-PSS verification of signatures that openssl makes, over keys whose
// encoded message fills the block and keys where it is a byte shorter, and
// refusal of every altered signature, digest, salt length or encoding.
#include "mail/crypto/RsaOperations.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/tests/CommandOutput.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Pkcs1Padding.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"

#include "../CryptoTestSupport.h"
#include "ScratchFiles.h"

#include <gtest/gtest.h>

#include <string>

using namespace cryptotest;

namespace {

struct HashChoice {
  int hashId;
  const char* name;
};

const HashChoice hashes[] = {{hashIdSha256, "sha256"}, {hashIdSha384, "sha384"}};

// 1024 bits: the encoded message is as long as the modulus, its top bit
// unused. 1025 bits: it is a byte shorter, and the opened block starts with
// a zero.
class RsaPssOpenssl : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::string bits = std::to_string(GetParam());
    ASSERT_EQ(runCommand("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:" + bits + " -out '" +
                         files.path("key.pem") + "' 2>/dev/null && openssl rsa -in '" + files.path("key.pem") +
                         "' -traditional -outform DER -out '" + files.path("key.der") + "' 2>&1"),
              "writing RSA key\n");
    DataBuffer der;
    fillBuffer(der, files.read("key.der"));
    ASSERT_TRUE(loadRsaPrivateKeyDer(der, key, log));
    ASSERT_EQ(key.bitLength(), GetParam());
    message = ascii("The quick brown fox, signed for a key exchange");
    files.write("in", message);
  }
  // openssl's signature of the message; saltOption as its rsa_pss_saltlen.
  Bytes opensslSignature(const HashChoice& hash, const std::string& saltOption) {
    std::string output = runCommand("openssl dgst -" + std::string(hash.name) + " -sign '" + files.path("key.pem") +
                                    "' -sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:" + saltOption +
                                    " -sigopt rsa_mgf1_md:" + hash.name + " -out '" + files.path("sig") + "' '" +
                                    files.path("in") + "' 2>&1");
    EXPECT_EQ(output, "");
    return files.read("sig");
  }

  Bytes digestOf(const Bytes& bytes, int hashId) {
    DataBuffer out;
    EXPECT_TRUE(hashBytes(bytes.data(), bytes.size(), hashId, out));
    return bytesOf(out);
  }

  bool verifies(const Bytes& signature, const Bytes& digest, int hashId, size_t saltLength) {
    bool matched = true;
    EXPECT_TRUE(rsaVerifyPss(signature.data(), signature.size(), digest.data(), digest.size(), hashId, saltLength, key,
                             matched, log));
    return matched;
  }

  // The longest salt the key and hash leave room for.
  size_t maximumSalt(int hashId) const {
    size_t encodedLength = size_t(key.bitLength() - 1 + 7) / 8;
    return encodedLength - hashLength(hashId) - 2;
  }

  // The encoded message inside a signature: the opened block less its
  // leading zero byte where the encoding is a byte shorter.
  Bytes encodedOf(const Bytes& signature) {
    DataBuffer block;
    EXPECT_TRUE(rsaExptMod(signature.data(), signature.size(), rsaPublicKeyChoice, key, true, block, log));
    Bytes encoded = bytesOf(block);
    if (encodedBits() % 8 == 0) encoded.erase(encoded.begin());
    return encoded;
  }

  int encodedBits() const { return key.bitLength() - 1; }

  RsaKey key;
  ScratchFiles files{"pss"};
  LogNull log;
  Bytes message;
};

TEST_P(RsaPssOpenssl, VerifiesOpensslSignaturesForEachSaltLength) {
  for (const HashChoice& hash : hashes) {
    SCOPED_TRACE(hash.name);
    Bytes digest = digestOf(message, hash.hashId);
    struct Salt {
      const char* option;
      size_t length;
    };
    const Salt salts[] = {{"digest", hashLength(hash.hashId)}, {"0", 0}, {"max", maximumSalt(hash.hashId)}};
    for (const Salt& salt : salts) {
      SCOPED_TRACE(salt.option);
      Bytes signature = opensslSignature(hash, salt.option);
      ASSERT_EQ(signature.size(), size_t(key.modulusLength()));
      EXPECT_TRUE(verifies(signature, digest, hash.hashId, salt.length));
      EXPECT_FALSE(verifies(signature, digest, hash.hashId, salt.length + 1));
      if (salt.length > 0) {
        EXPECT_FALSE(verifies(signature, digest, hash.hashId, salt.length - 1));
      }
    }
  }
}

TEST_P(RsaPssOpenssl, RefusesAlteredSignaturesAndDigests) {
  const HashChoice& hash = hashes[0];
  Bytes digest = digestOf(message, hash.hashId);
  size_t salt = hashLength(hash.hashId);
  Bytes signature = opensslSignature(hash, "digest");
  ASSERT_TRUE(verifies(signature, digest, hash.hashId, salt));

  Bytes otherDigest = digestOf(ascii("another message"), hash.hashId);
  EXPECT_FALSE(verifies(signature, otherDigest, hash.hashId, salt));
  for (size_t index : {size_t(0), signature.size() / 2, signature.size() - 1}) {
    Bytes flipped = signature;
    flipped[index] ^= 0x04;
    EXPECT_FALSE(verifies(flipped, digest, hash.hashId, salt)) << "byte " << index;
  }
  EXPECT_FALSE(verifies(Bytes(signature.begin() + 1, signature.end()), digest, hash.hashId, salt)) << "one byte short";
  Bytes longer(1, 0);
  longer.insert(longer.end(), signature.begin(), signature.end());
  EXPECT_FALSE(verifies(longer, digest, hash.hashId, salt)) << "leading zero added";
}

// Changes the hash over the salt cannot notice: the trailer byte and the
// bits above the encoded message's length, which the mask drops.
TEST_P(RsaPssOpenssl, RefusesEncodingsWithBadFraming) {
  const HashChoice& hash = hashes[0];
  Bytes digest = digestOf(message, hash.hashId);
  size_t salt = hashLength(hash.hashId);
  Bytes encoded = encodedOf(opensslSignature(hash, "digest"));
  auto matches = [&](const Bytes& candidate) {
    return pssEncodingMatches(candidate.data(), candidate.size(), encodedBits(), digest.data(), hash.hashId, salt);
  };
  ASSERT_TRUE(matches(encoded));
  Bytes badTrailer = encoded;
  badTrailer.back() = 0xbd;
  EXPECT_FALSE(matches(badTrailer));
  Bytes highBit = encoded;
  highBit[0] ^= 0x80;
  // With 1024 bits the mask would drop this bit and the hash still match.
  EXPECT_FALSE(matches(highBit));
  Bytes tooShort(encoded.begin() + 1, encoded.end());
  EXPECT_FALSE(matches(tooShort));
}

INSTANTIATE_TEST_SUITE_P(KeySizes, RsaPssOpenssl, ::testing::Values(1024, 1025));

}  // namespace
