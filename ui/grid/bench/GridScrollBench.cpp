// Fills a plain grid, or a report control when asked, with rows (a count
// given), lets its one posted layout pass run, pages, scrolls and steps
// through it by the keyboard, the scroll bar and the wheel, sorts, groups
// and ungroups it, lists a column's values as the filter menu does, paints
// and destroys it, and prints each step's time (the median step where it
// is repeated) as a line of the step's name, a tab and the milliseconds.
// tools/bench-grid-scroll runs it once per count and kind, each in a
// process of its own, and sets the counts side by side. The memory a
// listed row holds, of the heap and of the slabs its cells are cut from, and
// what the system counts it for (committed memory and the working set), is
// printed with the times, in bytes: the report control's rows carry ten
// cells, the plain grid's three values and seven cells as a message list
// fills them. Asked for packed rows, the report control's rows get the
// same cells as texts in one go, as the message list hands them over, and
// make their items only as they are shown.
#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "testing/win32/Stopwatch.h"
#include "testing/win32/win32/HeapBytesInUse.h"
#include "testing/win32/win32/ProcessMemory.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/GridCellValue.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/GridSlabSource.h"

namespace {

const int kRepeats = 100;

using wintest::Stopwatch;

// Serves the queue until it is empty.
void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// The heap's bytes in use and those of the slabs the grid's cells are cut
// from, which the heap does not hold.
unsigned long long MemoryInUse() { return wintest::heapBytesInUse() + GridSlabSource::BytesTaken(); }

// The time of each step of one run, per step where a step is repeated.
struct Timing {
  std::string step;
  double milliseconds;
};

class Run {
 public:
  Run(CDovoGridCtrl& grid, int rows, bool messageRows, bool packed)
      : grid_(grid), rows_(rows), columns_(messageRows ? 10 : 4), messageRows_(messageRows), packed_(packed) {}

  // Every step; FALSE when the grid's window cannot be made.
  bool Steps(HWND host);
  const std::vector<Timing>& Timings() const { return timings_; }

 private:
  // The median of the repeats: on a shared machine a few steps take far
  // longer than the rest, for reasons of their own.
  template <typename Step>
  void Time(const char* name, int times, Step step) {
    std::vector<double> each;
    for (int i = 0; i < times; ++i) {
      Stopwatch watch;
      step(i);
      Pump();
      each.push_back(watch.Milliseconds());
    }
    std::nth_element(each.begin(), each.begin() + times / 2, each.end());
    timings_.push_back({name, each[times / 2]});
  }
  void Fill();
  void FillMessageRow(CDovoGridRow& row, int i);
  void AddPackedRow(int i);
  void Keys(const char* name, UINT key) {
    Time(name, kRepeats, [this, key](int) { grid_.SendMessage(WM_KEYDOWN, key, 0); });
  }
  void Scroll(const char* name, UINT code) {
    Time(name, kRepeats, [this, code](int) { grid_.SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0); });
  }
  void Wheel(const char* name, short delta) {
    CPoint at(100, 200);
    grid_.ClientToScreen(&at);
    Time(name, kRepeats, [this, at, delta](int) {
      grid_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(at.x, at.y));
    });
  }
  // Selection moves to the given row, then by the keys down and up.
  void ArrowsAndPages(const char* list, int startRow);
  void SelectRowsNearTheEnd(const char* name) {
    Time(name, kRepeats,
         [this](int i) { grid_.SetCurSel(CDovoGridItemID(rows_ - 1 - i, 0), SelectionClear | SelectionItem); });
  }

  CDovoGridCtrl& grid_;
  const int rows_;
  const int columns_;
  const bool messageRows_;
  const bool packed_;
  std::vector<Timing> timings_;
};

