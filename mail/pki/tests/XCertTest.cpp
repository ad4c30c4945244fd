/*
 * Exercises certificate records: where their DER and parsed form come from, how a list of them is
 * copied with the private keys, and what the types that hold certificates delete. Inputs are PKI
 * fixture files, apart from three literal bytes that are no certificate. Ownership is tested by
 * comparing pointers, or just by letting destructors run.
 */
#include "mail/pki/XCert.h"

#include <gtest/gtest.h>

#include <memory>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/ClsCert.h"
#include "mail/pki/SslClientCerts.h"
#include "mail/pki/UnwrapInfo.h"
#include "mail/pki/ZuradidX509.h"

#include "PkiTestFiles.h"

namespace {

// Gives null when the fixture cannot be read. Otherwise the caller owns the certificate, unless it
// passes it on to a record or list.
Certificate* loadCert(const char* name) {
  DataBuffer der;
  LogNull quiet;
  return loadPkiTestFile(name, der) ? Certificate::createFromDer(der.getData(), der.getSize(), quiet, false) : nullptr;
}

TEST(XCert, DerComesFromWhicheverSourceIsThere) {
  DataBuffer leaf;
  ASSERT_TRUE(loadPkiTestFile("leaf.der", leaf));

  XCert empty;
  DataBuffer out;
  empty.getCertDer(out);
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_EQ(empty.getX509(), nullptr);

  XCert fromCertificate;
  fromCertificate.setCertificate(loadCert("leaf.der"));
  fromCertificate.getCertDer(out);
  EXPECT_TRUE(out.equals(leaf));
  ASSERT_NE(fromCertificate.getX509(), nullptr);

  // DER that does not load still leaves one parsed object, the same on every call.
  XCert broken;
  const uint8_t garbage[] = {0x04, 0x01, 0x00};
  broken.setCertDer(garbage, sizeof garbage);
  ZuradidX509* parsed = broken.getX509();
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(broken.getX509(), parsed);
}

TEST(XCert, ListCopiesCarryCertificateAndKey) {
  DataBuffer leaf;
  DataBuffer key;
  ASSERT_TRUE(loadPkiTestFile("leaf.der", leaf) && loadPkiTestFile("leaf-key.der", key));
  ExtPtrArray source;
  source.setOwnsObjects(true);
  XCert* entry = new XCert;
  entry->setCertDer(leaf.getData(), leaf.getSize());
  entry->setPrivateKeyDer(key);
  source.appendPtr(entry);
  // The source now has two slots and the target one blank record. A size of 1 after copying, with
  // the leaf in it, shows that the blank record was replaced and the null slot left out.
  source.appendPtr(nullptr);

  ExtPtrArray target;
  target.setOwnsObjects(true);
  target.appendPtr(new XCert);
  copyXCertList(&source, &target);
  ASSERT_EQ(target.getSize(), 1);
  auto* copy = static_cast<XCert*>(target.elementAt(0));
  ASSERT_NE(copy, entry);
  DataBuffer der;
  DataBuffer copiedKey;
  copy->getCertDer(der);
  copy->getPrivateKeyDer(copiedKey);
  EXPECT_TRUE(der.equals(leaf));
  EXPECT_TRUE(copiedKey.equals(key));

  std::unique_ptr<Certificate> original(loadCert("leaf.der"));
  ClsCert component(original.get(), &source, true);
  ASSERT_NE(component.getCertificate(), nullptr);
  // A different pointer shows that the component holds a certificate of its own, so it does not
  // lean on `original` staying alive.
  EXPECT_NE(component.getCertificate(), original.get());
  EXPECT_TRUE(component.getCertificate()->getDer(der));
  EXPECT_TRUE(der.equals(leaf));
}

// Run under the sanitizers, these show the records delete what they still hold and nothing else.
TEST(XCert, RecordsDeleteWhatTheyStillHold) {
  Certificate* movedOut = loadCert("leaf.der");
  ASSERT_NE(movedOut, nullptr);
  {
    UnwrapInfo info;
    EXPECT_TRUE(info.allSigsValid);
    EXPECT_TRUE(info.allDecrypted);
    info.signerCerts.appendPtr(loadCert("intermediate.der"));
    info.decryptCerts.appendPtr(movedOut);
    // Emptying the list without deleting leaves `movedOut` to the test, which reads and deletes it
    // after the block. The entry in `signerCerts` stays behind for the destructor of `info`.
    info.decryptCerts.removeAllNoDelete();
  }
  DataBuffer der;
  EXPECT_TRUE(movedOut->getDer(der));
  delete movedOut;

  SslClientCerts none;
  EXPECT_EQ(none.clientCerts, nullptr);
  SslClientCerts some;
  some.clientCerts = new ExtPtrArray;
  // Neither the array nor the record in it is deleted here; that is left to the destructor of
  // `some`.
  some.clientCerts->appendPtr(new XCert);
}

}  // namespace
