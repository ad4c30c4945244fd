#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"

// A font selected into a DC for the object's life: the given one, or the
// UI library's main font.
class CDovoScopedFont {
 public:
  explicit CDovoScopedFont(CDC& dc, CFont* font = nullptr) : m_dc(dc) {
    m_previous = m_dc.SelectObject(font != nullptr ? font : &dovoGlobalData.m_fontMain);
  }
  ~CDovoScopedFont() {
    if (m_previous != nullptr) m_dc.SelectObject(m_previous);
  }
  CDovoScopedFont(const CDovoScopedFont&) = delete;
  CDovoScopedFont& operator=(const CDovoScopedFont&) = delete;

 private:
  CDC& m_dc;
  CFont* m_previous = nullptr;
};
