#pragma once
#include <afxcmn.h>
#include <afxwin.h>

// Shows an animation whose equally sized frames are the images of an image
// list, centred over the parent's background or a solid colour; a window
// timer steps from one frame to the next.
class CDovoAnimCtrl : public CStatic {
 public:
  static const UINT_PTR kFrameTimer = 1;

 protected:
  virtual void DoPaint(CDC* pDC);
  // The images of the list shown; 0 without one.
  int GetFrameCount() const;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

  CSize m_sizeFrame = CSize(0, 0);
  // -1: the parent's background shows through.
  COLORREF m_clrBack = static_cast<COLORREF>(-1);
  CImageList m_imagesOwn;
  // The frames shown: m_imagesOwn or a list the control does not own.
  CImageList* m_pImages = nullptr;
  int m_nCurrFrame = 0;

 private:
  void StepFrame();
};
