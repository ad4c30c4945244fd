#include "ui/foundation/CDovoMemDC.h"

#include "ui/foundation/CDovoGlobalData.h"

BOOL CDovoMemDC::s_allowOffscreen = TRUE;

CDovoMemDC::CDovoMemDC(CDC& targetDC, CWnd* window, BYTE bufferAlpha, double drawScale) : m_targetDC(targetDC) {
  window->GetClientRect(m_paintRect);
  m_paintRect.right += window->GetScrollPos(SB_HORZ);
  m_paintRect.bottom += window->GetScrollPos(SB_VERT);
  Begin(bufferAlpha, drawScale);
}

CDovoMemDC::CDovoMemDC(CDC& targetDC, const CRect& paintRect, BYTE bufferAlpha, double drawScale)
    : m_targetDC(targetDC), m_paintRect(paintRect) {
  Begin(bufferAlpha, drawScale);
}

void CDovoMemDC::Begin(BYTE bufferAlpha, double drawScale) {
  m_bufferAlpha = bufferAlpha;
  m_drawScale = drawScale <= 0.0 ? 1.0 : drawScale;
  // A failed buffered paint means painting goes straight to the target.
  if (m_drawScale == 1.0 && dovoGlobalData.m_pfnBeginBufferedPaint != nullptr &&
      dovoGlobalData.m_pfnEndBufferedPaint != nullptr) {
    BeginBuffered();
  } else if (s_allowOffscreen) {
    BeginMemoryBitmap();
  }
}

void CDovoMemDC::BeginBuffered() {
  HDC bufferDC = nullptr;
  m_paintBuffer = dovoGlobalData.m_pfnBeginBufferedPaint(m_targetDC.GetSafeHdc(), &m_paintRect, BPBF_TOPDOWNDIB,
                                                         nullptr, &bufferDC);
  if (m_paintBuffer == nullptr || bufferDC == nullptr) {
    m_paintBuffer = nullptr;
    return;
  }
  // The surface mirrors as the target does, or text and images come out
  // mirrored when the picture is copied into a right-to-left target. Buffers
  // are reused, so the layout is set either way.
  ::SetLayout(bufferDC, ::GetLayout(m_targetDC.GetSafeHdc()));
  m_offscreenDC.Attach(bufferDC);
  m_drawingOffscreen = TRUE;
}

void CDovoMemDC::BeginMemoryBitmap() {
  if (!m_offscreenDC.CreateCompatibleDC(&m_targetDC)) return;
  if (!m_offscreenBitmap.CreateCompatibleBitmap(&m_targetDC, m_paintRect.Width(), m_paintRect.Height())) return;
  m_drawingOffscreen = TRUE;
  m_previousBitmap = m_offscreenDC.SelectObject(&m_offscreenBitmap);
  ::SetLayout(m_offscreenDC.GetSafeHdc(), ::GetLayout(m_targetDC.GetSafeHdc()));
  // The bitmap holds only the painted area: callers draw in the target's
  // coordinates, so its top left corner is the bitmap's first pixel.
  m_offscreenDC.SetViewportOrg(-m_paintRect.left, -m_paintRect.top);
}

CDovoMemDC::~CDovoMemDC() {
  if (m_paintBuffer != nullptr) {
    EndBuffered();
  } else if (m_drawingOffscreen) {
    if (m_drawScale == 1.0) {
      CopyUnscaled();
    } else {
      CopyScaled();
    }
    m_offscreenDC.SelectObject(m_previousBitmap);
  }
}

void CDovoMemDC::EndBuffered() {
  m_offscreenDC.Detach();
  if (m_bufferAlpha != 0 && dovoGlobalData.m_pfnBufferedPaintSetAlpha != nullptr) {
    dovoGlobalData.m_pfnBufferedPaintSetAlpha(m_paintBuffer, nullptr, m_bufferAlpha);
  }
  dovoGlobalData.m_pfnEndBufferedPaint(m_paintBuffer, TRUE);
}

void CDovoMemDC::CopyUnscaled() {
  CRect clip;
  const int region = m_targetDC.GetClipBox(clip);
  if (region == NULLREGION) return;
  // A complex clip or an error copies everything painted; a clip wider than
  // the painted area must not bring the bitmap's unpainted edge along.
  CRect area = m_paintRect;
  if (region == SIMPLEREGION) area.IntersectRect(clip, m_paintRect);
  m_targetDC.BitBlt(area.left, area.top, area.Width(), area.Height(), &m_offscreenDC, area.left, area.top, SRCCOPY);
}

void CDovoMemDC::CopyScaled() {
  const CRect scaled(m_paintRect.TopLeft(), CSize(static_cast<int>(m_paintRect.Width() * m_drawScale + 0.5),
                                                  static_cast<int>(m_paintRect.Height() * m_drawScale + 0.5)));
  m_targetDC.SetStretchBltMode(HALFTONE);
  if (m_drawScale < 1.0) {
    const CRect rightStrip(scaled.right, m_paintRect.top, m_paintRect.right, m_paintRect.bottom);
    const CRect bottomStrip(m_paintRect.left, scaled.bottom, m_paintRect.right, m_paintRect.bottom);
    m_targetDC.FillRect(rightStrip, &dovoGlobalData.m_brushWindow);
    m_targetDC.FillRect(bottomStrip, &dovoGlobalData.m_brushWindow);
  }
  m_targetDC.StretchBlt(scaled.left, scaled.top, scaled.Width(), scaled.Height(), &m_offscreenDC, m_paintRect.left,
                        m_paintRect.top, m_paintRect.Width(), m_paintRect.Height(), SRCCOPY);
}
