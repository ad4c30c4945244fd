/*
 * Tells a posted message from a sent one. A hook notes each message this thread removes from its
 * queue, and deliveryOf compares the message being handled with that note; a sent message does not
 * pass the hook.
 */
#include "testing/win32/win32/MessageDelivery.h"

namespace wintest {
namespace {

struct RetrievedMessage {
  MSG message;
  bool undelivered;
};
thread_local RetrievedMessage lastRetrieved = {};

LRESULT CALLBACK retrievalHook(int code, WPARAM removal, LPARAM message) {
  // Messages only peeked at are passed over.
  if (code == HC_ACTION && removal == PM_REMOVE) lastRetrieved = {*reinterpret_cast<const MSG*>(message), true};
  return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace

RetrievalHook::RetrievalHook()
    : hook_(SetWindowsHookExW(WH_GETMESSAGE, retrievalHook, nullptr, GetCurrentThreadId())) {}

RetrievalHook::~RetrievalHook() {
  if (hook_) UnhookWindowsHookEx(hook_);
}

Delivery deliveryOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const MSG& retrieved = lastRetrieved.message;
  if (lastRetrieved.undelivered && retrieved.hwnd == window && retrieved.message == message &&
      retrieved.wParam == wParam && retrieved.lParam == lParam) {
    // The note is used up, so an equal message sent afterwards counts as sent.
    lastRetrieved.undelivered = false;
    return Delivery::posted;
  }
  return Delivery::sent;
}

}  // namespace wintest
