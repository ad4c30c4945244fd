#pragma once
#include <afxwin.h>

// A pen of one colour selected into a DC for the object's life.
class CDovoScopedPen {
 public:
  CDovoScopedPen(CDC& dc, COLORREF color, int width = 1, int style = PS_SOLID) : m_dc(dc) {
    if (m_pen.CreatePen(style, width, color)) m_previous = m_dc.SelectObject(&m_pen);
  }
  ~CDovoScopedPen() {
    if (m_previous != nullptr) m_dc.SelectObject(m_previous);
  }
  CDovoScopedPen(const CDovoScopedPen&) = delete;
  CDovoScopedPen& operator=(const CDovoScopedPen&) = delete;

 private:
  CDC& m_dc;
  CPen m_pen;
  CPen* m_previous = nullptr;
};
