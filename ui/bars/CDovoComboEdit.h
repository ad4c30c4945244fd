#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoEdit.h"

class CDovoToolbarComboBoxButton;

// The edit a flat drop-down combo button lays over the combo box the look
// draws: it takes the typing, opens and steps through the list, and sends
// the button's command on Enter.
class CDovoComboEdit : public CDovoEdit {
 public:
  explicit CDovoComboEdit(CDovoToolbarComboBoxButton& combo) : m_combo(combo) {}

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg BOOL OnEditChange();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  // An empty edit without the focus shows the button's prompt on the
  // toolbar's edit colours.
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL OnKeyDownWithoutModifiers(const MSG& msg);
  BOOL OnKeyDown(const MSG& msg);
  // Sends the key to the open list, or else the command with the typed text.
  void TakeListKey(const MSG& msg);
  BOOL ShowsPrompt() const;
  void PaintPrompt(CDC& dc, const CString& prompt);

  // Not owned: the button owns this edit.
  CDovoToolbarComboBoxButton& m_combo;
  BOOL m_bTracked = FALSE;
};
