#pragma once
#include "platform/mfc/CDC.h"

// Paints a window between BeginPaint and EndPaint (for WM_PAINT handlers).
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

 public:
  // Throws CResourceException when the window cannot be painted.
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps;

 protected:
  HWND m_hWnd;
};
