#pragma once
#include <windows.h>

// A press or release of a mouse button over a window's non-client area.
inline BOOL DovoIsNonClientClick(UINT message) {
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      return TRUE;
    default:
      return FALSE;
  }
}

// What a tooltip over a client area needs to see to show and hide itself:
// keys, moves, and button presses and releases, but no double clicks.
inline BOOL DovoIsClientToolTipMessage(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return TRUE;
    default:
      return FALSE;
  }
}

// The same for a tooltip whose tools lie in the non-client area too.
inline BOOL DovoIsToolTipRelayMessage(UINT message) {
  return DovoIsNonClientClick(message) || DovoIsClientToolTipMessage(message);
}
