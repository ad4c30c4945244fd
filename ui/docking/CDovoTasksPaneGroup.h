#pragma once
#include <afxwin.h>

class CDovoTasksPane;

// One group of a tasks pane: a caption over its tasks.
class CDovoTasksPaneGroup {
 public:
  // The pane that holds the group; not owned.
  CDovoTasksPane* m_pPane = nullptr;
  CString m_strName;
  CRect m_rect;
  BOOL m_bIsSpecial = FALSE;
  BOOL m_bIsCollapsed = FALSE;
  // Not owned; null when the caption has no icon.
  HICON m_hIcon = nullptr;
  CSize m_sizeIcon;
  // -1 takes the look's caption colours.
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrTextHot = static_cast<COLORREF>(-1);
};
