#pragma once
#include <afxwin.h>

// One button of a toolbar; its style holds the TBBS_ state bits the looks
// paint from.
class CDovoToolbarButton {
 public:
  virtual ~CDovoToolbarButton() = default;

  UINT m_nStyle = 0;
  // The bar that holds the button, or null.
  CWnd* m_pWndParent = nullptr;
};
