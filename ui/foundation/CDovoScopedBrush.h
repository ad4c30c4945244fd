#pragma once
#include <afxwin.h>

// A solid brush of one colour selected into a DC for the object's life.
class CDovoScopedBrush {
 public:
  CDovoScopedBrush(CDC& dc, COLORREF color) : m_dc(dc) {
    if (m_brush.CreateSolidBrush(color)) m_previous = m_dc.SelectObject(&m_brush);
  }
  ~CDovoScopedBrush() {
    if (m_previous != nullptr) m_dc.SelectObject(m_previous);
  }
  CDovoScopedBrush(const CDovoScopedBrush&) = delete;
  CDovoScopedBrush& operator=(const CDovoScopedBrush&) = delete;

 private:
  CDC& m_dc;
  CBrush m_brush;
  CBrush* m_previous = nullptr;
};
