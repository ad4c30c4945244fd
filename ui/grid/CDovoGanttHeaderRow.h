#pragma once
#include <afxwin.h>

// A row of a Gantt chart's header, as far as the look draws its cells.
class CDovoGanttHeaderRow {
 public:
  // The look draws each cell's border line along its bottom instead of its top.
  BOOL m_bLineAtBottom = FALSE;
};
