// Fills a shown message list with generated rows the way a list load does:
// a worker hands the rows over in batches to the user-interface thread
// through its calls window and waits, the rows join the list there, and the
// list is laid out as they come and once at the end. Reports the time and
// the process memory for each row count asked for; run by
// tools/bench-list-fill. Not part of the tests.
#include <afxwin.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <thread>
#include <vector>

#include "app/shell/CDovoReportCtrlEx.h"
#include "app/shell/UiThreadCalls.h"
#include "app/sources/BatchedLoadOutput.h"
#include "app/sources/ListLayoutThrottle.h"
#include "app/sources/MessageLocator.h"
#include "app/sources/MessageRow.h"
#include "testing/win32/win32/HeapBytesInUse.h"
#include "testing/win32/win32/ProcessMemory.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

double Seconds(const LARGE_INTEGER& start) {
  LARGE_INTEGER frequency, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  // The tick difference becomes a double before the division, so fractions of a second survive.
  return static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// Builds a row from its number alone, so runs of the same count list the same rows. Senders repeat
// after 977 rows, and dates move on by 1/1440 a row: row 1440 is dated 42001.0.
MessageRow GeneratedRow(int number) {
  ParsedMessageHeader header;
  header.from.Format(L"\"Sender %d\" <sender%d@example.com>", number % 977, number % 977);
  header.to = L"reader@example.org";
  header.subject.Format(L"message %d", number);
  header.date = 42000.0 + number / 1440.0;
  // Gives the row a span of 10000 that starts where the one before ended: row 1 covers 0 to 10000,
  // row 2 covers 10000 to 20000. The cast comes before the multiplication, since from row 214750
  // on the product no longer fits 32 bits.
  const LONGLONG start = static_cast<LONGLONG>(number - 1) * 10000;
  return MessageRow::ForMailboxMessage(header, number % 7 == 0, L"C:\\temp\\TavrelTextFile.eml",
                                       MessageLocator(L"D:\\Mail\\Inbox", start, start + 10000));
}

struct FillResult {
  int rows = 0;
  double seconds = 0;
  int layouts = 0;
  int handovers = 0;
  bool lastRowPlaced = false;
  long long rowBytes = 0;  // the heap the listed rows hold
  // What the system counts the listed rows for.
  long long committedBytes = 0;
  long long workingSetBytes = 0;
  unsigned long long peakWorkingSet = 0;
};

// The frame's side of a load, without its pause gate and stop flag.
class BenchOutput : public BatchedLoadOutput {
 public:
  BenchOutput(const UiThreadCalls& calls, ListLayoutThrottle& rows, int& handovers)
      : m_calls(calls), m_rows(rows), m_handovers(handovers) {}

  bool IsStopped() const override { return false; }
  void AddTemporaryFile(const CString&) override {}

 private:
  // Counts one batch and passes it to the user-interface thread. The lambda refers to the caller's
  // vector, so this relies on Run waiting until the rows were added.
  void HandOver(const std::vector<MessageRow>& rows) override {
    ++m_handovers;
    m_calls.Run([&] {
      for (const MessageRow& row : rows) m_rows.AddRow(row);
    });
  }
  bool IsPaused() const override { return false; }
  bool PassGate() override { return true; }
  void SendEmptyPage() override {}

  const UiThreadCalls& m_calls;
  ListLayoutThrottle& m_rows;
  int& m_handovers;
};

// Lets the user-interface thread handle what the worker sends it until the
// worker is done.
void PumpUntil(const std::atomic<bool>& done) {
  MSG message;
  // Setting the flag posts no message, so a wait lasts at most 50 ms before it is read again. That
  // last wait is part of the measured time.
  while (!done) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    // PeekMessage also delivers messages sent from other threads, which is how the worker's calls
    // get handled here.
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
  }
}

