#include "mail/core/DetachedThread.h"

#include <windows.h>
#include <process.h>

#include <memory>

namespace {

unsigned __stdcall runWork(void* parameter) {
  std::unique_ptr<std::function<void()>> work(static_cast<std::function<void()>*>(parameter));
  (*work)();
  return 0;
}

}  // namespace

// The system's own thread, not a detached std::thread: the toolchain's
// threads layer loses now and then a thread detached just as another
// detached thread ends, and its work never runs.
bool startDetachedThread(std::function<void()> work) {
  auto* held = new std::function<void()>(std::move(work));
  const uintptr_t thread = _beginthreadex(nullptr, 0, runWork, held, 0, nullptr);
  if (thread == 0) {
    delete held;
    return false;
  }
  CloseHandle(reinterpret_cast<HANDLE>(thread));
  return true;
}
