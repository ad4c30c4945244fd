/*
 * Runs CertificateStore against Windows certificate stores in memory and in files: what they
 * accept, how often they hold it, how a certificate is found again and what refuses to open. The
 * fixture loads the same DER buffers before each test; contents are compared by sorted serial
 * numbers, and a found certificate by its DER bytes. File tests declare their TempPath before the
 * store on it, so that the store is closed before the file is deleted.
 */
#include "mail/pki/CertificateStore.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mail/core/Logger.h"
#include "mail/core/LogNull.h"
#include "mail/pki/MsCertificate.h"

#include "../PkiTestCertificates.h"
#include "../RespelledName.h"

namespace {

// A file name in the temporary folder that does not exist yet and is gone again after the test.
class TempPath {
 public:
  // The process id keeps two runs at the same time apart: process 1234 and "saved.sst" give
  // "mail-pki-1234-saved.sst" in the temporary folder. Deleting first clears what an earlier run
  // with the same id left; a missing file only makes DeleteFileA fail, which is ignored.
  explicit TempPath(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    path_ = std::string(folder) + "mail-pki-" + std::to_string(GetCurrentProcessId()) + "-" + name;
    DeleteFileA(path_.c_str());
  }
  ~TempPath() { DeleteFileA(path_.c_str()); }
  const char* c_str() const { return path_.c_str(); }

  // The file is opened without sharing, so the handle must be closed before a store can open the
  // same path.
  bool write(const DataBuffer& bytes) const {
    HANDLE file = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // WriteFile can succeed with fewer bytes than asked for, so the count is compared too.
    bool ok = WriteFile(file, bytes.getData(), bytes.getSize(), &written, nullptr) && written == bytes.getSize();
    CloseHandle(file);
    return ok;
  }

 private:
  std::string path_;
};

class CertificateStores : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on all three
  // buffers being filled.
  void SetUp() override {
    ASSERT_TRUE(loadPkiTestFile("leaf.der", leaf));
    ASSERT_TRUE(loadPkiTestFile("intermediate.der", intermediate));
    ASSERT_TRUE(issuerDerOf("leaf.der", leafIssuer));
  }

  // The serial numbers of the store's certificates, sorted: the store keeps its own order.
  static std::vector<std::string> serials(CertificateStore& store) {
    std::vector<std::string> out;
    int count = store.getNumCertificates();
    for (int i = 0; i < count; ++i) {
      std::unique_ptr<MsCertificate> cert(store.getCertificate(i));
      StringBuffer serial;
      // A certificate that could not be fetched leaves an empty string in the list, so it shows up
      // as a mismatch instead of being skipped.
      if (cert) serialHexOfContext(cert->context(), serial);
      out.emplace_back(serial.getString());
    }
    // The order is that of text, not of numbers: "008f01" comes before "52" because '0' sorts
    // before '5'.
    std::sort(out.begin(), out.end());
    return out;
  }

  DataBuffer leaf, intermediate, leafIssuer;
};

TEST_F(CertificateStores, MemoryStoreHoldsEachCertificateOnce) {
  Logger log;
  std::unique_ptr<CertificateStore> store(CertificateStore::openMemoryStore(&log));
  ASSERT_TRUE(store);
  EXPECT_EQ(store->getNumCertificates(), 0);
  EXPECT_TRUE(store->addCertificate(leaf, log));
  EXPECT_TRUE(store->addCertificate(intermediate, log));
  EXPECT_TRUE(store->addCertificate(leaf, log));
  // Three additions leave two entries, since the leaf was added twice.
  EXPECT_EQ(serials(*store), (std::vector<std::string>{"008f01", "52"}));
  // With two certificates the valid indexes are 0 and 1; one past the end and a negative one both
  // give null.
  EXPECT_EQ(store->getCertificate(2), nullptr);
  EXPECT_EQ(store->getCertificate(-1), nullptr);

  StringBuffer location;
  store->getLocationText(location);
  EXPECT_STREQ(location.getString(), "[In-Memory Certificate Store]");

  // DER puts a zero byte before 8f to keep the number positive, which is why the list above shows
  // 008f01. The search must match without that byte.
  std::unique_ptr<MsCertificate> found(store->findCertBySerialAndIssuer("8f01", leafIssuer, log, true));
  ASSERT_TRUE(found);
  DataBuffer der;
  ASSERT_TRUE(found->getDer(der, &log));
  EXPECT_TRUE(der.equals(leaf));
  StringBuffer all;
  log.getLogText(all);
  EXPECT_TRUE(all.containsSubstring("[In-Memory Certificate Store]")) << all.getString();
}

// The issuer may be named in other string types, case and spacing than the certificate writes it.
TEST_F(CertificateStores, CertificateIsFoundByItsIssuerHoweverWritten) {
  LogNull log;
  std::unique_ptr<CertificateStore> store(CertificateStore::openMemoryStore(&log));
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->addCertificate(leaf, log));
  DataBuffer respelled;
  respelledNameDer(leafIssuer, respelled);
  ASSERT_NE(respelled.getSize(), 0u);
  // Guards the test itself: if the respelled name had the same bytes, a plain byte comparison
  // would pass as well.
  ASSERT_FALSE(respelled.equals(leafIssuer));
  std::unique_ptr<MsCertificate> found(store->findCertBySerialAndIssuer("8f01", respelled, log, false));
  ASSERT_TRUE(found);
  DataBuffer der;
  ASSERT_TRUE(found->getDer(der, &log));
  EXPECT_TRUE(der.equals(leaf));
}

