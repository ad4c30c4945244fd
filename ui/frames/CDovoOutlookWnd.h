#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoBaseTabWnd.h"

// The window of an Outlook bar: one page per tab, the page buttons stacked
// at its bottom and the active page's window above them. The pages become
// its children.
class CDovoOutlookWnd : public CDovoBaseTabWnd {
 public:
  BOOL Create(const RECT& rect, CWnd* parent, UINT id);
  // The new tab's index; the first tab becomes the active one. A removed
  // page leaves the bar and stays the caller's.
  int AddTab(CWnd* pTabWnd, LPCTSTR label);
  BOOL SetActiveTab(int iTab) override;
  // The rectangle the active page's window takes, in client coordinates.
  void GetWndArea(CRect& rect) const override;
  void RecalcLayout() override;

  // A line in the bar shadow colour round the page area.
  void EnableBorderLine(BOOL enable) { m_borderLine = enable; }
  BOOL IsBorderLine() const { return m_borderLine; }
  // A single page shows no page button.
  void EnableHideSingleTab(BOOL hide) {
    m_bHideSingleTab = hide;
    RecalcLayout();
  }

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL AreButtonsShown() const { return !(m_bHideSingleTab && GetVisibleTabsNum() <= 1); }
  int GetButtonHeight() const;
  BOOL m_borderLine = TRUE;
  BOOL m_bHideSingleTab = FALSE;
};
