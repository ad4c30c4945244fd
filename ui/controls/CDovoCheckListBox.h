#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoListBox.h"

// A library list box whose rows carry a check box at their left end; the
// mouse and the space bar toggle it and tell the parent with CLBN_CHKCHANGE.
class CDovoCheckListBox : public CDovoListBox {
  DECLARE_DYNAMIC(CDovoCheckListBox)

 public:
  // BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE or BS_AUTO3STATE; only the
  // automatic styles change a state on the user's click or key.
  explicit CDovoCheckListBox(int nCheckStyle = BS_AUTOCHECKBOX) : m_nCheckStyle(nCheckStyle) {
    m_bHasCheckBoxes = TRUE;
  }

  // 0 unchecked, 1 checked, 2 indeterminate.
  int GetCheck(int nIndex) const override;
  void SetCheck(int nIndex, int nCheck, BOOL bRedraw = TRUE);
  // Gives the state to every selected row that is enabled.
  void SetSelectionCheck(int nCheck);
  int GetCheckCount() const;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  const int m_nCheckStyle;

  BOOL IsAutomatic() const { return m_nCheckStyle == BS_AUTOCHECKBOX || m_nCheckStyle == BS_AUTO3STATE; }
  // The row's next state, with redraw; answers it.
  int Toggle(int nIndex);
  void NotifyCheckChange();
  void OnSpaceInMultipleSelection(int nCaret);
};
