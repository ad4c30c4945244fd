#pragma once
#include <afxcmn.h>

// The library's progress bar: the system control keeps the range and the
// position, the current look paints the whole window, a marquee bar included,
// which steps on a timer of its own.
class CDovoProgressCtrl : public CProgressCtrl {
 public:
  static const UINT_PTR kMarqueeTimer = 1001;
  static const UINT kDefaultMarqueeInterval = 30;

  BOOL IsOnGlass() const { return m_bOnGlass; }
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  void DoPaint(CDC* pDC);

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetMarquee(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bOnGlass = FALSE;
  // Painting is the same either way.
  BOOL m_bVisualManagerStyle = FALSE;
  // 0 to 100, the step of the marquee animation.
  int m_nMarqueePos = 0;
};
