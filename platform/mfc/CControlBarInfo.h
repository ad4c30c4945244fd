#pragma once
#include "platform/mfc/CDWordArray.h"
#include "platform/mfc/CPoint.h"

class CControlBar;

// What a dock state remembers of one bar: which it is, whether it shows,
// which way it lies, where it floats or docks, and for a dock bar the bars
// docked in it, in order (0 between rows).
class CControlBarInfo {
 public:
  CControlBarInfo() = default;

  // Each bar has its own section, "<profile>-Bar<index>".
  BOOL SaveState(LPCTSTR lpszProfileName, int nIndex) const;
  BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);

  UINT m_nBarID = 0;
  BOOL m_bVisible = TRUE;
  BOOL m_bFloating = FALSE;
  BOOL m_bHorz = TRUE;
  BOOL m_bDockBar = FALSE;
  CPoint m_pointPos = CPoint(-1, -1);
  int m_nMRUWidth = 32767;
  CDWordArray m_arrBarID;
  CControlBar* m_pBar = nullptr;  // not owned: the bar the info was taken from or applies to
};
