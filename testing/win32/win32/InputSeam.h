#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <vector>

namespace wintest {

// Stands in, for code linked into the test program, for the input state it
// reads and the cursor and timers it drives, by pointing the program's
// imports of the user32 functions at its own: GetAsyncKeyState and
// GetKeyState answer from the keys the test holds down (mouse buttons by
// their physical key codes, VK_LBUTTON and VK_RBUTTON), GetSystemMetrics
// answers SM_SWAPBUTTON from the test, GetCursorPos gives the position the
// test set, SetCursor calls are recorded (and still made), and SetTimer and
// KillTimer are recorded and held here instead of reaching the system, so
// that a timer goes off only when the test fires it. One seam at a time, on
// the thread that makes the calls, and not together with a TimerRecorder.
class InputSeam {
 public:
  enum class TimerAction { set, killed };
  struct TimerCall {
    TimerAction action;
    HWND window;
    UINT_PTR id;
    UINT elapse;  // 0 for killed
  };

  InputSeam();
  // Puts the system functions back; timers still held are dropped.
  ~InputSeam();

  InputSeam(const InputSeam&) = delete;
  InputSeam& operator=(const InputSeam&) = delete;

  // FALSE when another seam is in place or the program imports none of the
  // functions.
  bool installed() const { return installed_; }

  // Holds a key (or a physical mouse button) down until released.
  void press(int key) { keysDown_.insert(key); }
  void release(int key) { keysDown_.erase(key); }
  // Left-handed mouse: the right physical button is the primary one.
  void swapButtons(bool swapped) { buttonsSwapped_ = swapped; }
  // Screen coordinates.
  void setCursorPos(POINT position) { cursorPos_ = position; }

  const std::vector<HCURSOR>& cursorsSet() const { return cursorsSet_; }
  const std::vector<TimerCall>& timerCalls() const { return timerCalls_; }
  // Set and neither killed nor fired since.
  bool timerPending(HWND window, UINT_PTR id) const;
  // Sends WM_TIMER for a pending timer, which stays pending as a system
  // timer does, or calls the timer's procedure when it was set with one, as
  // the message loop would; FALSE when it is not pending.
  bool fireTimer(HWND window, UINT_PTR id);
  void clear() {
    cursorsSet_.clear();
    timerCalls_.clear();
  }

 private:
  struct Patch {
    const char* name;
    void* standIn;
    std::vector<void**> slots;
  };

  static SHORT WINAPI keyState(int key);
  static int WINAPI systemMetrics(int index);
  static BOOL WINAPI cursorPos(POINT* position);
  static HCURSOR WINAPI setCursor(HCURSOR cursor);
  static UINT_PTR WINAPI setTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
  static BOOL WINAPI killTimer(HWND window, UINT_PTR id);

  std::vector<Patch> patches_;
  bool installed_ = false;
  std::set<int> keysDown_;
  bool buttonsSwapped_ = false;
  POINT cursorPos_ = {};
  std::vector<HCURSOR> cursorsSet_;
  std::vector<TimerCall> timerCalls_;
  std::map<std::pair<HWND, UINT_PTR>, TIMERPROC> pendingTimers_;
  UINT_PTR nextWindowlessTimer_ = 0x7F00;
};

}  // namespace wintest
