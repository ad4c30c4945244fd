/*
 * Copies the rectangle into a DIB section, lets the caller edit its pixels in memory, and changes
 * the target only when Commit is called.
 */
#include "ui/foundation/CDovoPixelPass.h"

#include "ui/foundation/CDovoDrawManager.h"

CDovoPixelPass::CDovoPixelPass(CDC& target, const CRect& rect) : m_target(target), m_rect(rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  if (!m_memoryDC.CreateCompatibleDC(&target)) return;
  if (!m_compatible.CreateCompatibleBitmap(&target, rect.Width(), rect.Height())) return;
  m_previous = m_memoryDC.SelectObject(static_cast<HGDIOBJ>(m_compatible.GetSafeHandle()));
  if (m_previous == nullptr) return;
  void* bits = nullptr;
  m_dib = CDovoDrawManager::CreateBitmap32(rect.Size(), &bits);
  if (m_dib == nullptr || m_memoryDC.SelectObject(static_cast<HGDIOBJ>(m_dib)) == nullptr) return;
  m_memoryDC.BitBlt(0, 0, rect.Width(), rect.Height(), &target, rect.left, rect.top, SRCCOPY);
  ::GdiFlush();
  // Set last, after GdiFlush has finished the batched copy, so IsValid means that the whole setup
  // succeeded.
  m_bits = static_cast<DWORD*>(bits);
}

CDovoPixelPass::~CDovoPixelPass() {
  // A bitmap cannot be deleted while it is selected, so the original goes back first.
  if (m_previous != nullptr) m_memoryDC.SelectObject(m_previous);
  if (m_dib != nullptr) ::DeleteObject(m_dib);
}

void CDovoPixelPass::Commit() {
  if (!IsValid()) return;
  m_target.BitBlt(m_rect.left, m_rect.top, Width(), Height(), &m_memoryDC, 0, 0, SRCCOPY);
}
