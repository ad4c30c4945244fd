#pragma once
#include "platform/mfc/CDC.h"

// The whole window, non-client area included (GetWindowDC/ReleaseDC).
class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)

 public:
  // NULL for the whole screen. Throws CResourceException on failure.
  explicit CWindowDC(CWnd* pWnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};
