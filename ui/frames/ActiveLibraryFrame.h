#pragma once
#include <afxwin.h>

// The library frame window that was activated last, while it stays active;
// null when none is. Keys that leave a toolbar control hand the focus back
// to it. The library's frames keep it from their activation and destruction.
class ActiveLibraryFrame {
 public:
  static CFrameWnd* Get() { return m_frame; }
  static void OnActivated(CFrameWnd* frame) { m_frame = frame; }
  // A frame that is deactivated or goes away is no longer the active one.
  static void OnDeactivated(const CFrameWnd* frame) {
    if (m_frame == frame) m_frame = nullptr;
  }

 private:
  static inline CFrameWnd* m_frame = nullptr;
};
