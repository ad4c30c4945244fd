#pragma once
#include <afxwin.h>

class CDovoToolBar;

// The update of one toolbar button: the command's update handler enables,
// checks and renames the button through it.
class COldToolCmdUI : public CCmdUI {
 public:
  explicit COldToolCmdUI(CDovoToolBar& bar);

  void Enable(BOOL bOn = TRUE) override;
  // 0 clear, 1 checked, 2 indeterminate; anything above 2 counts as checked.
  void SetCheck(int nCheck = 1) override;
  void SetRadio(BOOL bOn = TRUE) override;
  // The text up to its first tab; a changed text lays the bar out again.
  void SetText(LPCTSTR lpszText) override;

 private:
  CDovoToolBar& m_bar;
};
