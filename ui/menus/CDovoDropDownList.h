#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenu.h"

// The drop-down list of a text box: a popup menu whose items bar is in list
// mode. The list keeps the keys it navigates with (Enter, Escape, Page Up,
// Page Down, Up, Down) and sends every other key on to the text box, so the
// user can go on typing while the list is open.
class CDovoDropDownList : public CDovoPopupMenu {
 public:
  // The text box is not owned.
  explicit CDovoDropDownList(CWnd* pWndOwner);

  CWnd* GetOwnerWindow() const { return m_pWndOwner; }

 protected:
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

  CWnd* m_pWndOwner;
};
