#pragma once

#include <windows.h>

#include <set>
#include <vector>

#include "testing/win32/RecordedMessage.h"
#include "testing/win32/win32/MessageDelivery.h"

namespace wintest {

// Records the messages that reach the window procedures of the windows it
// watches, in order, as sent or posted: posted when the message is the one a
// message loop on this thread (any loop, modal ones too) just retrieved and
// dispatched, sent otherwise. Works on windows of any class by subclassing
// them; a window is watched by one recorder at a time, on its own thread.
//
// Messages that Windows and Wine send on their own schedule (WM_GETICON,
// WM_GETOBJECT, setting and device changes, registered messages) are left
// out; ignore() adds more.
class MessageRecorder {
 public:
  MessageRecorder();
  // Stops watching every window still alive.
  ~MessageRecorder();

  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // Records `window`'s messages from now on until it is destroyed (its last
  // one, WM_NCDESTROY, included) or the recorder goes away.
  void watch(HWND window, WindowRole role);
  // Watches the next window created on this thread from before its first
  // message, so that its creation is recorded too.
  void watchNextCreatedWindow(WindowRole role);

  void ignore(UINT message);

  const std::vector<RecordedMessage>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR recorder,
                                            DWORD_PTR role);
  static LRESULT CALLBACK creationHook(int code, WPARAM wParam, LPARAM lParam);
  void record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WindowRole role);
  void stopWatching(HWND window);

  std::vector<RecordedMessage> messages_;
  std::set<UINT> ignored_;
  std::vector<HWND> watched_;
  RetrievalHook retrievalHook_;
  HHOOK creationHook_ = nullptr;
  WindowRole nextCreatedRole_ = WindowRole::parent;
};

}  // namespace wintest
