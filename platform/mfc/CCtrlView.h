#pragma once
#include "platform/mfc/CString.h"
#include "platform/mfc/CView.h"

// A view that is a system control of the given window class (a tree, a
// list, an edit ...): the control draws itself, the view adds the
// document and command routing.
class CCtrlView : public CView {
  DECLARE_DYNCREATE(CCtrlView)

 public:
  CCtrlView(LPCTSTR lpszClass, DWORD dwStyle);

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  CString m_strClass;
  DWORD m_dwDefaultStyle;

 protected:
  CCtrlView();
  void OnDraw(CDC* pDC) override;

  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};
