#pragma once

#include <atomic>

#include "mail/net/RefCountedObject.h"

// A lookup that runs on a detached thread of its own. The thread holds a reference until it has stored its
// answer, so a caller that aborts or times out can walk away at once.
class ResolverThreadJob : public RefCountedObject {
 protected:
  ~ResolverThreadJob() override = default;

  // False when no thread could be started; the job is then idle and unreferenced by any thread.
  bool startThread();
  const std::atomic<bool>& busy() const { return busy_; }

  // Runs on the job's thread and stores the answer in the job; it must not throw.
  virtual void lookUp() = 0;

 private:
  void run();

  std::atomic<bool> busy_{false};
};