// An image and texts of the lengths a mailbox's list shows: a sender with
// an address, a subject, a locator, a date, a reader and a folder.
void Run::FillMessageRow(CDovoGridRow& row, int i) {
  row.GetItem(3)->SetImage(i % 7 == 0 ? 1 : 0, FALSE);
  CString text;
  text.Format(L"Sender %d <sender%d@example.com>", i % 977, i % 977);
  row.GetItem(4)->SetValue(COleVariant(text), FALSE);
  text.Format(L"message %d", i);
  row.GetItem(5)->SetValue(COleVariant(text), FALSE);
  text.Format(L"D:\\Mail\\Inbox:%d-%d", i * 10000, i * 10000 + 10000);
  row.GetItem(6)->SetValue(COleVariant(text), FALSE);
  row.GetItem(7)->SetValue(COleVariant(L"2014-12-30 08:00"), FALSE);
  row.GetItem(8)->SetValue(COleVariant(L"reader@example.org"), FALSE);
  row.GetItem(9)->SetValue(COleVariant(L"D:\\Mail"), FALSE);
}

// The same cells as texts, the numbers written to sort as they do.
void Run::AddPackedRow(int i) {
  CString texts[10];
  texts[0].Format(L"%07d", i);
  texts[1].Format(L"%03d", (i * 7919) % 1000);
  texts[2].Format(L"sender %02d", (i * 31) % 100);
  texts[4].Format(L"Sender %d <sender%d@example.com>", i % 977, i % 977);
  texts[5].Format(L"message %d", i);
  texts[6].Format(L"D:\\Mail\\Inbox:%d-%d", i * 10000, i * 10000 + 10000);
  texts[7] = L"2014-12-30 08:00";
  texts[8] = L"reader@example.org";
  texts[9] = L"D:\\Mail";
  GridCellValue cells[10];
  for (int c = 0; c < 10; ++c) {
    cells[c] = {c != 3, std::wstring_view(texts[c].GetString(), static_cast<size_t>(texts[c].GetLength())), -1};
  }
  cells[3].image = i % 7 == 0 ? 1 : 0;
  CDovoGridRow* row = grid_.CreateEmptyRow();
  row->SetCells(cells, 10);
  grid_.AddRow(row);
}

void Run::Fill() {
  for (int i = 0; i < rows_; ++i) {
    if (packed_) {
      AddPackedRow(i);
      continue;
    }
    CDovoGridRow* row = grid_.CreateRow(columns_);
    row->GetItem(0)->SetValue(COleVariant(static_cast<long>(i), VT_I4), FALSE);
    // A thousand sizes, each shared by many rows, and a hundred senders.
    row->GetItem(1)->SetValue(COleVariant(static_cast<long>((i * 7919) % 1000), VT_I4), FALSE);
    CString sender;
    sender.Format(L"sender %02d", (i * 31) % 100);
    row->GetItem(2)->SetValue(COleVariant(sender), FALSE);
    if (messageRows_) FillMessageRow(*row, i);
    grid_.AddRow(row);
  }
}

void Run::ArrowsAndPages(const char* list, int startRow) {
  grid_.SetCurSel(CDovoGridItemID(startRow, 0), SelectionClear | SelectionItem);
  grid_.EnsureVisible(grid_.GetRow(startRow));
  Pump();
  const std::string prefix = std::string(list) + ": ";
  Keys((prefix + "Down").c_str(), VK_DOWN);
  Keys((prefix + "Up").c_str(), VK_UP);
  Keys((prefix + "Page Down").c_str(), VK_NEXT);
  Keys((prefix + "Page Up").c_str(), VK_PRIOR);
}

