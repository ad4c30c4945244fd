#pragma once

#include <windows.h>

#include <vector>

namespace wintest {

// A SetTimer call as the program made it.
struct TimerCall {
  HWND window;
  UINT_PTR id;
  UINT elapse;
};

// Records the SetTimer calls that code linked into the test program makes,
// from its construction to its end, by pointing the program's import of
// SetTimer at a recording function; the timers are still set. Windows keep no
// readable interval for a timer, so this is how a test sees it. A function
// that called SetTimer before the recorder began may reuse the import it
// loaded then. One recorder at a time, on the thread that makes the calls.
class TimerRecorder {
 public:
  TimerRecorder();
  ~TimerRecorder();

  TimerRecorder(const TimerRecorder&) = delete;
  TimerRecorder& operator=(const TimerRecorder&) = delete;

  // FALSE when the program's import of SetTimer was not found.
  bool installed() const { return !slots_.empty(); }
  const std::vector<TimerCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  static UINT_PTR WINAPI recordingSetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);

  std::vector<TimerCall> calls_;
  std::vector<void**> slots_;
};

}  // namespace wintest
