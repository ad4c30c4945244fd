#pragma once

#include <windows.h>

#include <functional>

#include "testing/win32/win32/TestWindow.h"

namespace wintest {

// A look at running work that waits in this thread's queue: a loop the work
// runs (a help mode, a modal loop) calls it when it dispatches the posted
// messages it does not take for itself, so the test acts at a known point of
// that loop without a timer. Queued again, it waits for the next dispatch,
// such as a loop nested in the first.
class QueuedLook {
 public:
  explicit QueuedLook(std::function<void()> look);

  QueuedLook(const QueuedLook&) = delete;
  QueuedLook& operator=(const QueuedLook&) = delete;

  // False when the look could not be queued.
  bool queue();

 private:
  std::function<void()> look_;
  TestWindow window_;
};

}  // namespace wintest
