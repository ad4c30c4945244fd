#pragma once
#include "platform/mfc/CWnd.h"
#include "platform/mfc/ControlBarStyles.h"

// The base of the bars a frame lays out around its client window. The bars
// themselves are the UI library's, which asks windows whether they are bars
// with IsKindOf; the class keeps the CBRS_* style every bar has.
class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)

 public:
  DWORD GetBarStyle() const { return m_dwStyle; }
  void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }

 protected:
  DWORD m_dwStyle = 0;  // CBRS_* styles, apart from the window's own
};
