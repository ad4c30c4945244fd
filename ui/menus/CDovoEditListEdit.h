#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoEdit.h"

class CDovoEditListBox;

// The list view's label editor while an item of an editable list is edited:
// it keeps the size the list gave it and has no frame of its own.
class CDovoEditListEdit : public CDovoEdit {
 public:
  CDovoEditListEdit() = default;
  ~CDovoEditListEdit() override = default;

  // Null with FALSE detaches it.
  void AttachToList(CDovoEditListBox* pOwnerList, BOOL bInPlaceEdit);
  BOOL IsAttached() const { return m_bInPlaceEdit; }

 protected:
  void OnBrowse() override;
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL m_bInPlaceEdit = FALSE;
  CDovoEditListBox* m_pParentList = nullptr;
};
