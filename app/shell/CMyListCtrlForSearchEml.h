#pragma once
#include <afxcmn.h>

#include "ui/controls/CDovoListCtrl.h"

// The search dialog's result list: one checked row per folder found. A
// click on a row, once the list has toggled any check box it hit, tells the
// parent the row's folder and tick state with UWM_OPEN_FOUND_EML_FOLDER;
// the list's own click notices never reach the parent. Its cells tell
// their text as tips.
class CMyListCtrlForSearchEml : public CDovoListCtrl {
 public:
  // Each cell is a tool of its own, whose tip is its text: a long path
  // cut at the column's edge can be read whole.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

 protected:
  void PreSubclassWindow() override;
  afx_msg BOOL OnToolNeedText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnClickReflected(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  CString m_tipText;  // the last tip asked for, kept while the tip shows it
};
