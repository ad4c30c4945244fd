/*
 * Checks that MsSspi turns down bad package names, package indexes outside the table and an
 * authentication with no exchange object, each without a server.
 */
#include <gtest/gtest.h>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/MsSspi.h"

namespace {

TEST(MsSspiTest, UnknownPackagesAndIndexesAreRefused) {
  MsSspi sspi;
  EXPECT_EQ(sspi.findPackage("NoSuchSecurityPackage"), -1);
  RecordingLog log;
  // Valid indexes end at packageCount() - 1, so the count itself is the smallest index past the
  // end.
  int outside = sspi.packageCount();
  EXPECT_FALSE(sspi.acquireCredentials(outside, "", "user", "pw", false, log));
  EXPECT_TRUE(log.has("error Failed to acquire alternate credentials: package index out of range"));
  DataBuffer out, in;
  // Both flags start opposite to the expected values, so the checks pass only if the refused call
  // writes them.
  bool done = false, authenticated = true;
  EXPECT_FALSE(sspi.prepareOutboundPackage(-1, out, in, done, authenticated, log));
  EXPECT_TRUE(done);
  EXPECT_FALSE(authenticated);
}

TEST(MsSspiTest, AuthenticateWithoutExchangeFails) {
  MsSspi sspi;
  RecordingLog log;
  EXPECT_FALSE(sspi.authenticate(0, "", "user", "pw", false, log));
  EXPECT_TRUE(log.has("error ZuradidSSPI.authenticate: no package exchange object"));
}

}  // namespace
