#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

class CDovoTabWnd;

// A dockable bar whose client area is a tab window; each tab holds an
// ordinary toolbar, and the bar takes the size of the largest of them. It
// docks at the top or the bottom only.
class CDovoTabbedToolbar : public CDovoToolBar {
  DECLARE_SERIAL(CDovoTabbedToolbar)

 public:
  CDovoTabbedToolbar();
  ~CDovoTabbedToolbar() override;

  using CDovoToolBar::Create;
  // A bar that may float (DOVO_CBRS_FLOAT) gets a gripper.
  virtual BOOL Create(CWnd* parent, DWORD style, UINT id, DWORD behaviourStyle);
  // The toolbar becomes the last tab, labelled with its window text; its
  // commands still go to this bar's frame. FALSE before the window exists.
  virtual BOOL AddTab(CDovoToolBar* toolBar, BOOL visible = TRUE, BOOL activate = TRUE, BOOL detachable = TRUE);
  // Null before the window exists.
  virtual CDovoTabWnd* GetTabWnd() const { return m_pTabWnd; }

  void RecalcLayout() override;
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

  static constexpr UINT kTabWndId = 101;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT createStruct);
  afx_msg void OnNcDestroy();
  afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The widest and the highest of the tabs' contents.
  CSize GetLargestTabSize() const;
  // Owned; lives from WM_CREATE to WM_NCDESTROY.
  CDovoTabWnd* m_pTabWnd = nullptr;
};
