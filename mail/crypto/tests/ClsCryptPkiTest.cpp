#include "mail/crypto/ClsCrypt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Pkcs7.h"
#include "mail/pki/Pkcs7_EnvelopedData.h"

namespace {

void loadFixture(const std::string& name, DataBuffer& out) {
  LogNull log;
  std::string path = std::string(TESTDATA_DIR) + "/pkcs7/" + name;
  ASSERT_TRUE(out.loadFileUtf8(path.c_str(), &log)) << path;
}

struct PkiParty {
  DataBuffer certificate;
  DataBuffer key;
  explicit PkiParty(const std::string& who) {
    loadFixture(who + ".cer", certificate);
    loadFixture(who + ".key", key);
  }
};

TEST(ClsCryptPki, EncryptsToCertificatesWithAes256AndDecryptsWithTheKey) {
  PkiParty alice("alice"), bob("bob");
  DataBuffer content;
  content.appendStr("The quarterly numbers, for your eyes only.");
  ClsCrypt sender;
  sender.setAlgorithmId(1);
  sender.addEncryptCertificate(alice.certificate);
  sender.addEncryptCertificate(bob.certificate);
  Logger log;
  DataBuffer message;
  ASSERT_TRUE(sender.encryptBytes(content, message, nullptr, log, false));

  Pkcs7 parsed;
  bool gost = false;
  ASSERT_TRUE(parsed.ExtractCertsFromSignedData1(message, nullptr, gost, log, false));
  EXPECT_TRUE(parsed.getEnvelopedData()->encryptedContent().algorithm.oid.equals("2.16.840.1.101.3.4.1.42"));
  EXPECT_EQ(2, parsed.getEnvelopedData()->numRecipients());

  for (PkiParty* reader : {&alice, &bob}) {
    ClsCrypt receiver;
    receiver.setAlgorithmId(1);
    receiver.setDecryptCertificate(reader->certificate, reader->key);
    DataBuffer plain;
    ASSERT_TRUE(receiver.decryptBytes(message, plain, log));
    EXPECT_TRUE(plain.equals(content));
  }
}

TEST(ClsCryptPki, RefusesWhatItCannotDo) {
  PkiParty alice("alice"), bob("bob");
  DataBuffer content, message, out;
  content.appendStr("payload");
  LogNull quiet;

  ClsCrypt noRecipients;
  noRecipients.setAlgorithmId(1);
  EXPECT_FALSE(noRecipients.encryptBytes(content, out, nullptr, quiet, false));

  ClsCrypt chunked;
  chunked.setAlgorithmId(1);
  chunked.addEncryptCertificate(bob.certificate);
  chunked.setFirstChunk(true);
  chunked.setLastChunk(false);
  EXPECT_FALSE(chunked.encryptBytes(content, out, nullptr, quiet, false));

  ClsCrypt sender;
  sender.setAlgorithmId(1);
  sender.addEncryptCertificate(bob.certificate);
  ASSERT_TRUE(sender.encryptBytes(content, message, nullptr, quiet, false));
  // Alice is no recipient; bob's certificate with alice's key fails as well.
  ClsCrypt notForAlice;
  notForAlice.setAlgorithmId(1);
  notForAlice.setDecryptCertificate(alice.certificate, alice.key);
  EXPECT_FALSE(notForAlice.decryptBytes(message, out, quiet));
  ClsCrypt wrongKey;
  wrongKey.setAlgorithmId(1);
  wrongKey.setDecryptCertificate(bob.certificate, alice.key);
  EXPECT_FALSE(wrongKey.decryptBytes(message, out, quiet));
  ClsCrypt notDer;
  notDer.setAlgorithmId(1);
  notDer.setDecryptCertificate(bob.certificate, bob.key);
  EXPECT_FALSE(notDer.decryptBytes(content, out, quiet));
}

}  // namespace