bool Run::Steps(HWND host) {
  if (!grid_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), CWnd::FromHandle(host), 1)) return false;
  for (int column = 0; column < columns_; ++column) grid_.InsertColumn(column, L"column", 150);
  Pump();
  const unsigned long long heapBefore = MemoryInUse();
  const wintest::ProcessMemory systemBefore = wintest::processMemory();
  Time("fill (per row)", 1, [this](int) { Fill(); });
  timings_.back().milliseconds /= rows_;
  const unsigned long long heapAfter = MemoryInUse();
  const wintest::ProcessMemory systemAfter = wintest::processMemory();
  timings_.push_back({"heap a row holds (bytes, not ms)", static_cast<double>(heapAfter - heapBefore) / rows_});
  timings_.push_back({"committed a row holds (bytes, not ms)",
                      (static_cast<double>(systemAfter.committed) - systemBefore.committed) / rows_});
  timings_.push_back({"working set a row holds (bytes, not ms)",
                      (static_cast<double>(systemAfter.workingSet) - systemBefore.workingSet) / rows_});
  Time("posted layout and first paint", 1, [](int) {});

  grid_.SetFocus();
  grid_.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
  Pump();
  Keys("Page Down from the top", VK_NEXT);
  Keys("End", VK_END);
  Keys("Page Up from the end", VK_PRIOR);
  Scroll("line up (scroll bar)", SB_LINEUP);
  Scroll("line down (scroll bar)", SB_LINEDOWN);
  Wheel("wheel notch up", 120);
  Wheel("wheel notch down", -120);
  ArrowsAndPages("unsorted", rows_ / 2);
  SelectRowsNearTheEnd("select rows near the end");

  Time("sort by a column", 1, [this](int) { grid_.Sort(1); });
  ArrowsAndPages("sorted", rows_ / 2);
  SelectRowsNearTheEnd("sorted: select rows near the end");
  Time("filter menu values, sorted column", 1, [this](int) {
    CStringList values;
    grid_.GetColumnValues(1, values, TRUE, FALSE);
  });
  Time("re-sort descending", 1, [this](int) { grid_.Sort(1, FALSE); });
  Time("group by a column", 1, [this](int) { grid_.InsertGroupColumn(0, 2); });
  ArrowsAndPages("grouped", grid_.GetDisplayedRowCount() / 2);
  Scroll("grouped: line down (scroll bar)", SB_LINEDOWN);
  Wheel("grouped: wheel notch down", -120);
  Time("ungroup", 1, [this](int) { grid_.RemoveGroupColumn(2); });
  Time("paint", 10, [this](int) { grid_.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
  // A row put in front without a layout pass leaves every id stale until
  // the next pass numbers the rows again.
  grid_.InsertRowBefore(0, grid_.CreateRow(4), FALSE);
  SelectRowsNearTheEnd("select near the end, ids stale");
  Time("destroy", 1, [this](int) { grid_.DestroyWindow(); });
  return true;
}

}  // namespace

// Arguments: the row count, and "report" for the report control, "packed"
// for the report control with packed rows.
int wmain(int argc, wchar_t** argv) {
  const int rows = argc > 1 ? static_cast<int>(std::wcstol(argv[1], nullptr, 10)) : 0;
  const bool packed = argc > 2 && std::wcscmp(argv[2], L"packed") == 0;
  const bool report = packed || (argc > 2 && std::wcscmp(argv[2], L"report") == 0);
  HWND host = ::CreateWindowExW(0, L"STATIC", L"grid bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820, 640, nullptr,
                                nullptr, nullptr, nullptr);
  bool ran = host != nullptr && rows > 0;
  if (ran) {
    // The message list's grid: report rows, whole-row selection, group rows.
    CDovoGridCtrl plain;
    CDovoReportCtrl reportControl;
    Run run(report ? reportControl : plain, rows, report, packed);
    ran = run.Steps(host);
    for (const Timing& timing : run.Timings()) std::printf("%s\t%.3f\n", timing.step.c_str(), timing.milliseconds);
    std::fflush(stdout);
  }
  if (host != nullptr) ::DestroyWindow(host);
  if (!ran) {
    std::fprintf(stderr, "grid_scroll_bench: no window, or no rows\n");
    return 1;
  }
  return 0;
}
