#pragma once

#include "platform/cdo/tests/TestComServer.h"

#include <gtest/gtest.h>

// Registers one of our in-process servers for a whole test run, as the
// program's installer does where the real component is missing, and takes
// it away at the end.
class ComServerEnvironment : public testing::Environment {
 public:
  ComServerEnvironment(const wchar_t* directory, const wchar_t* dllName) : m_server(directory, dllName) {}

  void SetUp() override {
    ASSERT_TRUE(m_server.loaded());
    ASSERT_EQ(S_OK, m_server.registerClasses());
  }
  void TearDown() override { m_server.unregisterClasses(); }

 private:
  TestComServer m_server;
};
