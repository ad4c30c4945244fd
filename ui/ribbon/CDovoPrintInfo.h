#pragma once
#include <windows.h>

// What the backstage print page chose when Print was pressed: the print
// dialog's range, collation and file flags, the pages and the copies. A
// view's print command may take them instead of asking while pending is
// set; the next print page clears it.
struct CDovoPrintInfo {
  DWORD m_dwFlags = 0;
  WORD m_nFromPage = 0;
  WORD m_nToPage = 0;
  WORD m_nCopies = 0;
  BOOL m_bPending = FALSE;
};

// The one record, for the whole program.
extern CDovoPrintInfo dovoPrintInfo;
