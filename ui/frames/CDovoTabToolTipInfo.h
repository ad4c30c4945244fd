#pragma once
#include <afxwin.h>

class CDovoBaseTabWnd;

// What a tab window asks its parent when the tooltip of one of its tabs is
// about to show; the parent may write the text.
class CDovoTabToolTipInfo {
 public:
  CString m_strText;
  CDovoBaseTabWnd* m_pTabWnd = nullptr;
  int m_nTabIndex = -1;
};
