#pragma once
#include <afxcmn.h>

#include "ui/controls/CDovoLookFlagsCtrl.h"

// The library's trackbar. In the look's style it paints its channel, ticks,
// selection markers and thumb through the current look; otherwise the
// platform paints it. Either way it tracks whether the thumb is hot or
// pressed.
class CDovoSliderCtrl : public CDovoLookFlagsCtrl<CSliderCtrl> {
 public:
  virtual void OnDraw(CDC* pDC);

  // The stretch of the channel between the thumb positions of the selection
  // range's ends, snapped to the ticks; empty when there is no range.
  void GetSelectionRect(CRect& rect) const;

  void SetDrawFocus(BOOL bDrawFocus = TRUE) { m_bDrawFocus = bDrawFocus; }
  BOOL IsDrawFocus() const { return m_bDrawFocus; }

 protected:
  BOOL IsVertical() const { return (GetStyle() & TBS_VERT) != 0; }
  // The channel along the slider: some platforms report a vertical one
  // lying on its side.
  void GetOrientedChannelRect(CRect& rect) const;
  void SnapSelectionToTicks(int& first, int& last) const;
  void DrawTicks(CDC* pDC, const CRect& channel, const CRect& thumb, BOOL bLeftTop, BOOL bRightBottom);
  void DrawSelectionMarkers(CDC* pDC, const CRect& selection, const CRect& thumb, BOOL bLeftTop, BOOL bRightBottom);
  void RedrawNow();

  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

  // Keyboard users see where the focus is, as on the platform's own slider.
  BOOL m_bDrawFocus = TRUE;
  BOOL m_bIsThumbHighlighted = FALSE;
  BOOL m_bIsThumbPressed = FALSE;
  BOOL m_bTracked = FALSE;
};
