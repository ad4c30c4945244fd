#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"

// The base of every control bar: its bar style (CBRS_ bits) and whether it
// was made inside a dialog.
class CDovoBaseControlBar : public CDovoWnd {
 public:
  // The CBRS_ALIGN_ bits of the side the bar is docked at.
  virtual DWORD GetCurrentAlignment() const { return m_dwBarStyle & CBRS_ALIGN_ANY; }
  BOOL IsHorizontal() const { return (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0; }

  DWORD m_dwBarStyle = 0;
  // TRUE when the bar's parent window was a CDialog when the bar was made.
  BOOL m_bIsDlgControl = FALSE;
};
