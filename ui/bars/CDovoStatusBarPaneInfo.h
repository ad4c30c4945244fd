#pragma once
#include <afxwin.h>

// What a status bar keeps of one pane.
struct CDovoStatusBarPaneInfo {
  UINT nID = 0;
  // SBPS_ bits.
  UINT nStyle = 0;
  // -1: the look's status bar text colour.
  COLORREF clrText = static_cast<COLORREF>(-1);
};
