#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>

#include "mail/core/ProgressMonitor.h"
#include "mail/core/XString.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/DnsCache.h"
#include "mail/net/DnsLookup.h"
#include "mail/net/HostnameResolve.h"
#include "mail/net/HostnameResolveIpv6.h"
#include "mail/net/tests/NetFakes.h"

namespace {

// Holds the resolver thread inside the system call until opened.
class Gate {
 public:
  void pass() {
    std::unique_lock<std::mutex> guard(lock_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(guard, [this] { return open_; });
  }
  void open() {
    std::lock_guard<std::mutex> guard(lock_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

template <class Job>
class WatchedJob : public Job {
 public:
  explicit WatchedJob(std::atomic<bool>& destroyed) : destroyed_(destroyed) {}

 protected:
  ~WatchedJob() override { destroyed_ = true; }

 private:
  std::atomic<bool>& destroyed_;
};

// Real time only to let the background thread finish; nothing is measured. The bound is generous because a
// loaded machine may start the thread late; it only keeps a lost thread from hanging the run.
bool eventually(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!flag && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return flag;
}

class HostnameResolveTest : public ::testing::Test {
 protected:
  HostnameResolveTest() {
    sockets.clock = &clock;
    sockets.ipv4Names["mail.example"] = ipv4(192, 0, 2, 25);
  }

  AdvancingClock clock;
  ScopedService<SystemClock> clockInstalled{clock};
  FakeSockets sockets;
  ScopedService<SystemSockets> socketsInstalled{sockets};
  RecordingLog log;
};

TEST_F(HostnameResolveTest, OnlyTheNamedHostIsLookedUp) {
  struct Case {
    const char* given;
    const char* asked;
    bool resolves;
  };
  const Case cases[] = {
      {"mail.example", "mail.example", true},
      {"https://mail.example:993/inbox", "mail.example", true},
      {"http://mail.example/", "mail.example", true},
      {"  mail.example\t", "mail.example", true},
      // Names that do not resolve are not "repaired": no cleaned form, no "www." in front.
      {"user@mail.example", "user@mail.example", false},
      {"Mail Example.com", "Mail Example.com", false},
      {"example.com", "example.com", false},
  };
  for (const Case& c : cases) {
    FakeSockets fresh;
    fresh.ipv4Names = sockets.ipv4Names;
    ScopedService<SystemSockets> installed(fresh);
    StringBuffer text;
    uint32_t address = 0;
    bool aborted = false, timedOut = false;
    EXPECT_EQ(dnsLookup(c.given, 0, 0, log, nullptr, text, address, aborted, timedOut), c.resolves) << c.given;
    EXPECT_EQ(fresh.namesAsked(), std::vector<std::string>{c.asked}) << c.given;
    EXPECT_STREQ(text.getString(), c.resolves ? "192.0.2.25" : "");
    EXPECT_EQ(address, c.resolves ? ipv4(192, 0, 2, 25) : 0u);
  }
}

TEST_F(HostnameResolveTest, NothingLeftOfTheNameIsAnError) {
  StringBuffer text;
  uint32_t address = 0;
  bool aborted = false, timedOut = false;
  EXPECT_FALSE(dnsLookup("https:///path", 0, 0, log, nullptr, text, address, aborted, timedOut));
  EXPECT_TRUE(log.has("error Invalid hostname for resolving hostname to IP address."));
  EXPECT_TRUE(sockets.namesAsked().empty());
}

TEST_F(HostnameResolveTest, Ipv4TextForAName) {
  struct Case {
    const char* host;
    bool ok;
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"mail.example", true, "192.0.2.25", nullptr},
      {" LOCALHOST ", true, "127.0.0.1", nullptr},
      {nullptr, false, "", "error DNS lookup failed; hostname is NULL"},
      {" ", false, "", "error DNS lookup failed; hostname is empty"},
      {"192.0.2.1", false, "", "error IP address passed to DNS lookup"},
      {"nowhere.example", false, "", "error DNS lookup failed."},
  };
  for (const Case& c : cases) {
    XString out;
    bool aborted = false, timedOut = false;
    RecordingLog caseLog;
    EXPECT_EQ(resolveToIpv4Text(c.host, 0, 0, caseLog, nullptr, out, aborted, timedOut), c.ok);
    EXPECT_STREQ(out.getUtf8(), c.text);
    if (c.error != nullptr) {
      EXPECT_TRUE(caseLog.has(c.error)) << c.error;
    }
  }
  EXPECT_EQ(sockets.namesAsked(), (std::vector<std::string>{"mail.example", "nowhere.example"}));
}

TEST_F(HostnameResolveTest, LocalHostNameIsFoundOnceAndKept) {
  sockets.ipv4Names["fakehost"] = ipv4(127, 0, 1, 1);
  StringBuffer name;
  ASSERT_TRUE(getLocalHostName(name, log));
  EXPECT_STREQ(name.getString(), "fakehost");
  FakeSockets other;
  ScopedService<SystemSockets> installed(other);
  StringBuffer again;
  EXPECT_TRUE(getLocalHostName(again, log));
  EXPECT_STREQ(again.getString(), "fakehost");
  EXPECT_TRUE(other.namesAsked().empty());
}

TEST_F(HostnameResolveTest, ThreadedLookupFillsTheCacheForTheNextOne) {
  sockets.ipv4Names["cached-once.example"] = ipv4(198, 51, 100, 7);
  AbortingEvent event;
  ProgressMonitor monitor(&event, 0);
  for (int round = 0; round < 2; ++round) {
    StringBuffer text;
    uint32_t address = 0;
    bool aborted = false, timedOut = false;
    ASSERT_TRUE(dnsLookup("cached-once.example", 0, 100, log, &monitor, text, address, aborted, timedOut));
    EXPECT_STREQ(text.getString(), "198.51.100.7");
    EXPECT_EQ(address, ipv4(198, 51, 100, 7));
  }
  EXPECT_EQ(sockets.namesAsked().size(), 1u);
  EXPECT_TRUE(log.has("data dnsCacheHit=198.51.100.7"));
  EXPECT_EQ(event.infos.back(), "ResolvedToIp=198.51.100.7");
}

TEST_F(HostnameResolveTest, AbortReturnsAtOnceAndTheJobIsFreedWhenItsThreadEnds) {
  Gate gate;
  sockets.resolverGate = [&gate] { gate.pass(); };
  AbortingEvent event(1);
  ProgressMonitor monitor(&event, 0);
  std::atomic<bool> destroyed{false};
  auto* job = new WatchedJob<HostnameResolve>(destroyed);
  job->incRefCount();
  StringBuffer text;
  uint32_t address = 0;
  bool aborted = false, timedOut = false;
  EXPECT_FALSE(job->resolve("slow.example", 0, 100, log, &monitor, text, address, aborted, timedOut));
  EXPECT_TRUE(aborted);
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(log.has("error DNS lookup aborted by application callback"));
  job->decRefCount();
  EXPECT_FALSE(destroyed);  // the thread still holds it
  gate.open();
  EXPECT_TRUE(eventually(destroyed));
}

TEST_F(HostnameResolveTest, SlowLookupTimesOutAfterCountedPolls) {
  Gate gate;
  sockets.resolverGate = [&gate] { gate.pass(); };
  AbortingEvent event;
  ProgressMonitor monitor(&event, 0);
  std::atomic<bool> destroyed{false};
  auto* job = new WatchedJob<HostnameResolve>(destroyed);
  job->incRefCount();
  StringBuffer text;
  uint32_t address = 0;
  bool aborted = false, timedOut = false;
  EXPECT_FALSE(job->resolve("slow.example", 1000, 100, log, &monitor, text, address, aborted, timedOut));
  EXPECT_TRUE(timedOut);
  EXPECT_FALSE(aborted);
  // 200 polls of 2 ms, then 10 ms polls until more than 1000 ms have passed.
  std::vector<uint32_t> sleeps = clock.sleepsSoFar();
  EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 2u), 200);
  EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 10u), 61);
  job->decRefCount();
  gate.open();
  EXPECT_TRUE(eventually(destroyed));
}

