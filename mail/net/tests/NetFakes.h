#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "mail/core/ProgressEvent.h"
#include "mail/core/SystemClock.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/net/SocketErrors.h"
#include "mail/net/SystemSockets.h"

// A clock whose sleeps move time on, so waits and budgets are counted instead of waited for.
class AdvancingClock : public SystemClock {
 public:
  void sleep(uint32_t milliseconds) override {
    // The time really passes when asked, so that a resolver thread runs while its caller polls; a
    // busy machine may take most of a second to start that thread.
    if (alsoWaits) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    ticks += milliseconds;
    std::lock_guard<std::mutex> guard(lock);
    sleeps.push_back(milliseconds);
  }
  uint32_t tickCount() override { return ticks; }

  std::vector<uint32_t> sleepsSoFar() {
    std::lock_guard<std::mutex> guard(lock);
    return sleeps;
  }

  std::atomic<uint32_t> ticks{1000000};
  bool alsoWaits = false;

 private:
  std::mutex lock;
  std::vector<uint32_t> sleeps;
};

// Answers the abort check with true from the given call on (0: never).
class AbortingEvent : public ProgressEvent {
 public:
  explicit AbortingEvent(int abortFromCall = 0) : abortFrom(abortFromCall) {}
  void abortCheckWithArg(int, bool* abort) override {
    ++checks;
    *abort = abortFrom != 0 && checks >= abortFrom;
  }
  void abortCheck(bool* abort) override { abortCheckWithArg(0, abort); }
  void progressInfo(const char* name, const char* value) override { infos.push_back(std::string(name) + "=" + value); }

  int abortFrom;
  std::atomic<int> checks{0};
  std::vector<std::string> infos;
};

// Sockets whose every answer the test decides; by default everything succeeds at once. Handles are
// numbered from 100 and never reused, so a test can tell the sockets of a connect apart.
class FakeSockets : public SystemSockets {
 public:
  int startup(uint16_t version) override {
    startupVersions.push_back(version);
    return startupAnswer ? startupAnswer(version) : 0;
  }
  bool loadLibrary() override { return true; }
  bool hasFunction(const char* name) override { return addressInfo || std::string(name) == "gethostbyname"; }
  int lastError() override { return error; }

