#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Watches the running test case from a thread of its own. A case still running
// when its time is up goes to the handler, once; by default the handler names
// it and ends the program, so that a hang costs minutes and says where it was.
class CaseWatchdog {
 public:
  using HungHandler = std::function<void(const std::string& caseName)>;

  CaseWatchdog(std::chrono::milliseconds limit, HungHandler onHung);
  ~CaseWatchdog();
  CaseWatchdog(const CaseWatchdog&) = delete;
  CaseWatchdog& operator=(const CaseWatchdog&) = delete;

  void Started(const std::string& caseName);
  void Ended();

 private:
  void Watch();

  const std::chrono::milliseconds limit_;
  const HungHandler onHung_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string running_;
  unsigned long long turn_ = 0;  // moves on at every start and end
  bool stopping_ = false;
  std::thread thread_;
};

// The default handler: names the case on standard error and ends the program.
void ReportHungCaseAndExit(const std::string& caseName, std::chrono::milliseconds limit);
