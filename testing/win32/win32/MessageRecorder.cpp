/*
 * Subclasses windows and appends what reaches them to a list. A window comes under watch either
 * directly or through a thread CBT hook that catches the next creation; from then on
 * subclassProcedure receives its messages, with the recorder's address as subclass id and the role
 * as reference data, hands each to record and passes it on. Since windows hold that raw address,
 * the recorder must detach from them before it goes away.
 */
#include "testing/win32/win32/MessageRecorder.h"

#include "testing/win32/win32/MessageDelivery.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace wintest {
namespace {

const UINT noisyMessages[] = {
    WM_GETICON,       WM_GETOBJECT,    WM_SETTINGCHANGE,         WM_TIMECHANGE,
    WM_DISPLAYCHANGE, WM_DEVICECHANGE, WM_DWMNCRENDERINGCHANGED,
};
constexpr UINT firstRegisteredMessage = 0xC000;

// The recorder waiting for the next window created on this thread; a CBT
// hook carries no data of its own.
thread_local MessageRecorder* recorderAwaitingCreation = nullptr;

}  // namespace

MessageRecorder::MessageRecorder() : ignored_(std::begin(noisyMessages), std::end(noisyMessages)) {}

MessageRecorder::~MessageRecorder() {
  if (creationHook_) UnhookWindowsHookEx(creationHook_);
  if (recorderAwaitingCreation == this) recorderAwaitingCreation = nullptr;
  for (HWND window : watched_)
    RemoveWindowSubclass(window, &MessageRecorder::subclassProcedure, reinterpret_cast<UINT_PTR>(this));
}

void MessageRecorder::watch(HWND window, WindowRole role) {
  if (SetWindowSubclass(window, &MessageRecorder::subclassProcedure, reinterpret_cast<UINT_PTR>(this),
                        static_cast<DWORD_PTR>(role)))
    watched_.push_back(window);
}

void MessageRecorder::watchNextCreatedWindow(WindowRole role) {
  nextCreatedRole_ = role;
  recorderAwaitingCreation = this;
  if (!creationHook_)
    creationHook_ = SetWindowsHookExW(WH_CBT, &MessageRecorder::creationHook, nullptr, GetCurrentThreadId());
}

void MessageRecorder::ignore(UINT message) { ignored_.insert(message); }

LRESULT CALLBACK MessageRecorder::creationHook(int code, WPARAM wParam, LPARAM lParam) {
  MessageRecorder* const recorder = recorderAwaitingCreation;
  if (code == HCBT_CREATEWND && recorder) {
    recorderAwaitingCreation = nullptr;
    // The hook goes before the window is watched, so it serves one creation; the exchange leaves
    // null in creationHook_, which keeps the destructor from unhooking twice and lets
    // watchNextCreatedWindow install a new hook.
    UnhookWindowsHookEx(std::exchange(recorder->creationHook_, nullptr));
    recorder->watch(reinterpret_cast<HWND>(wParam), recorder->nextCreatedRole_);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MessageRecorder::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                    UINT_PTR recorderAddress, DWORD_PTR role) {
  auto* const recorder = reinterpret_cast<MessageRecorder*>(recorderAddress);
  recorder->record(window, message, wParam, lParam, static_cast<WindowRole>(role));
  // WM_NCDESTROY is the window's last message, so the subclass must come off here, or watched_
  // would keep a dead handle.
  if (message == WM_NCDESTROY) recorder->stopWatching(window);
  return DefSubclassProc(window, message, wParam, lParam);
}

void MessageRecorder::record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, WindowRole role) {
  // Asked before the filter, because the first asker takes the posted answer: an ignored message
  // must use up its own.
  const Delivery delivery = deliveryOf(window, message, wParam, lParam);
  if (message >= firstRegisteredMessage || ignored_.count(message)) return;
  messages_.push_back({message, wParam, lParam, delivery, role});
}

void MessageRecorder::stopWatching(HWND window) {
  RemoveWindowSubclass(window, &MessageRecorder::subclassProcedure, reinterpret_cast<UINT_PTR>(this));
  watched_.erase(std::remove(watched_.begin(), watched_.end(), window), watched_.end());
}

}  // namespace wintest
