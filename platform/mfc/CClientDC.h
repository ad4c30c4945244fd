#pragma once
#include "platform/mfc/CDC.h"

// The client area of a window (GetDC/ReleaseDC).
class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)

 public:
  // NULL for the whole screen. Throws CResourceException on failure.
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};