  SocketHandle open(int family, int, int) override {
    families.push_back(family);
    opened.push_back(nextHandle);
    return nextHandle++;
  }
  int bind(SocketHandle, const SocketAddress&) override { return 0; }
  int connect(SocketHandle handle, const SocketAddress& address) override {
    connects.push_back(handle);
    connectedTo = address;
    return answer(connectAnswer);
  }
  int shutdownBoth(SocketHandle) override { return 0; }
  int close(SocketHandle handle) override {
    closed.push_back(handle);
    return 0;
  }
  int setNonBlocking(SocketHandle, bool nonBlocking) override {
    blockingModes.push_back(nonBlocking);
    return 0;
  }
  int setNoDelay(SocketHandle, bool) override { return 0; }
  int setBufferSize(SocketHandle, bool, int) override { return 0; }
  int localAddress(SocketHandle, SocketAddress& address) override {
    address = connectedTo;
    return 0;
  }
  int waitReadable(SocketHandle, uint32_t timeoutMs) override {
    readWaits.push_back(timeoutMs);
    if (clock != nullptr) clock->ticks += timeoutMs;
    return readableAnswer;
  }
  int waitWritable(SocketHandle, uint32_t timeoutMs, bool, bool& exception) override {
    writeWaits.push_back(timeoutMs);
    exception = writableAnswer == exceptionAnswer;
    // A wait that times out takes its whole length; a refusal comes back at once.
    if (clock != nullptr && writableAnswer == 0) clock->ticks += timeoutMs;
    if (exception) error = SocketErrors::connectionRefused;
    return exception ? 0 : writableAnswer;
  }
  int send(SocketHandle, const uint8_t*, int count) override {
    sends.push_back(count);
    return sendAnswer ? answer(sendAnswer) : count;
  }
  int receive(SocketHandle, uint8_t* bytes, int count) override {
    int taken = int(incoming.size()) < count ? int(incoming.size()) : count;
    std::copy(incoming.begin(), incoming.begin() + taken, bytes);
    incoming.erase(0, size_t(taken));
    return taken;
  }
  int getAddressInfo(const char* host, const char* port, const AddressInfoRequest&,
                     std::vector<AddressInfoEntry>& entries) override {
    LookupCounter counted(lookupsDone);
    record(host);
    if (resolverDelayMs != 0 && clock != nullptr) clock->ticks += resolverDelayMs;
    if (resolverGate) resolverGate();
    uint32_t numeric = 0;
    auto found = ipv4Names.find(host);
    if (found == ipv4Names.end() && !parseIpv4(host, numeric)) return error = SocketErrors::hostNotFound;
    uint32_t address = found != ipv4Names.end() ? found->second : numeric;
    AddressInfoEntry entry;
    entry.family = addressFamilyIpv4;
    entry.socketType = socketTypeStream;
    entry.address.family = addressFamilyIpv4;
    std::memcpy(entry.address.bytes, &address, 4);
    entry.address.port = uint16_t(std::atoi(port));
    entries.push_back(entry);
    return 0;
  }
  bool getHostByName(const char* name, HostEntry& entry) override {
    LookupCounter counted(lookupsDone);
    record(name);
    if (resolverDelayMs != 0 && clock != nullptr) clock->ticks += resolverDelayMs;
    if (resolverGate) resolverGate();
    auto found = ipv4Names.find(name);
    if (found == ipv4Names.end()) {
      error = SocketErrors::hostNotFound;
      return false;
    }
    entry.officialName = name;
    entry.ipv4Addresses.assign(1, found->second);
    return true;
  }
  bool getHostName(char* buffer, int size) override {
    std::snprintf(buffer, size_t(size), "%s", "fakehost");
    return true;
  }
  bool parseIpv4(const char* text, uint32_t& address) override {
    return SystemSockets::platform().parseIpv4(text, address);
  }

  std::vector<std::string> namesAsked() {
    std::lock_guard<std::mutex> guard(namesLock);
    return names;
  }

  static constexpr int exceptionAnswer = 2;

  std::function<int(uint16_t)> startupAnswer;
  bool addressInfo = true;
  std::atomic<int> error{0};
  // For connect and send: 0 succeeds (send: every byte), otherwise the call fails with this code.
  int connectAnswer = 0;
  int sendAnswer = 0;
  int readableAnswer = 1;
  int writableAnswer = 1;  // 1 ready, 0 timed out, -1 failed, exceptionAnswer connect refused
  std::string incoming;
  std::map<std::string, uint32_t> ipv4Names;
  uint32_t resolverDelayMs = 0;
  std::function<void()> resolverGate;
  // Lookups that have left the fake; a test waits for a walked-away lookup before the fake goes.
  std::atomic<int> lookupsDone{0};
  AdvancingClock* clock = nullptr;

  SocketHandle nextHandle = 100;
  std::vector<uint16_t> startupVersions;
  std::vector<int> families;
  std::vector<SocketHandle> opened;
  std::vector<SocketHandle> connects;
  std::vector<SocketHandle> closed;
  std::vector<bool> blockingModes;  // each set: true non-blocking
  std::vector<uint32_t> readWaits;
  std::vector<uint32_t> writeWaits;
  std::vector<int> sends;
  SocketAddress connectedTo;

 private:
  struct LookupCounter {
    explicit LookupCounter(std::atomic<int>& counter) : count(counter) {}
    ~LookupCounter() { ++count; }
    std::atomic<int>& count;
  };

  int answer(int code) {
    if (code == 0) return 0;
    error = code;
    return -1;
  }
  void record(const char* name) {
    std::lock_guard<std::mutex> guard(namesLock);
    names.push_back(name);
  }

  std::mutex namesLock;
  std::vector<std::string> names;
};

inline uint32_t ipv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  uint8_t bytes[4] = {a, b, c, d};
  uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}