// Runs one fill from an empty list to the measured result. The calling thread makes the windows
// and pumps their messages while the worker generates the rows.
FillResult FillList(int count, double limitSeconds) {
  wintest::TestWindow host(SIZE{1000, 700});
  CDovoReportCtrlEx list;
  list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), CWnd::FromHandle(host.handle()), 400);
  const wchar_t* const captions[kMessageRowColumns] = {L"Importance", L"Icon",    L"Attachment", L"From", L"Subject",
                                                       L"Message Id", L"Locator", L"Date/Time",  L"To",   L"Folder"};
  const int widths[kMessageRowColumns] = {20, 20, 20, 150, 200, 0, 0, 200, 100, 200};
  for (int i = 0; i < kMessageRowColumns; ++i) list.InsertColumn(i, captions[i], widths[i]);
  list.AdjustLayout();
  UiThreadCalls calls;
  calls.Create();
  int layouts = 0;
  ListLayoutThrottle rows(list, [&layouts] { ++layouts; });
  FillResult result;
  BenchOutput output(calls, rows, result.handovers);
  // Both baselines are taken once the list, its columns and the calls window exist, so that their
  // memory is not counted for the rows.
  const unsigned long long before = wintest::heapBytesInUse();
  const wintest::ProcessMemory systemBefore = wintest::processMemory();

  std::atomic<bool> done{false};
  LARGE_INTEGER start;
  ::QueryPerformanceCounter(&start);
  std::thread worker([&] {
    // The limit is checked before a row is made, so a fill that runs out of time ends with fewer
    // rows, not with an error.
    for (int number = 1; number <= count && Seconds(start) < limitSeconds; ++number) {
      output.AddRow(GeneratedRow(number));
    }
    // The last, partly filled batch must be handed over before the final layout, or its rows would
    // be missing from it.
    output.FlushRows();
    calls.Run([&] { rows.Flush(); });
    // Set last: the other thread stops pumping once it reads this, and a later call would find
    // nobody to answer it.
    done = true;
  });
  PumpUntil(done);
  // After the join the plain counters can be read without a lock.
  worker.join();
  result.seconds = Seconds(start);
  result.rows = list.GetRowCount();
  result.layouts = layouts;
  // Taken while the list still holds its rows. The unsigned difference is cast to signed, so
  // memory that shrank shows as a negative number instead of a huge one.
  result.rowBytes = static_cast<long long>(wintest::heapBytesInUse() - before);
  const wintest::ProcessMemory systemAfter = wintest::processMemory();
  result.committedBytes = static_cast<long long>(systemAfter.committed - systemBefore.committed);
  result.workingSetBytes = static_cast<long long>(systemAfter.workingSet - systemBefore.workingSet);
  // The peak belongs to the whole process so far: a small count run after a large one still shows
  // the peak of the large one.
  result.peakWorkingSet = systemAfter.peakWorkingSet;
  CDovoGridRow* last = result.rows > 0 ? list.GetRow(result.rows - 1) : nullptr;
  result.lastRowPlaced = last != nullptr && !last->GetRect().IsRectEmpty();
  list.DestroyWindow();
  return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: list_fill_bench ROWS [ROWS...] [--limit SECONDS]\n");
    return 2;
  }
  double limit = 1e9;
  // Looks for the limit before any fill, so it holds for the counts in front of it too. The loop
  // ends one short because a value must follow the option.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::wcscmp(argv[i], L"--limit") == 0) limit = _wtof(argv[i + 1]);
  }
  for (int i = 1; i < argc; ++i) {
    if (std::wcscmp(argv[i], L"--limit") == 0) {
      // Steps over the seconds, which would otherwise be taken for a row count.
      ++i;
      continue;
    }
    const int count = _wtoi(argv[i]);
    const FillResult result = FillList(count, limit);
    // Keeps the averages from dividing by zero when no row was listed.
    const int perRow = result.rows > 0 ? result.rows : 1;
    std::printf(
        "%d rows asked: %d listed in %.2f s, %.1f us a row, %d handovers, %d layouts, last row %s%s; "
        "rows hold %.1f MB, %lld bytes a row (heap walk); committed %.1f MB more, %lld bytes a row, "
        "working set %.1f MB more, %lld bytes a row (system); process peak working set %.1f MB\n",
        count, result.rows, result.seconds, result.seconds * 1e6 / perRow, result.handovers, result.layouts,
        result.lastRowPlaced ? "laid out" : "not laid out", result.rows < count ? " (stopped at the limit)" : "",
        result.rowBytes / 1e6, result.rowBytes / perRow, result.committedBytes / 1e6, result.committedBytes / perRow,
        result.workingSetBytes / 1e6, result.workingSetBytes / perRow, result.peakWorkingSet / 1e6);
    // Shows the result at once, also through a pipe, while the next count is still filling.
    std::fflush(stdout);
  }
  return 0;
}
