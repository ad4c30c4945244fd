#pragma once

#include <windows.h>

#include "testing/win32/RecordedMessage.h"

namespace wintest {

// While it lives, notes each message that a loop on this thread (any loop,
// modal ones too) removes from the queue, so that deliveryOf can tell its
// dispatch from a sent message.
class RetrievalHook {
 public:
  RetrievalHook();
  ~RetrievalHook();

  RetrievalHook(const RetrievalHook&) = delete;
  RetrievalHook& operator=(const RetrievalHook&) = delete;

 private:
  HHOOK hook_ = nullptr;
};

// How the message that a window procedure on this thread is receiving now
// reached it: posted when it is the one a loop just retrieved and has not yet
// delivered, sent otherwise. Asked once per delivery: the first asker takes
// the posted answer.
Delivery deliveryOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace wintest
