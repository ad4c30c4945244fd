#include <gtest/gtest.h>

#include "platform/cdo/tests/CdoTestServer.h"

// The CDO stand-in is registered for the whole run, as the program's
// installer does where the real component is missing.
namespace {

class CdoServerEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_server.loaded());
    ASSERT_EQ(S_OK, m_server.registerClasses());
  }
  void TearDown() override { m_server.unregisterClasses(); }

 private:
  CdoTestServer m_server{TEXT(CDO_SERVER_DIR)};
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new CdoServerEnvironment);

}  // namespace
