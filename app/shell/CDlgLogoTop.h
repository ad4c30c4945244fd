#pragma once
#include <afxwin.h>

// The logo pane the main frame shows while it creates its bars; the
// frame's first sizing shrinks it out of sight.
class CDlgLogoTop : public CDialog {
 public:
  explicit CDlgLogoTop(CWnd* pParent);
  ~CDlgLogoTop() override = default;

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
