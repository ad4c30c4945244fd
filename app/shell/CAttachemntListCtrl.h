#pragma once
#include <afxcmn.h>

// The preview's list of attachment names: double and right clicks on it do
// nothing, here or in its parent.
class CAttachemntListCtrl : public CListCtrl {
 protected:
  afx_msg void OnClickIgnored(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};