TEST_F(HostnameResolveTest, AddressInfoLookupOnItsThread) {
  AbortingEvent event;
  ProgressMonitor monitor(&event, 0);
  std::atomic<bool> destroyed{false};
  auto* job = new WatchedJob<HostnameResolveIpv6>(destroyed);
  job->incRefCount();
  AddressInfoRequest request;
  request.socketType = socketTypeStream;
  std::vector<AddressInfoEntry> entries;
  bool aborted = false, timedOut = false;
  EXPECT_TRUE(job->resolve("mail.example:993", 993, 0, 100, log, &monitor, request, entries, aborted, timedOut));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].address.port, 993);
  EXPECT_EQ(sockets.namesAsked(), std::vector<std::string>{"mail.example"});
  job->decRefCount();
  EXPECT_TRUE(eventually(destroyed));
}

TEST_F(HostnameResolveTest, AbortedAddressInfoJobIsFreedWithItsLateAnswer) {
  Gate gate;
  sockets.resolverGate = [&gate] { gate.pass(); };
  AbortingEvent event(1);
  ProgressMonitor monitor(&event, 0);
  std::atomic<bool> destroyed{false};
  auto* job = new WatchedJob<HostnameResolveIpv6>(destroyed);
  job->incRefCount();
  AddressInfoRequest request;
  std::vector<AddressInfoEntry> entries;
  bool aborted = false, timedOut = false;
  EXPECT_FALSE(job->resolve("mail.example", 993, 0, 100, log, &monitor, request, entries, aborted, timedOut));
  EXPECT_TRUE(aborted);
  EXPECT_TRUE(entries.empty());
  job->decRefCount();
  EXPECT_FALSE(destroyed);
  gate.open();
  EXPECT_TRUE(eventually(destroyed));
}

}  // namespace
