#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

// A push button that drops a popup menu on press and reports the chosen
// command to its parent as a click; the owner reads it from m_nMenuResult. In
// split mode only the arrow part drops the menu; the rest is a plain button.
class CDovoMenuButton : public CDovoButton {
  DECLARE_DYNAMIC(CDovoMenuButton)

 public:
  CDovoMenuButton() = default;

  // The button's size computed by the plain button, widened by the arrow.
  CSize SizeToContent(BOOL bCalcOnly = FALSE) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  BOOL IsMenuShown() const { return m_bMenuIsActive; }

  // The menu opens at the top-right corner with a right-pointing arrow;
  // otherwise below the button with a down-pointing one.
  BOOL m_bRightArrow = FALSE;
  // The popup menu to show; stays the owner's.
  HMENU m_hMenu = nullptr;
  // The command chosen in the last menu; 0 when none was.
  int m_nMenuResult = 0;
  // The button looks pressed while its menu is open.
  BOOL m_bStayPressed = FALSE;
  // Owners may clear it; the menu is the system's popup menu either way.
  BOOL m_bOSMenu = TRUE;
  // Split mode.
  BOOL m_bDefaultClick = FALSE;

 protected:
  // Shows the menu and reports a choice.
  virtual void OnShowMenu();

  void OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) override;

  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg UINT OnGetDlgCode();
  DECLARE_MESSAGE_MAP()

  BOOL m_bMenuIsActive = FALSE;
  // The last press, by mouse or key, opened the menu.
  BOOL m_bClickOnMenu = FALSE;

 private:
  // Width of the part that holds the arrow glyph.
  static int ArrowPartWidth();
  void ReleaseHeldCapture();
  void DrawSplitSeparator(CDC* pDC, const CRect& rectArrow);
};
