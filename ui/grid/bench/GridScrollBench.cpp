// Fills a grid with a million rows (or the count given), lets its one posted
// layout pass run, pages down and up through it by the keyboard, sorts,
// re-sorts and groups it, paints it, and reports the time of each step, first
// for a plain grid, then for a report control; run by tools/bench-grid-scroll.
#include <afxwin.h>

#include <cstdio>
#include <cwchar>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

class Stopwatch {
 public:
  Stopwatch() {
    ::QueryPerformanceFrequency(&frequency_);
    ::QueryPerformanceCounter(&start_);
  }
  double Milliseconds() const {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) / static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_;
  LARGE_INTEGER start_;
};

// Serves the queue until it is empty; answers how many messages ran.
int Pump() {
  int count = 0;
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
    ++count;
  }
  return count;
}

void Report(const char* step, double milliseconds, int times = 1) {
  std::printf("%-34s %10.1f ms", step, milliseconds);
  if (times > 1) std::printf("  (%d times, %.3f ms each)", times, milliseconds / times);
  std::printf("\n");
}

void PressKeys(CDovoGridCtrl& grid, UINT key, int times, const char* step) {
  Stopwatch watch;
  for (int i = 0; i < times; ++i) {
    grid.SendMessage(WM_KEYDOWN, key, 0);
    Pump();
  }
  Report(step, watch.Milliseconds(), times);
  std::printf("%-34s row %d\n", "  current row", grid.GetCurSelItemID().m_nRow);
}

// The program selects rows one after another, as an owner does.
void SelectRowsNearTheEnd(CDovoGridCtrl& grid, int rows, int times, const char* step) {
  Stopwatch watch;
  for (int i = 0; i < times; ++i) {
    grid.SetCurSel(CDovoGridItemID(rows - 1 - i, 0), SelectionClear | SelectionItem);
    Pump();
  }
  Report(step, watch.Milliseconds(), times);
}

// Each step rebuilds the display list of every row and lays it out.
void SortAndGroup(CDovoGridCtrl& grid) {
  Stopwatch sort;
  grid.Sort(1);
  Report("sort by a column", sort.Milliseconds());
  Stopwatch resort;
  grid.Sort(1, FALSE);
  Report("re-sort descending", resort.Milliseconds());
  Stopwatch group;
  grid.InsertGroupColumn(0, 2);
  Report("group by a column", group.Milliseconds());
  std::printf("%-34s %d\n", "  rows shown with group rows", grid.GetDisplayedRowCount());
  Stopwatch ungroup;
  grid.RemoveGroupColumn(2);
  Report("ungroup", ungroup.Milliseconds());
}

// Every step on one grid; FALSE when its window cannot be made.
bool RunSteps(const char* title, CDovoGridCtrl& grid, HWND host, int rows) {
  const int pages = 100;
  std::printf("%s\n", title);
  if (!grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), CWnd::FromHandle(host), 1)) return false;
  for (int column = 0; column < 4; ++column) grid.InsertColumn(column, L"column", 150);
  Pump();

  Stopwatch fill;
  for (int i = 0; i < rows; ++i) {
    CDovoGridRow* row = grid.CreateRow(4);
    row->GetItem(0)->SetValue(COleVariant(static_cast<long>(i), VT_I4), FALSE);
    // A thousand sizes, each shared by many rows, and a hundred senders.
    row->GetItem(1)->SetValue(COleVariant(static_cast<long>((i * 7919) % 1000), VT_I4), FALSE);
    CString sender;
    sender.Format(L"sender %02d", (i * 31) % 100);
    row->GetItem(2)->SetValue(COleVariant(sender), FALSE);
    grid.AddRow(row);
  }
  Report("fill rows", fill.Milliseconds(), rows);

  Stopwatch layout;
  const int messages = Pump();
  Report("posted layout and first paint", layout.Milliseconds());
  std::printf("%-34s %d\n", "  messages served", messages);

  grid.SetFocus();
  grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
  Pump();
  PressKeys(grid, VK_NEXT, pages, "Page Down from the top");
  PressKeys(grid, VK_END, 1, "End");
  PressKeys(grid, VK_PRIOR, pages, "Page Up from the end");
  SelectRowsNearTheEnd(grid, rows, pages, "select rows near the end");
  // A row put in front without a layout pass leaves every id stale: lookups
  // by id walk the row list until the next pass numbers the rows again.
  grid.InsertRowBefore(0, grid.CreateRow(4), FALSE);
  SelectRowsNearTheEnd(grid, rows, pages, "the same, list walked");

  SortAndGroup(grid);

  Stopwatch paint;
  for (int i = 0; i < 10; ++i) grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Report("paint", paint.Milliseconds(), 10);

  Stopwatch destroy;
  grid.DestroyWindow();
  Report("destroy", destroy.Milliseconds());
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int rows = argc > 1 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 1000000;
  HWND host = ::CreateWindowExW(0, L"STATIC", L"grid bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820, 640, nullptr,
                                nullptr, nullptr, nullptr);
  bool ran = host != nullptr;
  if (ran) {
    CDovoGridCtrl grid;
    ran = RunSteps("plain grid", grid, host, rows);
  }
  // The message list's grid: report rows, whole-row selection, group rows.
  if (ran) {
    CDovoReportCtrl report;
    ran = RunSteps("report control", report, host, rows);
  }
  if (host != nullptr) ::DestroyWindow(host);
  if (!ran) {
    std::fprintf(stderr, "grid_scroll_bench: no window\n");
    return 1;
  }
  return 0;
}
