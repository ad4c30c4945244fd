#pragma once
#include <afx.h>

// The application's UI-state home, the second base of the application
// object: it names the registry section under which the library keeps the
// state of windows and bars. One per process; the newest one is current.
class CDovoWorkspace {
 public:
  CDovoWorkspace() { s_current = this; }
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

  // When set, the frames and popups send the wheel to the window under the
  // cursor rather than to the focus.
  BOOL m_bMouseWheelRouting = FALSE;

 private:
  static inline CDovoWorkspace* s_current = nullptr;

  CString m_registryBase = _T("ZAVWorkspace");
};
