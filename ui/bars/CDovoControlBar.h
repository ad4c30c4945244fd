#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

// The base of the library's control bars that have a window of their own.
class CDovoControlBar : public CDovoBaseControlBar {
 public:
  virtual void GetMinSize(CSize& size) const { size = m_minSize; }

  // TRUE while the bar itself is dragged with the mouse; derived bars
  // override the setter to react to the start and end of a drag.
  virtual BOOL GetDragMode() const { return m_bDragMode; }
  virtual void SetDragMode(BOOL bDragMode) { m_bDragMode = bDragMode; }

  // Process-wide: bars keep to their minimum sizes, a tabbed pane to that of
  // its active tab, and a change of tab lays the frame out again.
  static inline BOOL m_handleMinSize = TRUE;

  // The smallest size the bar may be given.
  CSize m_minSize{1, 1};

  // The bar's last length while it floated or stood alone.
  int m_nMRUWidth = 32767;

 private:
  BOOL m_bDragMode = FALSE;
};
