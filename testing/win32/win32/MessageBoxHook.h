#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

namespace wintest {

// A message box as the program asked for it.
struct MessageBoxCall {
  HWND owner;
  std::wstring text;
  std::wstring caption;
  UINT type;
};

// Stands in for the message boxes that code linked into the test program
// shows, from its construction to its end: each MessageBoxW call is
// recorded and answered at once, without a window, by pointing the
// program's import of MessageBoxW at the hook. Answers queued with answer()
// are given in order; once they run out, every box gets the default answer.
// One hook at a time, on the thread that shows the boxes.
class MessageBoxHook {
 public:
  explicit MessageBoxHook(int defaultAnswer = IDCANCEL);
  ~MessageBoxHook();

  MessageBoxHook(const MessageBoxHook&) = delete;
  MessageBoxHook& operator=(const MessageBoxHook&) = delete;

  // FALSE when the program's import of MessageBoxW was not found.
  bool installed() const { return !slots_.empty(); }
  // The answer (IDYES, IDNO, IDOK, ...) for the next box not yet answered.
  void answer(int id) { answers_.push_back(id); }
  const std::vector<MessageBoxCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  static int WINAPI answeringMessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

  int defaultAnswer_;
  std::deque<int> answers_;
  std::vector<MessageBoxCall> calls_;
  std::vector<void**> slots_;
};

}  // namespace wintest
