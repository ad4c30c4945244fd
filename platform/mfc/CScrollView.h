#pragma once
#include "platform/mfc/CView.h"

// A view over a document larger than its window: it keeps the document's
// size in logical units of a mapping mode, shows scroll bars while the
// window is smaller, and draws shifted by the scroll position.
class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)

 public:
  static const SIZE sizeDefault;

  // A page defaults to a tenth of the total size, a line to a tenth of a page.
  void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                      const SIZE& sizeLine = sizeDefault);
  CPoint GetScrollPosition() const;
  CPoint GetDeviceScrollPosition() const;
  void ScrollToPosition(POINT pt);
  CSize GetTotalSize() const { return m_totalLog; }
  void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;

  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

 protected:
  CScrollView();

  // nScrollCode holds the horizontal code in its low byte and the vertical
  // one in its high byte, 0xFF for none.
  virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
  virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
  void UpdateBars();

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

  int m_nMapMode;
  CSize m_totalLog;
  CSize m_totalDev;
  CSize m_pageDev;
  CSize m_lineDev;

 private:
  int ScrollDelta(UINT nCode, int nBar, UINT nPos, int nPage, int nLine) const;

  DECLARE_MESSAGE_MAP()
};
