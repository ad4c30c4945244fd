#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoEdit.h"

class CDovoToolbarEditBoxButton;

// The edit of an edit box button. The clipboard and undo keys stay the
// edit's even where accelerators use them.
class CDovoToolbarEditCtrl : public CDovoEdit {
 public:
  explicit CDovoToolbarEditCtrl(CDovoToolbarEditBoxButton& edit) : m_edit(edit) {}

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL OnKeyDown(const MSG& msg);

  // Not owned: the button owns this edit.
  CDovoToolbarEditBoxButton& m_edit;
  BOOL m_bTracked = FALSE;
};
