#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "mail/core/ProgressMonitor.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/NetFakes.h"

namespace {

// A network namespace of the test's own with only its loopback up, where connection attempts to one
// port are dropped unanswered. Nothing in it reaches any other address.
class DroppingNamespace {
 public:
  explicit DroppingNamespace(int droppedPort) : name_("mailnet-syndrop-" + std::to_string(getpid())) {
    if (geteuid() != 0 || !run("ip netns add " + name_)) return;
    created_ = true;
    std::string inside = "ip netns exec " + name_ + " ";
    ready_ = run(inside + "ip link set lo up") && run(inside + "nft add table inet dropper") &&
             run(inside + "nft add chain inet dropper input '{ type filter hook input priority 0; }'") &&
             run(inside + "nft add rule inet dropper input tcp dport " + std::to_string(droppedPort) +
                 " 'tcp flags & (syn | ack) == syn' drop");
  }
  ~DroppingNamespace() {
    if (created_) run("ip netns delete " + name_);
  }

  bool ready() const { return ready_; }

  // Runs work on a thread that has entered the namespace, so its sockets live there.
  template <class Work>
  bool runInside(Work work) {
    bool entered = false;
    std::thread inside([&] {
      int handle = open(("/var/run/netns/" + name_).c_str(), O_RDONLY | O_CLOEXEC);
      entered = handle >= 0 && setns(handle, CLONE_NEWNET) == 0;
      if (handle >= 0) close(handle);
      if (entered) work();
    });
    inside.join();
    return entered;
  }

 private:
  static bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

  std::string name_;
  bool created_ = false;
  bool ready_ = false;
};

TEST(SynDropNamespaceTest, UnansweredConnectTimesOutWithReason6) {
  const int droppedPort = 9993;
  DroppingNamespace space(droppedPort);
  if (!space.ready())
    GTEST_SKIP() << "needs root with ip and nft to make a network namespace that drops connection attempts";

  bool entered = space.runInside([&] {
    // A port without the rule still answers, so a time-out below is the dropped attempt's doing.
    LoopbackPeer open;
    ZuradidSocket control;
    RecordingLog controlLog;
    bool connectFlag = false;
    EXPECT_TRUE(control.connect("127.0.0.1", open.port(), 0, 0, controlLog, connectFlag, nullptr));

    for (uint32_t heartbeatMs : {0u, 100u}) {
      AbortingEvent event;
      ProgressMonitor monitor(&event, 0);
      ZuradidSocket socket;
      socket.setConnectTimeoutMs(1500);
      RecordingLog log;
      EXPECT_FALSE(socket.connect("127.0.0.1", droppedPort, 0, heartbeatMs, log, connectFlag, &monitor));
      EXPECT_EQ(socket.getFailReason(), ZuradidSocket::connectTimedOut) << heartbeatMs;
      EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "long ConnectTimeoutMs=1500"), 2) << heartbeatMs;
      EXPECT_FALSE(connectFlag);
      // Waited out, not refused: a closed port would have been retried to the same reason.
      auto waitedOut = [](const std::string& entry) {
        return entry.rfind("error timeout waiting for connect to complete", 0) == 0;
      };
      EXPECT_TRUE(std::any_of(log.entries.begin(), log.entries.end(), waitedOut));
      EXPECT_FALSE(
          log.has("data SocketError=WSAECONNREFUSED No connection could be made because the target "
                  "machine actively refused it."));
    }
  });
  EXPECT_TRUE(entered);
}

}  // namespace
