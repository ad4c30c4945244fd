#pragma once
#include <windows.h>

#include "ui/grid/CDovoGridRange.h"

// A block of rows that must be found again after rows were inserted or
// removed above it: the shift says how far it has moved since it was marked.
class CMarkedGridRange {
 public:
  CMarkedGridRange() = default;
  // byTop: removals are measured against the top row, else the bottom one.
  CMarkedGridRange(const CDovoGridRange& range, int shift, BOOL byTop)
      : m_range(range), m_nShift(shift), m_bByTop(byTop) {}
  // The rows that an insertion of count rows at row made.
  static CMarkedGridRange Inserted(int row, int count) {
    return CMarkedGridRange(CDovoGridRange(0, row, 0, row + count - 1), 0, TRUE);
  }

  void OnRowsInserted(int row, int count);
  void OnRowsRemoved(int row, int count);

  BOOL IsValid() const { return m_range.IsValid(); }
  int GetTop() const { return m_range.m_nTop + m_nShift; }
  int GetBottom() const { return m_range.m_nBottom + m_nShift; }
  const CDovoGridRange& GetRange() const { return m_range; }
  int GetShift() const { return m_nShift; }

 private:
  CDovoGridRange m_range;
  int m_nShift = 0;
  BOOL m_bByTop = TRUE;
};
