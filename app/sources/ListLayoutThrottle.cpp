/*
 * Adds rows to a grid at once but spaces out the costly layouts. AddRow lays out only when the
 * clock has reached the time LayOut set last, and Flush lays out whatever still waits.
 */
#include "app/sources/ListLayoutThrottle.h"

#include <algorithm>

#include "app/sources/MessageRow.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

const ULONGLONG kLayoutInterval = 250;
// A layout may take at most this share of the time between two.
const ULONGLONG kLayoutCostFactor = 4;

}  // namespace

ListLayoutThrottle::ListLayoutThrottle(CDovoGridCtrl& list, AfterLayout afterLayout, Milliseconds clock)
    : m_list(list), m_afterLayout(std::move(afterLayout)), m_clock(clock) {}

void ListLayoutThrottle::AddRow(const MessageRow& row) {
  row.AddTo(m_list);
  m_rowsWaiting = true;
  if (m_clock() >= m_nextLayout) LayOut();
}

void ListLayoutThrottle::Flush() {
  if (m_rowsWaiting) LayOut();
}

void ListLayoutThrottle::LayOut() {
  const ULONGLONG start = m_clock();
  m_list.AdjustLayout();
  const ULONGLONG end = m_clock();
  // Counted from the layout's end: one of 20 ms is followed by a wait of 250 ms, one of 100 ms by
  // 400 ms.
  m_nextLayout = end + std::max(kLayoutInterval, kLayoutCostFactor * (end - start));
  m_rowsWaiting = false;
  if (m_afterLayout) m_afterLayout();
}
