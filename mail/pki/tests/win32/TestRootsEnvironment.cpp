#include <gtest/gtest.h>

#include <string>

#include "mail/core/LogNull.h"

#include "TestStores.h"

namespace {

// The system's chain engine reads the root store once per process, so the test roots go in before the
// first test builds any chain and stay until the last test is done.
class TestRootsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    stores_ = new TestStores;
    const char* const roots[] = {"pki/root.der", "pkcs7/ca.cer"};
    for (const char* root : roots) {
      DataBuffer der;
      LogNull quiet;
      std::string path = std::string(TESTDATA_DIR) + "/" + root;
      if (!der.loadFileUtf8(path.c_str(), &quiet) ||
          !stores_->addCertificate(L"ROOT", CERT_SYSTEM_STORE_CURRENT_USER, der))
        FAIL() << "the test root " << root << " could not be added";
    }
  }

  void TearDown() override {
    delete stores_;
    stores_ = nullptr;
  }

 private:
  TestStores* stores_ = nullptr;
};

const ::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new TestRootsEnvironment);

}  // namespace
