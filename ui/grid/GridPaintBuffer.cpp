#include "ui/grid/GridPaintBuffer.h"

GridPaintBuffer::Pass::Pass(GridPaintBuffer& buffer, CDC& target, const CRect& area)
    : m_buffer(buffer), m_target(target), m_area(area) {
  if (m_area.IsRectEmpty() || !m_buffer.Prepare(m_area.Size())) return;
  CDC& dc = m_buffer.m_dc;
  // Each pass starts from the state the surface was made with: the clip,
  // meta region, objects and origins a paint sets go with it.
  m_savedState = dc.SaveDC();
  if (m_savedState == 0) return;
  dc.SetWindowOrg(m_area.left, m_area.top);
  dc.IntersectClipRect(m_area);
  // The surface mirrors as the target does, or text and images would come
  // out mirrored when the picture is copied into a right-to-left target.
  ::SetLayout(dc.GetSafeHdc(), ::GetLayout(m_target.GetSafeHdc()));
  m_offscreen = TRUE;
}

GridPaintBuffer::Pass::~Pass() {
  if (!m_offscreen) return;
  m_target.BitBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), &m_buffer.m_dc, m_area.left, m_area.top,
                  SRCCOPY);
  m_buffer.m_dc.RestoreDC(m_savedState);
}

void GridPaintBuffer::Pass::Blank() {
  if (m_offscreen) m_buffer.m_dc.PatBlt(m_area.left, m_area.top, m_area.Width(), m_area.Height(), BLACKNESS);
}

// A top-down 32-bit surface, as the system's buffered painting makes.
BOOL GridPaintBuffer::Prepare(const CSize& size) {
  if (m_bitmap.GetSafeHandle() != nullptr && size == m_size) return TRUE;
  Release();
  if (!m_dc.CreateCompatibleDC(nullptr)) return FALSE;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(m_dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) {
    Release();
    return FALSE;
  }
  m_bitmap.Attach(bitmap);
  m_previousBitmap = ::SelectObject(m_dc.GetSafeHdc(), bitmap);
  m_size = size;
  return TRUE;
}

void GridPaintBuffer::Release() {
  if (m_dc.GetSafeHdc() != nullptr) {
    if (m_previousBitmap != nullptr) ::SelectObject(m_dc.GetSafeHdc(), m_previousBitmap);
    m_dc.DeleteDC();
  }
  m_previousBitmap = nullptr;
  m_bitmap.DeleteObject();
  m_size = CSize();
}
