#pragma once
#include <afx.h>
#include <afxwin.h>

#include "ui/foundation/DovoRegistryPath.h"

class CDovoFrameImpl;

// The application's UI-state home, the second base of the application
// object: it names the registry section under which the library keeps the
// state of windows and bars. One per process; the newest one is current.
class CDovoWorkspace {
 public:
  // With resource tracking the toolbars keep the buttons their resources
  // had, to notice a changed resource when their state is loaded.
  explicit CDovoWorkspace(BOOL resourceTracking = FALSE) : m_resourceTracking(resourceTracking) { s_current = this; }
  virtual ~CDovoWorkspace() {
    if (s_current == this) s_current = nullptr;
  }
  CDovoWorkspace(const CDovoWorkspace&) = delete;
  CDovoWorkspace& operator=(const CDovoWorkspace&) = delete;

  // Null when the application has no workspace.
  static CDovoWorkspace* GetCurrent() { return s_current; }

  // A null base means the empty one.
  LPCTSTR SetRegistryBase(LPCTSTR base) {
    m_registryBase = base != nullptr ? base : _T("");
    return m_registryBase;
  }
  LPCTSTR GetRegistryBase() const { return m_registryBase; }

  BOOL IsResourceTracking() const { return m_resourceTracking; }

  // The registry path of the workspace's state; empty when the application
  // keeps no state.
  CString GetRegSectionPath() const { return MakeRegistryPath(m_registryBase); }
  // The state of the frame's bars, under the section (which becomes the
  // registry base) or the current base when null. FALSE when the
  // application keeps no state.
  virtual BOOL LoadState(CFrameWnd* frame, LPCTSTR section = nullptr);
  virtual BOOL SaveState(CFrameWnd* frame, LPCTSTR section = nullptr);

  // The library version that wrote the stored state, as 0xMMmmss (6.20 is
  // 0x60200); -1 while none is known.
  int GetDataVersion() const {
    if (m_savedVersionMajor == -1 || m_savedVersionMinor == -1) return -1;
    const int tens = m_savedVersionMinor / 10;
    if (tens > 0) return (m_savedVersionMajor << 16) + tens * 256 + (m_savedVersionMinor % 10) * 16;
    return (m_savedVersionMajor << 16) + m_savedVersionMinor * 256;
  }
  // The version numbers stored with the state, -1 for none.
  int m_savedVersionMajor = -1;
  int m_savedVersionMinor = -1;

  // When set, the frames and popups send the wheel to the window under the
  // cursor rather than to the focus.
  BOOL m_bMouseWheelRouting = FALSE;

  // The main window's stored placement (normal rectangle in screen
  // coordinates, placement flags, show command), and the state a frame
  // saves as it closes.
  virtual BOOL LoadWindowPlacement(CRect& normal, int& flags, int& showCmd);
  virtual BOOL StoreWindowPlacement(const CRect& normal, int flags, int showCmd);
  virtual BOOL SaveOnFrameClose(CDovoFrameImpl* frameImpl);

 private:
  static inline CDovoWorkspace* s_current = nullptr;

  CString m_registryBase = _T("ZAVWorkspace");
  BOOL m_resourceTracking = FALSE;
};
