#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoBaseTabWnd.h"

// The window of an Outlook bar: one page per tab, the page buttons stacked
// at its bottom and the active page's window above them. The pages become
// its children.
class CDovoOutlookWnd : public CDovoBaseTabWnd {
 public:
  BOOL Create(const RECT& rect, CWnd* parent, UINT id);
  // The new tab's index; the first tab becomes the active one.
  int AddTab(CWnd* pTabWnd, LPCTSTR label);
  BOOL SetActiveTab(int iTab) override;
  // The page leaves the bar and stays the caller's; a page after it becomes
  // the active one when it was.
  BOOL RemoveTab(int iTab);
  // The page button under the point, -1 for none.
  int GetTabFromPoint(CPoint point) const;
  // The rectangle the active page's window takes, in client coordinates.
  void GetWndArea(CRect& rect) const;
  void RecalcLayout();

  // A line in the bar shadow colour round the page area.
  void EnableBorderLine(BOOL enable) { m_borderLine = enable; }
  BOOL IsBorderLine() const { return m_borderLine; }
  // A single page shows no page button.
  void EnableHideSingleTab(BOOL hide) {
    m_hideSingleTab = hide;
    RecalcLayout();
  }

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL AreButtonsShown() const { return !(m_hideSingleTab && GetVisibleTabsNum() <= 1); }
  int GetButtonHeight() const;
  BOOL m_borderLine = TRUE;
  BOOL m_hideSingleTab = FALSE;
};
