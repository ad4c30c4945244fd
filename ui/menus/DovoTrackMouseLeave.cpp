#include "ui/menus/DovoTrackMouseLeave.h"

#include <algorithm>

namespace {

// The tracking timer has an ID of its own: the window's own timers, whatever
// their IDs, are neither replaced nor killed by it.
constexpr UINT_PTR kMouseLeaveTimerId = 0x7D01;
constexpr UINT kTrackingPeriod = 100;
// Large enough for the fields read, on 32 and 64 bits alike.
constexpr DWORD kSmallestRequest = 16;

BOOL CursorStillOver(HWND window) {
  POINT cursor;
  if (!::GetCursorPos(&cursor)) return FALSE;
  RECT client;
  ::GetClientRect(window, &client);
  POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
  ::ClientToScreen(window, &corners[0]);
  ::ClientToScreen(window, &corners[1]);
  // A mirrored window maps its left edge to the right.
  const RECT screen = {std::min(corners[0].x, corners[1].x), corners[0].y, std::max(corners[0].x, corners[1].x),
                       corners[1].y};
  return ::PtInRect(&screen, cursor) && ::WindowFromPoint(cursor) == window;
}

void CALLBACK TrackingTick(HWND window, UINT /*message*/, UINT_PTR timerId, DWORD /*time*/) {
  if (CursorStillOver(window)) return;
  ::KillTimer(window, timerId);
  ::PostMessage(window, WM_MOUSELEAVE, 0, 0);
}

}  // namespace

BOOL TrackMouseLeave(LPTRACKMOUSEEVENT request) {
  if (request == nullptr || request->cbSize < kSmallestRequest || !::IsWindow(request->hwndTrack) ||
      (request->dwFlags & TME_LEAVE) == 0) {
    return FALSE;
  }
  return ::SetTimer(request->hwndTrack, kMouseLeaveTimerId, kTrackingPeriod, TrackingTick) != 0;
}
