#pragma once
#include <afxwin.h>

// A system button (close, maximize, minimize, help) of a frame or dialog
// caption that the look draws itself.
class CDovoFrameCaptionButton : public CObject {
 public:
  enum Hit { kHitClose = 19, kHitMaximize = 26, kHitMinimize = 27, kHitHelp = 28 };

  explicit CDovoFrameCaptionButton(UINT hit) : m_nHit(hit) {}

  // In window coordinates.
  virtual CRect GetRect() const { return m_rect; }
  // The system command the button gives a window of the given style.
  UINT GetSysCommand(DWORD dwStyle) const {
    switch (m_nHit) {
      case kHitClose:
        return SC_CLOSE;
      case kHitMaximize:
        return (dwStyle & WS_MAXIMIZE) != 0 ? SC_RESTORE : SC_MAXIMIZE;
      case kHitMinimize:
        return (dwStyle & WS_MINIMIZE) != 0 ? SC_RESTORE : SC_MINIMIZE;
      case kHitHelp:
        return SC_CONTEXTHELP;
      default:
        return 0;
    }
  }

  UINT m_nHit;
  CRect m_rect;
  BOOL m_bPushed = FALSE;
  // Under the mouse.
  BOOL m_bFocused = FALSE;
  BOOL m_bEnabled = TRUE;
};
