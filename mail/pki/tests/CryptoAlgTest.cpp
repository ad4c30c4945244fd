/*
 * Checks how CryptoAlg maps a cipher to its object identifier and an algorithm id to its class,
 * and that CryptoSettings2 copies its fields. The identifier depends on three inputs together: the
 * class in the id, the name, and for AES the key length.
 */
#include "mail/pki/CryptoAlg.h"

#include <gtest/gtest.h>

#include "mail/pki/CryptoSettings2.h"

namespace {

// The two ids differ in their top three bits, 011 here and 010 below, and both count as
// encryption.
constexpr uint32_t dataEncrypt = 0x6601;
constexpr uint32_t messageEncrypt = 0x4C01;

TEST(CryptoAlgTest, OidsByNameAndKeyLength) {
  struct Case {
    uint32_t algId;
    const char* name;
    int keyBits;
    // The return value of getOid. False does not mean an empty text: an unrecognized cipher still
    // gets the RC2 identifier, while a hash gets none.
    bool known;
    const char* oid;
  } const cases[] = {
      {dataEncrypt, "DES", 56, true, "1.3.14.3.2.7"},
      {dataEncrypt, "3DES", 168, true, "1.2.840.113549.3.7"},
      {dataEncrypt, "3des two key", 112, true, "1.2.840.113549.3.7"},
      {dataEncrypt, "RC2", 128, true, "1.2.840.113549.3.2"},
      {dataEncrypt, "RC4", 128, true, "1.2.840.113549.3.4"},
      {messageEncrypt, "anything rc4", 40, true, "1.2.840.113549.3.4"},
      {dataEncrypt, "RCc4", 40, true, "1.2.840.113549.3.4"},
      {dataEncrypt, "RC 4", 40, false, "1.2.840.113549.3.2"},
      {dataEncrypt, "gost 28147-89", 256, true, "1.2.643.2.2.21"},
      {dataEncrypt, "AES 256", 256, true, "2.16.840.1.101.3.4.1.42"},
      {dataEncrypt, "aes 128", 192, true, "2.16.840.1.101.3.4.1.22"},
      {dataEncrypt, "AES", 128, true, "2.16.840.1.101.3.4.1.2"},
      {dataEncrypt, "aes 192", 64, true, "2.16.840.1.101.3.4.1.42"},
      {dataEncrypt, "Skipjack", 80, false, "1.2.840.113549.3.2"},
      {0x8004, "SHA-1", 160, false, ""},
  };
  for (const Case& c : cases) {
    // The name is searched without regard to case, so "anything rc4" matches. For AES the key
    // length decides, not the digits in the name: "aes 128" with 192 bits gives .22, and 64 bits
    // falls to the 256-bit .42.
    CryptoAlg alg(c.algId, c.keyBits, c.name);
    StringBuffer oid;
    EXPECT_EQ(alg.getOid(oid), c.known) << c.name;
    EXPECT_STREQ(oid.getString(), c.oid) << c.name;
  }
}

TEST(CryptoAlgTest, ClassesComeFromTheTopBits) {
  CryptoAlg hash(0x8004, 160, "SHA-1");
  CryptoAlg exchange(0xA400, 1024, "RSA_KEYX");
  CryptoAlg signature(0x2400, 1024, "RSA_SIGN");
  CryptoAlg data(dataEncrypt, 128, "RC2");
  CryptoAlg message(messageEncrypt, 128, "X");
  EXPECT_TRUE(hash.isHashAlg() && !hash.isEncryptionAlg());
  EXPECT_TRUE(exchange.isKeyExchangeAlg() && !exchange.isSignatureAlg());
  EXPECT_TRUE(signature.isSignatureAlg());
  EXPECT_TRUE(data.isDataEncryptAlg() && data.isEncryptionAlg() && !data.isMsgEncryptAlg());
  EXPECT_TRUE(message.isMsgEncryptAlg() && message.isEncryptionAlg());
}

TEST(CryptoSettings2Test, CopyCarriesEveryField) {
  CryptoSettings2 source;
  source.providerName.setString("Provider");
  source.keyContainer.setString("Container");
  source.flag = true;
  // Different numbers, and text2 set while text1 stays empty, so that a copy into the wrong field
  // shows.
  source.number3 = 7;
  source.text2.setString("text");
  source.number5 = 9;
  CryptoSettings2 copy;
  copy.copyFrom(source);
  EXPECT_STREQ(copy.providerName.getString(), "Provider");
  EXPECT_STREQ(copy.keyContainer.getString(), "Container");
  EXPECT_TRUE(copy.flag);
  EXPECT_EQ(copy.number3, 7u);
  EXPECT_EQ(copy.number5, 9u);
  EXPECT_STREQ(copy.text2.getString(), "text");
  EXPECT_EQ(copy.text1.getSize(), 0);
}

}  // namespace
