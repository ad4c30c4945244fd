/*
 * Runs one thread that sleeps until a case starts, then waits for the limit or for the turn number
 * to move. Started, Ended and the destructor change the shared state under the mutex and then wake
 * the thread. The destructor joins it, so it also waits for a handler still at work.
 */
#include "testing/main/CaseWatchdog.h"

#include <cstdio>
#include <cstdlib>

CaseWatchdog::CaseWatchdog(std::chrono::milliseconds limit, HungHandler onHung)
    : limit_(limit), onHung_(std::move(onHung)), thread_([this] { Watch(); }) {}

CaseWatchdog::~CaseWatchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void CaseWatchdog::Started(const std::string& caseName) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = caseName;
    ++turn_;
  }
  changed_.notify_all();
}

void CaseWatchdog::Ended() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.clear();
    ++turn_;
  }
  changed_.notify_all();
}

void CaseWatchdog::Watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (running_.empty()) {
      changed_.wait(lock);
      continue;
    }
    // The turn, not the name, tells cases apart, so the same name started again gets a fresh
    // limit.
    const unsigned long long watched = turn_;
    if (changed_.wait_for(lock, limit_, [&] { return stopping_ || turn_ != watched; })) continue;
    const std::string hung = running_;
    running_.clear();
    // The handler runs unlocked, so Started and Ended are not blocked meanwhile.
    lock.unlock();
    onHung_(hung);
    lock.lock();
  }
}

void ReportHungCaseAndExit(const std::string& caseName, std::chrono::milliseconds limit) {
  std::fflush(stdout);
  std::fprintf(stderr, "\n[  HUNG    ] %s still ran after %lld s: the program ends here\n", caseName.c_str(),
               static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
  std::fflush(stderr);
  // _Exit runs no destructors, which might hang too, hence the flushes above.
  std::_Exit(3);
}
