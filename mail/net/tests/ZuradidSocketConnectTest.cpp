/*
 * Checks how ZuradidSocket::connect succeeds and fails, first over real loopback connections and
 * then against fakes. A zero heartbeat takes the plain path and a nonzero one with a progress
 * monitor takes the abortable path, so several tests repeat one case with both. The fixture
 * installs a fake clock, fake system sockets and a startup object before a test body runs. A test
 * then sets the fakes' answers, calls connectTo and compares the fail reason, the log and the
 * calls the fakes recorded. Where a lookup runs on its own thread, the test must let it finish
 * before its fakes go away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "mail/core/ProgressMonitor.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SocketStartup.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/NetFakes.h"

namespace {

// The outcome of one connect. The fail reason is copied out at once, so a later attempt on the
// same socket can't change a result already taken.
struct ConnectRun {
  bool connected;
  bool connectFlag;
  int failReason;
};

// Fills in the arguments that no test here varies. The flag starts as false, so a true in the
// result can only have been set by connect.
ConnectRun connectTo(ZuradidSocket& socket, const char* host, int port, uint32_t heartbeatMs, ProgressMonitor* progress,
                     LogBase& log) {
  bool connectFlag = false;
  bool connected = socket.connect(host, port, 0, heartbeatMs, log, connectFlag, progress);
  return {connected, connectFlag, socket.getFailReason()};
}

// Counts entries equal to the whole text, for tests where a line must appear an exact number of
// times and not merely be present.
size_t countOf(const RecordingLog& log, const std::string& entry) {
  return size_t(std::count(log.entries.begin(), log.entries.end(), entry));
}

// Both ways in: the plain connect and the abortable one with its resolver thread.
TEST(ZuradidSocketLoopbackTest, LocalhostConnectsOnEveryPath) {
  // Each round has its own listener, socket and log, so the second path can't pass on something
  // the first one left behind.
  for (uint32_t heartbeatMs : {0u, 100u}) {
    LoopbackPeer peer;
    AbortingEvent event;
    ProgressMonitor monitor(&event, 0);
    ZuradidSocket socket;
    RecordingLog log;
    ConnectRun run = connectTo(socket, "LocalHost", peer.port(), heartbeatMs, &monitor, log);
    ASSERT_TRUE(run.connected) << heartbeatMs;
    EXPECT_EQ(run.failReason, 0);
    EXPECT_TRUE(socket.isConnected());
    EXPECT_STREQ(socket.getRemoteAddress().getString(), "127.0.0.1");
    // The system completes the handshake for a listening socket by itself, which is why connect
    // can return on this thread before accept is called.
    EXPECT_TRUE(peer.accept());
    // The event names the host as the caller spelled it, capitals included, and not the address it
    // resolved to.
    EXPECT_EQ(event.infos.back(), "SocketConnected=LocalHost:" + std::to_string(peer.port()));
    StringBuffer localIp;
    int localPort = 0;
    EXPECT_TRUE(socket.getSockName(localIp, localPort, log));
    EXPECT_STREQ(localIp.getString(), "127.0.0.1");
    EXPECT_NE(localPort, 0);
  }
}

// With a time-out of 0 a refusal ends the call instead of starting another attempt. The time-out
// value is logged once here, on entry; an attempt that runs out of time logs it twice.
TEST(ZuradidSocketLoopbackTest, RefusedBlockingConnectFailsAtOnceWithReason7) {
  ZuradidSocket socket;
  socket.setConnectTimeoutMs(0);
  RecordingLog log;
  ConnectRun run = connectTo(socket, "127.0.0.1", LoopbackPeer::unusedPort(), 0, nullptr, log);
  EXPECT_FALSE(run.connected);
  EXPECT_EQ(run.failReason, ZuradidSocket::connectFailed);
  EXPECT_TRUE(log.has("error Connect function failed."));
  EXPECT_TRUE(
      log.has("data SocketError=WSAECONNREFUSED No connection could be made because the target "
              "machine actively refused it."));
  EXPECT_EQ(countOf(log, "long ConnectTimeoutMs=0"), 1u);
}

// Members are built from top to bottom and destroyed in reverse, so each fake exists before the
// wrapper that installs it and outlives that wrapper. Keep this order when adding a service. The
// constructor body runs last and gives the fake sockets the same clock that is installed for the
// code under test.
class ZuradidSocketConnectTest : public ::testing::Test {
 protected:
  ZuradidSocketConnectTest() {
    sockets.clock = &clock;
    sockets.ipv4Names["mail.example"] = ipv4(192, 0, 2, 25);
  }

  AdvancingClock clock;
  ScopedService<SystemClock> clockInstalled{clock};
  FakeSockets sockets;
  ScopedService<SystemSockets> socketsInstalled{sockets};
  SocketStartup startup;
  ScopedService<SocketStartup> startupInstalled{startup};
  RecordingLog log;
};

TEST_F(ZuradidSocketConnectTest, UnknownNameGivesReason2OnEveryPath) {
  clock.alsoWaits = true;
  for (uint32_t heartbeatMs : {0u, 100u}) {
    AbortingEvent event;
    ProgressMonitor monitor(&event, 0);
    ZuradidSocket socket;
    ConnectRun run = connectTo(socket, "nowhere.example", 993, heartbeatMs, &monitor, log);
    EXPECT_FALSE(run.connected);
    EXPECT_EQ(run.failReason, ZuradidSocket::nameNotResolved) << heartbeatMs;
    EXPECT_TRUE(sockets.opened.empty());
  }
  // The plain path asked getaddrinfo, then once more through the IPv4 lookup; never another name.
  std::vector<std::string> asked = sockets.namesAsked();
  // The count equals the size only if each recorded lookup was for this one name.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "nowhere.example"), long(asked.size()));
}

// The name is known to the fake, so only the 7500 ms the lookup takes can make this fail. The time
// is checked after the lookup returns and before a socket is opened, hence the empty list of
// opened sockets.
TEST_F(ZuradidSocketConnectTest, SlowLookupUsesUpTheBudgetWithReason3) {
  sockets.addressInfo = false;
  sockets.resolverDelayMs = 7500;
  ZuradidSocket socket;
  ConnectRun run = connectTo(socket, "mail.example", 993, 0, nullptr, log);
  EXPECT_FALSE(run.connected);
  EXPECT_EQ(run.failReason, ZuradidSocket::resolveTimedOut);
  EXPECT_TRUE(log.has("error Application timeout after DNS"));
  EXPECT_TRUE(sockets.opened.empty());
}

// The gate holds the resolver thread until the test releases it, so connect has to give up by
// itself once its 2000 ms are used up.
TEST_F(ZuradidSocketConnectTest, LookupThatOutlastsTheBudgetOnItsThreadGivesReason3) {
  std::atomic<bool> release{false};
  sockets.resolverGate = [&release] {
    while (!release) std::this_thread::yield();
  };
  AbortingEvent event;
  ProgressMonitor monitor(&event, 0);
  ZuradidSocket socket;
  socket.setConnectTimeoutMs(2000);
  ConnectRun run = connectTo(socket, "mail.example", 993, 100, &monitor, log);
  // Released only after connect has returned, or the lookup could finish in time. The loop below
  // then waits for the resolver thread, which still uses the gate, the local flag it refers to and
  // the fake sockets.
  release = true;
  while (sockets.lookupsDone == 0) std::this_thread::yield();
  EXPECT_FALSE(run.connected);
  EXPECT_EQ(run.failReason, ZuradidSocket::resolveTimedOut);
  EXPECT_TRUE(log.has("info Multi-threaded hostname to IP address resolution"));
}

// The connect stays pending and the wait for a writable socket answers 0, meaning that nothing
// became ready. Each round has its own log, so the count of two entries applies to a single
// attempt.
TEST_F(ZuradidSocketConnectTest, ConnectThatNeverCompletesTimesOutWithReason6) {
  for (uint32_t heartbeatMs : {0u, 250u}) {
    sockets.connectAnswer = SocketErrors::wouldBlock;
    sockets.writableAnswer = 0;
    AbortingEvent event;
    ProgressMonitor monitor(&event, 0);
    ZuradidSocket socket;
    socket.setConnectTimeoutMs(1500);
    RecordingLog attemptLog;
    ConnectRun run = connectTo(socket, "192.0.2.1", 993, heartbeatMs, &monitor, attemptLog);
    EXPECT_FALSE(run.connected);
    EXPECT_EQ(run.failReason, ZuradidSocket::connectTimedOut) << heartbeatMs;
    // Once on entry and once for the time-out.
    EXPECT_EQ(countOf(attemptLog, "long ConnectTimeoutMs=1500"), 2u);
    EXPECT_FALSE(run.connectFlag);
  }
}

// The numeric address needs no lookup, so its abort arrives in the wait for the connection, with
// one socket open. The named host is stopped while its lookup is held, with none open.
TEST_F(ZuradidSocketConnectTest, AbortGivesReason4AndRestoresBlockingMode) {
  struct Case {
    const char* host;
    bool abortsInTheWait;  // else in the lookup, before any socket exists
  };
  const Case cases[] = {{"192.0.2.1", true}, {"mail.example", false}};
  for (const Case& c : cases) {
    // A new fake for each case keeps the opened sockets, mode changes and finished lookups of one
    // case out of the next. It is declared before the wrapper that installs it, so it is destroyed
    // after it.
    FakeSockets fresh;
    fresh.ipv4Names = sockets.ipv4Names;
    fresh.connectAnswer = SocketErrors::wouldBlock;
    fresh.writableAnswer = 0;
    // The lookup is held until the caller has walked away, so the abort surely meets it.
    std::atomic<bool> release{false};
    if (!c.abortsInTheWait) {
      fresh.resolverGate = [&release] {
        while (!release) std::this_thread::yield();
      };
    }
    ScopedService<SystemSockets> installed(fresh);
    AbortingEvent event(1);
    ProgressMonitor monitor(&event, 0);
    ZuradidSocket socket;
    ConnectRun run = connectTo(socket, c.host, 993, 100, &monitor, log);
    EXPECT_FALSE(run.connected);
    EXPECT_EQ(run.failReason, ZuradidSocket::aborted) << c.host;
    EXPECT_EQ(fresh.opened.size(), c.abortsInTheWait ? 1u : 0u) << c.host;
    if (c.abortsInTheWait) {
      // The entries are the non-blocking flag in the order it was set: switched on for the
      // connect, then off again although the attempt was aborted.
      EXPECT_EQ(fresh.blockingModes, (std::vector<bool>{true, false})) << "left non-blocking";
    } else {
      // The walked-away lookup finishes on its own thread; the fake must outlive it.
      release = true;
      while (fresh.lookupsDone == 0) std::this_thread::yield();
    }
  }
}

// An exception answer makes each attempt fail, yet the call ends with the time-out reason, because
// with a time-out above 0 it goes on trying until the time is used up.
TEST_F(ZuradidSocketConnectTest, EveryAttemptRunsOnANewSocket) {
  sockets.connectAnswer = SocketErrors::wouldBlock;
  sockets.writableAnswer = FakeSockets::exceptionAnswer;
  ZuradidSocket socket;
  socket.setConnectTimeoutMs(3000);
  ConnectRun run = connectTo(socket, "192.0.2.1", 993, 0, nullptr, log);
  EXPECT_FALSE(run.connected);
  EXPECT_EQ(run.failReason, ZuradidSocket::connectTimedOut);
  // Refused at once each time: pauses of 1000 ms while more than 1000 ms are left, then 100 ms.
  EXPECT_EQ(clock.sleepsSoFar(), (std::vector<uint32_t>{1000, 1000, 100, 100, 100, 100}));
  // Six pauses lie between seven attempts. The set keeps seven members only if no handle was used
  // twice, and equal lists show that each opened socket was also tried, in the same order.
  ASSERT_EQ(sockets.connects.size(), 7u);
  EXPECT_EQ(std::set<SocketHandle>(sockets.connects.begin(), sockets.connects.end()).size(), 7u);
  EXPECT_EQ(sockets.connects, sockets.opened);
  // Each earlier socket was closed before the next was made.
  EXPECT_EQ(std::vector<SocketHandle>(sockets.closed.begin(), sockets.closed.begin() + 6),
            std::vector<SocketHandle>(sockets.opened.begin(), sockets.opened.begin() + 6));
}

TEST_F(ZuradidSocketConnectTest, PathIsChosenByAddressInfoAndAbortability) {
  struct Case {
    bool addressInfo;
    uint32_t heartbeatMs;
    const char* invalidSocketText;
    const char* firstInfo;  // what only this path logs
  };
  // The number in the error text follows from the two choices: start at 1, add 1 for address info
  // and 2 for an abortable call. With address info and a heartbeat of 100 that gives 1 + 1 + 2 =
  // 4.
  const Case cases[] = {
      {false, 0, "error Cannot connect, invalid socket (1)", "data myIP_2=192.0.2.25"},
      {true, 0, "error Cannot connect, invalid socket (2)", "data myIP_4=192.0.2.25"},
      {false, 100, "error Cannot connect, invalid socket (3)", "info connect successful."},
      {true, 100, "error Cannot connect, invalid socket (4)", "info Connecting to IPV4 address."},
  };
  clock.alsoWaits = true;
  for (const Case& c : cases) {
    FakeSockets fresh;
    fresh.ipv4Names = sockets.ipv4Names;
    fresh.addressInfo = c.addressInfo;
    ScopedService<SystemSockets> installed(fresh);
    // Each case gets its own startup object, made after its fake is installed, so no state in the
    // fixture's object reaches it. The wrapper below hides the fixture's member of the same name.
    SocketStartup pathStartup;
    ScopedService<SocketStartup> startupInstalled(pathStartup);
    AbortingEvent event;
    ProgressMonitor monitor(&event, 0);
    ZuradidSocket socket;
    RecordingLog pathLog;
    ConnectRun run = connectTo(socket, "mail.example", 993, c.heartbeatMs, &monitor, pathLog);
    ASSERT_TRUE(run.connected) << c.invalidSocketText;
    EXPECT_TRUE(pathLog.has(c.firstInfo)) << c.invalidSocketText;
    EXPECT_EQ(fresh.families, std::vector<int>{addressFamilyIpv4});
    EXPECT_EQ(fresh.connectedTo.port, 993);
    EXPECT_STREQ(socket.getRemoteAddress().getString(), "192.0.2.25");

    // The same path with a socket that cannot be made names itself in the error.
    fresh.nextHandle = invalidSocketHandle;
    RecordingLog failLog;
    // The second connect reuses the socket object that has just connected, so it also shows that a
    // new attempt replaces the earlier success with its own fail reason.
    run = connectTo(socket, "mail.example", 993, c.heartbeatMs, &monitor, failLog);
    EXPECT_EQ(run.failReason, ZuradidSocket::socketNotCreated);
    EXPECT_TRUE(failLog.has(c.invalidSocketText));
  }
}

// A null host and one of blanks only give the same reason but different error texts. The blank one
// shows that surrounding white space doesn't count as a name.
TEST_F(ZuradidSocketConnectTest, EmptyHostAndSocketFailures) {
  struct Case {
    const char* host;
    int failReason;
    const char* error;
  };
  const Case cases[] = {
      {nullptr, ZuradidSocket::noHostname, "error Cannot connect, hostname is NULL"},
      {" \t", ZuradidSocket::noHostname, "error Cannot connect, hostname is zero length"},
  };
  for (const Case& c : cases) {
    ZuradidSocket socket;
    RecordingLog attemptLog;
    ConnectRun run = connectTo(socket, c.host, 993, 0, nullptr, attemptLog);
    EXPECT_FALSE(run.connected);
    EXPECT_EQ(run.failReason, c.failReason);
    EXPECT_TRUE(attemptLog.has(c.error));
  }
}

}  // namespace
