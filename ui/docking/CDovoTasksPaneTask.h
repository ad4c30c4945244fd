#pragma once
#include <afxwin.h>

class CDovoTasksPaneGroup;

// One task of a group: a command, a label (no command) or a separator.
class CDovoTasksPaneTask {
 public:
  // The group that holds the task; not owned.
  CDovoTasksPaneGroup* m_pGroup = nullptr;
  CString m_strName;
  CRect m_rect;
  // An index into the pane's image list; below 0 for none.
  int m_nIcon = -1;
  UINT m_uiCommandID = 0;
  BOOL m_bEnabled = TRUE;
  BOOL m_bIsSeparator = FALSE;
  // Labels only.
  BOOL m_bIsBold = FALSE;
  // -1 takes the window text colour.
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrTextHot = static_cast<COLORREF>(-1);
};
