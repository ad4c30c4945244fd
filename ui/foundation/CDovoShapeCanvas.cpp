/*
 * Gives a shape an off-screen 32-bit bitmap over its bounds, written pixel by pixel and then put
 * on the target. The constructor builds it, starting from the target's pixels where nothing can
 * blend; Blend or Copy then carries it to the bounds. Check IsValid before writing, as the pixel
 * pointer stays null after a failed creation.
 */
#include "ui/foundation/CDovoShapeCanvas.h"

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

CDovoShapeCanvas::CDovoShapeCanvas(CDC& target, const CRect& bounds) : m_bounds(bounds) {
  if (!m_dc.CreateCompatibleDC(&target)) return;
  void* bits = nullptr;
  m_dib = CDovoDrawManager::CreateBitmap32(bounds.Size(), &bits);
  if (m_dib == nullptr) return;
  m_previous = m_dc.SelectObject(static_cast<HGDIOBJ>(m_dib));
  if (CDovoToolBarImages::GetAlphaBlend() == nullptr || dovoGlobalData.m_isWin9x) {
    m_dc.BitBlt(0, 0, bounds.Width(), bounds.Height(), &target, bounds.left, bounds.top, SRCCOPY);
    ::GdiFlush();
  }
  m_bits = static_cast<DWORD*>(bits);
}

CDovoShapeCanvas::~CDovoShapeCanvas() {
  // A bitmap cannot be deleted while a DC holds it, so the previous one goes back first.
  if (m_previous != nullptr) m_dc.SelectObject(m_previous);
  if (m_dib != nullptr) ::DeleteObject(m_dib);
}

void CDovoShapeCanvas::Set(int x, int y, DWORD value) {
  const int column = x - m_bounds.left;
  // Flips y: with bounds top 10 and height 5, y 10 is row 4 and y 14 is row 0.
  const int row = Height() - 1 - (y - m_bounds.top);
  if (Contains(column, row)) FromBottom(column, row) = value;
}

void CDovoShapeCanvas::Blend(CDC& target) {
  CDovoDrawManager::AlphaBlendRect(target, m_bounds, m_dc, CRect(CPoint(0, 0), m_bounds.Size()), 255);
}

void CDovoShapeCanvas::Copy(CDC& target) {
  target.BitBlt(m_bounds.left, m_bounds.top, Width(), Height(), &m_dc, 0, 0, SRCCOPY);
}

DWORD CDovoShapeCanvas::Opaque(COLORREF color) { return CDovoDrawManager::PixelWord(color) | 0xFF000000; }

DWORD CDovoShapeCanvas::AtIntensity(COLORREF color, double intensity) {
  const DWORD word = CDovoDrawManager::PixelWord(color);
  // Fractions are cut off: intensity 0.5 gives alpha 127, and a channel of 200 becomes 100.
  DWORD result = static_cast<DWORD>(255 * intensity) << 24;
  for (int i = 0; i < 3; ++i) result |= static_cast<DWORD>(((word >> (8 * i)) & 0xFF) * intensity) << (8 * i);
  return result;
}
