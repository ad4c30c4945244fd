#pragma once
#include <afxwin.h>

// One tab as the docking layout saved it: read with the layout, applied to
// the tab window once the panes it names exist again.
class CDovoRestoredTabInfo {
 public:
  CString m_strText;
  BOOL m_bVisible = TRUE;
  UINT m_nControlBarID = 0;
  BOOL m_bIsDetachable = TRUE;
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrBack = static_cast<COLORREF>(-1);
};
