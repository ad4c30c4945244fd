/*
 * Keeps a memory DC and the bitmap selected into it in step. SetSize creates the DC on first use
 * and replaces the bitmap only when the size changes, so a repeated size keeps the pixels but
 * still calls OnSizeSet.
 */
#include "ui/foundation/CMemoryDC.h"

#include "ui/foundation/CDovoDrawManager.h"

CMemoryDC::~CMemoryDC() { ReleaseBitmap(); }

void CMemoryDC::ReleaseBitmap() {
  // GDI does not delete a bitmap that is selected into a DC, so the earlier one goes back in
  // first.
  if (m_previousBitmap != nullptr) m_dc.SelectObject(m_previousBitmap);
  m_previousBitmap = nullptr;
  m_bitmap.DeleteObject();
  m_bits = nullptr;
}

void CMemoryDC::SetSize(const CSize& size) {
  if (m_dc.GetSafeHdc() == nullptr) {
    HDC screen = ::GetDC(nullptr);
    m_dc.Attach(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
  }
  if (m_bitmap.GetSafeHandle() != nullptr && size != m_size) ReleaseBitmap();
  m_size = size;
  if (m_bitmap.GetSafeHandle() == nullptr) {
    void* bits = nullptr;
    HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(size, &bits);
    if (bitmap != nullptr && m_bitmap.Attach(bitmap)) {
      m_previousBitmap = m_dc.SelectObject(static_cast<HGDIOBJ>(bitmap));
      m_bits = static_cast<DWORD*>(bits);
    }
  }
  // If no bitmap could be made, GetBits stays null although GetSize already gives the new size,
  // and the next SetSize tries again.
  if (m_bitmap.GetSafeHandle() != nullptr) OnSizeSet();
}
