#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoDropDownToolBar.h"

class CDovoDropDownToolbarButton;

// The popup that holds the drop-down toolbar of a drop-down button: a
// borderless window, shown without taking the activation, that holds a copy
// of the second toolbar laid out across the button's bar. The copy shows
// the very button objects of the second toolbar, which stay with it. The
// frame deletes itself once its window is gone.
class CDovoDropDownFrame : public CMiniFrameWnd {
  DECLARE_SERIAL(CDovoDropDownFrame)

 public:
  CDovoDropDownFrame();
  ~CDovoDropDownFrame() override;

  // Opens at the screen point, or at the parent's client top left plus
  // (5, 5) for (-1, -1), moved into the work area.
  virtual BOOL Create(CWnd* pWndParent, int x, int y, CDovoToolBar* pToolBar);
  void RecalcLayout(BOOL bNotify = TRUE) override;

  CDovoDropDownToolBar& GetToolBar() { return m_wndToolBar; }
  // The button whose popup this is; not owned, null once it is gone.
  CDovoDropDownToolbarButton* m_pParentBtn = nullptr;

  // Inside the border the look draws.
  static constexpr int kBorderSize = 2;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  DECLARE_MESSAGE_MAP()
  void PostNcDestroy() override;

 private:
  // The bar under or beside which the popup opens; null without one.
  CDovoToolBar* GetParentToolBar() const;
  // The popup's toolbar lays out vertically under a horizontal bar.
  BOOL IsBelowHorizontalBar() const;

  CDovoDropDownToolBar m_wndToolBar;
  // The second toolbar; not owned.
  CDovoToolBar* m_pWndOriginToolbar = nullptr;
  int m_x = 0;
  int m_y = 0;
  BOOL m_bAutoDestroyParent = TRUE;
  CString m_strCaption;
};
