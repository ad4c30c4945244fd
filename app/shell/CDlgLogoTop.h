#pragma once
#include <afxwin.h>

// The logo pane the main frame shows while it creates its bars; the
// frame's first sizing shrinks it out of sight.
class CDlgLogoTop : public CDialog {
 public:
  explicit CDlgLogoTop(CWnd* pParent);
  ~CDlgLogoTop() override = default;

  // Shows the logo in the colours of the look in force.
  void ShowLookPicture();

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  // The picture the logo's static shows: the static does not own it.
  CBitmap m_picture;
};
