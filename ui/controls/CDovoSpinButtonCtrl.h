#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/controls/CDovoLookFlagsCtrl.h"

// The library's up-down control: the system keeps the value, the buddy and
// the notifications, the current look paints both halves, and the control
// tracks which half is pressed or under the pointer.
class CDovoSpinButtonCtrl : public CDovoLookFlagsCtrl<CSpinButtonCtrl> {
 public:
  // Look state bits handed to the look's spin drawing.
  enum {
    kUpPressed = 1,
    kDownPressed = 2,
    kUpHot = 4,
    kDownHot = 8,
    kDisabled = 16,
  };

  virtual void OnDraw(CDC* pDC);
  // The ribbon's spin control answers TRUE, and is then drawn without the Windows theme.
  virtual BOOL IsRibbonControl() const { return FALSE; }

 protected:
  // The first half steps up: the top half, or the right one of a UDS_HORZ control.
  BOOL IsInFirstHalf(CPoint point) const;
  BOOL IsInSecondHalf(CPoint point) const;
  int GetDrawState() const;
  void DrawBorder(CDC* pDC, CRect& rect, BOOL bOnGlass);
  void ClearPressedAndHot();
  void RedrawNow();

  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bIsButtonPressedUp = FALSE;
  BOOL m_bIsButtonPressedDown = FALSE;
  BOOL m_bIsButtonHighlightedUp = FALSE;
  BOOL m_bIsButtonHighlightedDown = FALSE;
  BOOL m_bTracked = FALSE;
};
