#pragma once

#include "platform/cdo/tests/CdoTestServer.h"

#include <gtest/gtest.h>

// Registers the CDO stand-in for a whole test run, as the program's
// installer does where the real component is missing, and takes it away
// at the end.
class CdoServerEnvironment : public testing::Environment {
public:
    explicit CdoServerEnvironment(const wchar_t *directory) : m_server(directory) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_server.loaded());
        ASSERT_EQ(S_OK, m_server.registerClasses());
    }
    void TearDown() override { m_server.unregisterClasses(); }

private:
    CdoTestServer m_server;
};
