#pragma once
#include <afxwin.h>

// The library's scroll bar; while the look draws scroll bars it asks the
// look for its track, arrow buttons and thumb.
class CDovoScrollBar : public CScrollBar {
 public:
  BOOL IsOnGlass() const { return m_bOnGlass; }

  // 2 takes the look's first skin of each pair; 3 and 4 are drawn by the
  // owner or by the bar itself without the look.
  int m_nVisualStyle = 1;
  // The mouse is over the bar.
  BOOL m_bHot = FALSE;

 protected:
  BOOL m_bOnGlass = FALSE;

  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
};
