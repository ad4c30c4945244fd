#pragma once
#include <afxwin.h>
#include <uxtheme.h>

// Off-screen painting scope for one paint or erase handler: draw into
// GetDrawDC and let the destructor put the finished picture on the target in
// one step, so a control never flickers. Uses the system's buffered painting
// where it exists and the scale is 1, else a compatible memory bitmap that a
// scale stretches onto the target. Falls back to the target itself when no
// off-screen surface can be made.
class CDovoMemDC {
 public:
  CDovoMemDC(CDC& targetDC, CWnd* window, BYTE bufferAlpha = 0, double drawScale = 1.0);
  CDovoMemDC(CDC& targetDC, const CRect& paintRect, BYTE bufferAlpha = 0, double drawScale = 1.0);
  virtual ~CDovoMemDC();
  CDovoMemDC(const CDovoMemDC&) = delete;
  CDovoMemDC& operator=(const CDovoMemDC&) = delete;

  CDC& GetDrawDC() { return m_drawingOffscreen ? m_offscreenDC : m_targetDC; }
  BOOL IsOffscreen() const { return m_drawingOffscreen; }

  static BOOL s_allowOffscreen;

 private:
  void Begin(BYTE bufferAlpha, double drawScale);
  void BeginBuffered();
  void BeginMemoryBitmap();
  void EndBuffered();
  void CopyUnscaled();
  void CopyScaled();

  CDC& m_targetDC;
  BOOL m_drawingOffscreen = FALSE;
  HPAINTBUFFER m_paintBuffer = nullptr;
  CDC m_offscreenDC;
  CBitmap m_offscreenBitmap;
  CBitmap* m_previousBitmap = nullptr;
  CRect m_paintRect;
  BYTE m_bufferAlpha = 0;
  double m_drawScale = 1.0;
};
