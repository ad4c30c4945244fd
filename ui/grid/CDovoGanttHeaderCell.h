#pragma once
#include <afxwin.h>

#include "ui/grid/CDovoGanttHeaderRow.h"

// One cell of a Gantt chart's header, as the chart hands it to the look.
class CDovoGanttHeaderCell {
 public:
  CRect m_rectCell;
  // The row the cell belongs to; may be NULL.
  const CDovoGanttHeaderRow* m_pHeaderRow = nullptr;
  // What of the cell may be painted.
  CRect m_rectClip;
  // DrawText flags of the cell's label.
  UINT m_nTextFormat = DT_CENTER | DT_SINGLELINE;
};
