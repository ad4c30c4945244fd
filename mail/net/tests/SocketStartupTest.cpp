/*
 * Checks Winsock startup against a fake socket layer that answers version requests as the test
 * dictates and records them. The fake is installed before the SocketStartup under test is created
 * and outlives it. The count of recorded versions shows whether startup was attempted again, and
 * the log shows how an error code was explained.
 */
#include <gtest/gtest.h>

#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SocketStartup.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/NetFakes.h"

namespace {

TEST(SocketStartupTest, FailedStartupStaysFailedWithoutAnotherAttempt) {
  FakeSockets sockets;
  sockets.startupAnswer = [](uint16_t) { return SocketErrors::systemNotReady; };
  ScopedService<SystemSockets> installed(sockets);
  SocketStartup startup;
  RecordingLog log;
  EXPECT_FALSE(startup.startupWSA(log));
  EXPECT_TRUE(log.has("error The underlying network subsystem is not ready for network communication."));
  EXPECT_FALSE(startup.isPending());
  EXPECT_FALSE(startup.startupWSA(log));
  // Both calls failed, yet one version was requested: the second call answered from the remembered
  // failure.
  EXPECT_EQ(sockets.startupVersions.size(), 1u);
}

TEST(SocketStartupTest, SocketsAfterAFailedStartupFailWithoutStartingAgain) {
  FakeSockets sockets;
  sockets.startupAnswer = [](uint16_t) { return SocketErrors::systemNotReady; };
  ScopedService<SystemSockets> installed(sockets);
  SocketStartup startup;
  // The sockets below take their startup state from this service, so it is installed before they
  // are created.
  ScopedService<SocketStartup> startupInstalled(startup);
  ZuradidSocket first;
  ZuradidSocket second;
  RecordingLog log;
  EXPECT_FALSE(second.createSocket(log, false));
  EXPECT_TRUE(log.has("error startupWSA failed."));
  bool connectFlag = false;
  EXPECT_FALSE(second.connect("127.0.0.1", 993, 0, 0, log, connectFlag, nullptr));
  EXPECT_EQ(second.getFailReason(), ZuradidSocket::socketNotCreated);
  EXPECT_EQ(sockets.startupVersions.size(), 1u);
  // The failure came before a system socket was opened. The two objects still have different ids,
  // so an id does not depend on a successful open.
  EXPECT_TRUE(sockets.opened.empty());
  EXPECT_NE(first.getSocketId(), second.getSocketId());
}

TEST(SocketStartupTest, UnsupportedVersionWalksDownToOneThatIsAccepted) {
  FakeSockets sockets;
  sockets.startupAnswer = [](uint16_t version) { return version == 0x0202 ? 0 : SocketErrors::versionNotSupported; };
  ScopedService<SystemSockets> installed(sockets);
  SocketStartup startup;
  RecordingLog log;
  EXPECT_TRUE(startup.startupWSA(log));
  EXPECT_TRUE(log.has("data ws2_32_DLL_Version=Using ws2_32.dll version 2,2"));
  // 9.9, then 5.1 and 5.0, then 4.9 to 2.2.
  ASSERT_EQ(sockets.startupVersions.size(), 1u + 2u + 10u + 10u + 8u);
  // The major version is in the low byte and the minor in the high byte, so 0x0105 is 5.1 and
  // 0x0904 is 4.9. Index 0 holds 9.9 and indexes 1 and 2 hold 5.1 and 5.0, which puts 4.9 at index
  // 3.
  EXPECT_EQ(sockets.startupVersions[1], 0x0105);
  EXPECT_EQ(sockets.startupVersions[3], 0x0904);
  EXPECT_TRUE(startup.addressInfoAvailable());
}

TEST(SocketStartupTest, StartupErrorsAreExplained) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {SocketErrors::versionNotSupported,
       "error The version of Windows Sockets support requested is not "
       "provided by this particular Windows Sockets implementation."},
      {SocketErrors::inProgress, "error A blocking Windows Sockets 1.1 operation is in progress."},
      {SocketErrors::fault, "error The lpWSAData is not a valid pointer."},
      {1234, "error WSAStartup error: 0x4d2"},
  };
  // A new fake and a new SocketStartup are needed per case, because a failed startup is
  // remembered. Code 1234 has no text of its own and is logged in hex: 4 * 256 + 13 * 16 + 2 gives
  // 0x4d2.
  for (const Case& c : cases) {
    FakeSockets sockets;
    int code = c.code;
    sockets.startupAnswer = [code](uint16_t) { return code; };
    ScopedService<SystemSockets> installed(sockets);
    SocketStartup startup;
    RecordingLog log;
    EXPECT_FALSE(startup.startupWSA(log));
    EXPECT_TRUE(log.has(c.text)) << c.code;
  }
}

TEST(SocketStartupTest, MissingAddressInfoLeavesTheIpv4PathsOnly) {
  FakeSockets sockets;
  sockets.addressInfo = false;
  ScopedService<SystemSockets> installed(sockets);
  SocketStartup startup;
  RecordingLog log;
  EXPECT_TRUE(startup.startupWSA(log));
  // The missing functions are logged as errors, but startup itself still succeeds; callers have to
  // ask addressInfoAvailable() before relying on them.
  EXPECT_FALSE(startup.addressInfoAvailable());
  EXPECT_TRUE(log.has("error Failed to find getaddrinfo function in ws2_32.dll"));
  EXPECT_TRUE(log.has("error Failed to find freeaddrinfo function in ws2_32.dll"));
}

}  // namespace
