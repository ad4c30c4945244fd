// Loads one mbox file into a message list the way the program does (every
// message copied out and read through the CDO stand-in) and reports the
// time beside a plain read of the file, and the memory the rows take, by
// a heap walk and as the system counts it (committed, working set); run
// by tools/bench-list-load. With --gate every message also looks at a
// pause gate as the program's frame does.
#include <afx.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "app/sources/BatchedLoadOutput.h"
#include "app/sources/CFile64.h"
#include "app/sources/MailListLoader.h"
#include "platform/cdo/tests/TestComServer.h"
#include "testing/win32/win32/HeapBytesInUse.h"
#include "testing/win32/win32/ProcessMemory.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/CDovoReportRow.h"

namespace {

double Seconds(const LARGE_INTEGER& start) {
  LARGE_INTEGER frequency, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// When each of the last messages of the load ended, in a ring made before
// the load so that the heap per row does not count it: the rate at the
// start and at the end of the load show whether a message costs more as the
// load goes on.
class MessageClock {
 public:
  static constexpr long kWindow = 1000;

  MessageClock() : m_ends(kWindow) {}
  void Start() { ::QueryPerformanceCounter(&m_start); }
  void OnMessage() {
    m_ends[m_count % kWindow] = Seconds(m_start);
    ++m_count;
    if (m_count == kWindow) m_firstRate = LastRate();
  }
  long Count() const { return m_count; }
  // Messages a second over the first and over the last window of messages
  // (the whole load when it is shorter).
  double FirstRate() const { return m_count >= kWindow ? m_firstRate : LastRate(); }
  double LastRate() const {
    if (m_count == 0) return 0;
    const double end = m_ends[(m_count - 1) % kWindow];
    if (m_count <= kWindow) return m_count / end;
    return (kWindow - 1) / (end - m_ends[m_count % kWindow]);
  }

 private:
  LARGE_INTEGER m_start = {};
  std::vector<double> m_ends;
  long m_count = 0;
  double m_firstRate = 0;
};

// The rows reach the list in batches, as in the program, but on the load's
// own thread. The gate, when there is one, is looked at as the frame's is.
class ListOutput : public BatchedLoadOutput {
 public:
  ListOutput(CDovoReportCtrl& list, MessageClock& clock, HANDLE gate) : m_list(list), m_clock(clock), m_gate(gate) {}
  bool IsStopped() const override { return false; }
  void AddTemporaryFile(const CString&) override {}

 private:
  void HandOver(const std::vector<MessageRow>& rows) override {
    for (const MessageRow& row : rows) row.AddTo(m_list);
  }
  // Asked once at the end of every message.
  bool IsPaused() const override {
    m_clock.OnMessage();
    return m_gate != nullptr && ::WaitForSingleObject(m_gate, 0) == WAIT_TIMEOUT;
  }
  bool PassGate() override {
    ::WaitForSingleObject(m_gate, INFINITE);
    return true;
  }
  void SendEmptyPage() override {}

  CDovoReportCtrl& m_list;
  MessageClock& m_clock;
  HANDLE m_gate;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: list_load_bench MAILBOX CDO_SERVER_FOLDER [CLIENT] [--gate]\n");
    return 2;
  }
  const TestComServer cdo(argv[2], L"CdoServer.dll");
  if (!cdo.loaded() || FAILED(cdo.registerClasses())) {
    std::fprintf(stderr, "cannot register the CDO stand-in\n");
    return 1;
  }
  CFile64 mailbox;
  if (!mailbox.OpenForReading(argv[1])) {
    std::fprintf(stderr, "cannot open the mailbox\n");
    return 1;
  }
  LARGE_INTEGER start;
  ::QueryPerformanceCounter(&start);
  static BYTE block[65536];
  unsigned long long bytes = 0;
  for (DWORD read; (read = mailbox.Read(block, sizeof(block))) > 0;) bytes += read;
  const double readSeconds = Seconds(start);
  mailbox.Close();

  CDovoReportCtrl list;
  for (int i = 0; i < kMessageRowColumns; ++i) list.InsertColumn(i, L"column", 100);
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  MailListLoadInputs inputs;
  inputs.files = {argv[1]};
  inputs.clientKey = argc > 3 ? argv[3] : L"Thunderbird";
  const bool gated = argc > 4 && std::wcscmp(argv[4], L"--gate") == 0;
  // Open, and never closed: the load is never paused.
  HANDLE gate = gated ? ::CreateEventW(nullptr, TRUE, TRUE, nullptr) : nullptr;
  inputs.tempFolder = temp;
  MessageLocatorList locators;
  MessageClock clock;
  ListOutput output(list, clock, gate);
  const unsigned long long before = wintest::heapBytesInUse();
  const wintest::ProcessMemory systemBefore = wintest::processMemory();
  ::QueryPerformanceCounter(&start);
  clock.Start();
  const LoadResult result = MailListLoader(inputs, locators, output).Run();
  output.FlushRows();
  const double loadSeconds = Seconds(start);
  const unsigned long long after = wintest::heapBytesInUse();
  const wintest::ProcessMemory systemAfter = wintest::processMemory();
  cdo.unregisterClasses();
  if (gate != nullptr) ::CloseHandle(gate);

  const int rows = list.GetRowCount();
  CString lastSubject;
  if (rows > 0) lastSubject = list.GetRow(rows - 1)->GetItem(kSubjectColumn)->GetLabel();
  std::printf("plain read: %.0f MB in %.2f s, %.0f MB/s\n", bytes / 1e6, readSeconds, bytes / 1e6 / readSeconds);
  std::printf("list load: %d rows, %lld locators, %.2f s, %.0f rows/s, %.1f times the plain read%s\n", rows,
              static_cast<long long>(locators.GetCount()), loadSeconds, rows / loadSeconds, loadSeconds / readSeconds,
              result == LoadResult::Finished ? "" : " (incomplete)");
  if (gated) std::printf("every message passed the pause gate\n");
  std::printf("messages a second: %.0f over the first %ld, %.0f over the last %ld\n", clock.FirstRate(),
              std::min(clock.Count(), MessageClock::kWindow), clock.LastRate(),
              std::min(clock.Count(), MessageClock::kWindow));
  const double perRow = rows > 0 ? 1.0 / rows : 0.0;
  std::printf("memory (heap walk): %.1f MB for the rows, %.0f bytes a row\n", (after - before) / 1e6,
              static_cast<double>(after - before) * perRow);
  std::printf(
      "memory (system): committed %.1f MB more, %.0f bytes a row; working set %.1f MB more, %.0f bytes a row; "
      "peak working set %.1f MB, %.0f bytes a row over the start\n",
      (static_cast<double>(systemAfter.committed) - systemBefore.committed) / 1e6,
      (static_cast<double>(systemAfter.committed) - systemBefore.committed) * perRow,
      (static_cast<double>(systemAfter.workingSet) - systemBefore.workingSet) / 1e6,
      (static_cast<double>(systemAfter.workingSet) - systemBefore.workingSet) * perRow,
      systemAfter.peakWorkingSet / 1e6,
      (static_cast<double>(systemAfter.peakWorkingSet) - systemBefore.workingSet) * perRow);
  std::printf("last row: %ls\n", lastSubject.GetString());
  return result == LoadResult::Finished ? 0 : 1;
}
