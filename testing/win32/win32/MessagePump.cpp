/*
 * Runs the calling thread's message queue from inside a test, against a deadline. Both pumps take
 * one message per turn through dispatchNextMessage and act on its result: one tests a condition
 * before each message and sleeps while the queue is empty, the other stops at the first empty
 * queue.
 */
#include "testing/win32/win32/MessagePump.h"

#include <windows.h>

namespace wintest {
namespace {

using Clock = std::chrono::steady_clock;

enum class Dispatched { message, nothing, quit };

Dispatched dispatchNextMessage() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return Dispatched::nothing;
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return Dispatched::quit;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return Dispatched::message;
}

void waitForMessages(Clock::duration timeout) {
  // The cast drops the fraction, so 0.4 ms left would become a timeout of 0 and the caller would
  // spin; adding one makes it 1 ms.
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count() + 1;
  MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

}  // namespace

bool pumpMessagesUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    const auto remaining = deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) return false;
    switch (dispatchNextMessage()) {
      case Dispatched::message:
        break;
      case Dispatched::nothing:
        waitForMessages(remaining);
        break;
      case Dispatched::quit:
        return condition();
    }
  }
}

bool pumpPendingMessages(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    switch (dispatchNextMessage()) {
      case Dispatched::message:
        break;
      case Dispatched::nothing:
        return true;
      case Dispatched::quit:
        return false;
    }
    if (Clock::now() >= deadline) return false;
  }
}

}  // namespace wintest
