#pragma once
#include <windows.h>

#include <functional>

class CDovoGridCtrl;
class MessageRow;

// Lays out and redraws a shown list that a load fills row by row. A layout
// numbers and places every row, so one after each row would make a load of
// n rows n passes over a growing list. The first row shows at once; later
// ones at most every quarter of a second, and less often while a layout
// takes long, so that the load keeps most of the thread; Flush shows the
// rest at the load's end or stop.
class ListLayoutThrottle {
 public:
  using Milliseconds = ULONGLONG(WINAPI*)();
  // Called after every layout, with the rows laid out (the caption's count).
  using AfterLayout = std::function<void()>;

  explicit ListLayoutThrottle(CDovoGridCtrl& list, AfterLayout afterLayout = nullptr,
                              Milliseconds clock = &::GetTickCount64);

  // Appends the row and lays the list out when one is due.
  void AddRow(const MessageRow& row);
  // Lays out the rows added since the last layout.
  void Flush();

 private:
  void LayOut();

  CDovoGridCtrl& m_list;
  AfterLayout m_afterLayout;
  Milliseconds m_clock;
  bool m_rowsWaiting = false;
  ULONGLONG m_nextLayout = 0;  // the first row shows at once
};
