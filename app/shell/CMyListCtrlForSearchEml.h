#pragma once
#include <afxcmn.h>

#include "ui/controls/CDovoListCtrl.h"

// The search dialog's result list: one checked row per folder found. A
// click on a row, once the list has toggled any check box it hit, tells the
// parent the row's folder and tick state with UWM_OPEN_FOUND_EML_FOLDER;
// the list's own click notices never reach the parent.
class CMyListCtrlForSearchEml : public CDovoListCtrl {
 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnClickReflected(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};