TEST_F(CertificateStores, WhatIsNotACertificateIsRefused) {
  std::unique_ptr<CertificateStore> store(CertificateStore::openMemoryStore(nullptr));
  ASSERT_TRUE(store);
  DataBuffer truncated;
  // The outer DER length still promises the whole certificate, so half of the bytes cannot be
  // decoded.
  truncated.appendBytes(leaf.getData(), leaf.getSize() / 2);
  DataBuffer text;
  text.appendSb(StringBuffer("-----BEGIN CERTIFICATE-----\r\n"));
  DataBuffer empty;
  for (const DataBuffer* bad : {&truncated, &text, &empty}) {
    // A new log for each input, so that the message of an earlier refusal cannot stand in for a
    // missing one.
    Logger log;
    EXPECT_FALSE(store->addCertificate(*bad, log));
    EXPECT_TRUE(logHas(log, "Failed to add certificate to store."));
  }
  EXPECT_EQ(store->getNumCertificates(), 0);
}

// A writable file store keeps what was added once it is closed; read-only it takes nothing more.
TEST_F(CertificateStores, FileStoreSavesItsAdditions) {
  TempPath path("saved.sst");
  Logger log;
  {
    // The inner scope destroys the writable store, and so closes it, before the file is opened
    // again. The second argument is the read-only flag.
    std::unique_ptr<CertificateStore> store(CertificateStore::openFileStore(path.c_str(), false, &log));
    ASSERT_TRUE(store) << path.c_str();
    EXPECT_TRUE(store->addCertificate(leaf, log));
    EXPECT_TRUE(store->addCertificate(intermediate, log));
  }
  std::unique_ptr<CertificateStore> reopened(CertificateStore::openFileStore(path.c_str(), true, &log));
  ASSERT_TRUE(reopened);
  EXPECT_EQ(serials(*reopened), (std::vector<std::string>{"008f01", "52"}));
  StringBuffer location;
  reopened->getLocationText(location);
  EXPECT_EQ(std::string(location.getString()), std::string("(file) ") + path.c_str());

  DataBuffer keyId;
  LogNull quiet;
  ASSERT_TRUE(loadTestCertificate("leaf.der")->getSubjectKeyId(keyId, quiet));
  StringBuffer keyIdBase64;
  keyId.encodeAll("base64", keyIdBase64);
  // The identifier is passed as base64 text, not as raw bytes, hence the encoding step before it.
  std::unique_ptr<MsCertificate> found(reopened->findCertBySubjectKeyId(keyIdBase64.getString(), log));
  ASSERT_TRUE(found);
  DataBuffer der;
  ASSERT_TRUE(found->getDer(der, &log));
  EXPECT_TRUE(der.equals(leaf));

  DataBuffer self;
  ASSERT_TRUE(loadPkiTestFile("self-signed.der", self));
  Logger refused;
  // The certificate itself is a new one, so the refusal comes from the read-only flag and not from
  // a duplicate; the count below stays at 2.
  EXPECT_FALSE(reopened->addCertificate(self, refused));
  EXPECT_TRUE(logHas(refused, "The certificate store is read-only."));
  EXPECT_EQ(reopened->getNumCertificates(), 2);
}

// A file holding a bare certificate or a bundle is a store of its certificates; anything else does not
// open.
TEST_F(CertificateStores, FileStoreReadsWhatItIsGiven) {
  DataBuffer garbage;
  garbage.appendSb(StringBuffer("From someone@example.com Mon Jan  1 00:00:00 2001\r\n\r\nnot a certificate\r\n"));
  DataBuffer truncated;
  truncated.appendBytes(leaf.getData(), leaf.getSize() - 10);
  DataBuffer bundle;
  ASSERT_TRUE(loadPkiTestFile("chain.p7b", bundle));
  DataBuffer truncatedBundle;
  truncatedBundle.appendBytes(bundle.getData(), bundle.getSize() / 2);
  const struct {
    const char* what;
    const DataBuffer* bytes;
    // A count of -1 stands for a store that must not open at all, which differs from one that
    // opens with 0 certificates.
    int certificates;
  } cases[] = {
      {"bare certificate", &leaf, 1},
      {"PKCS #7 bundle", &bundle, 2},
      {"truncated bundle", &truncatedBundle, -1},
      {"mail text", &garbage, -1},
      {"truncated certificate", &truncated, -1},
  };
  for (const auto& c : cases) {
    // The name is the same in each pass; the destructor removes the file at the end of one pass,
    // before the next writes its own.
    TempPath path("read.cer");
    ASSERT_TRUE(path.write(*c.bytes));
    Logger log;
    std::unique_ptr<CertificateStore> store(CertificateStore::openFileStore(path.c_str(), true, &log));
    StringBuffer all;
    log.getLogText(all);
    EXPECT_EQ(store ? store->getNumCertificates() : -1, c.certificates) << c.what << "\n" << all.getString();
    // A failed open has to name the path in the log, so that the user can tell which file was
    // meant.
    if (!store) {
      EXPECT_TRUE(logHas(log, path.c_str())) << c.what;
    }
  }
  // The constructor has just deleted any file of this name and nothing writes it, so the path is
  // known to be missing.
  TempPath missing("missing.sst");
  Logger log;
  EXPECT_EQ(CertificateStore::openFileStore(missing.c_str(), true, &log), nullptr);
  EXPECT_TRUE(logHas(log, missing.c_str()));
  EXPECT_EQ(CertificateStore::openFileStore(nullptr, true, &log), nullptr);
}

}  // namespace
