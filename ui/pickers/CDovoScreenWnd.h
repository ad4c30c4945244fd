#pragma once
#include <afxwin.h>

// A window over the whole desktop that never paints, so that the screen
// stays as it was while it catches the mouse for a colour dialog's pick.
class CDovoScreenWnd : public CWnd {
 public:
  // FALSE when there is no desktop or no window could be made.
  BOOL Create(CWnd* pOwnerDialog, HCURSOR cursor);

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  // The message with the point in the dialog's client coordinates.
  void Forward(UINT message, UINT flags, CPoint point);

  CWnd* m_pOwnerDialog = nullptr;
};
