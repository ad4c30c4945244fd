// Splits one mbox file and reports the messages found and the speed; run by
// tools/bench-mbox-split beside grep and Python's mailbox module.
#include <afx.h>

#include <cstdio>

#include "app/sources/MboxSplitter.h"

namespace {

class CountingSink : public MessageSink {
 public:
  bool OnMessageBytes(const BYTE*, size_t count) override {
    bytes += count;
    return true;
  }
  bool OnMessageEnd(LONGLONG, LONGLONG) override {
    ++messages;
    return true;
  }

  unsigned long long bytes = 0;
  unsigned long long messages = 0;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mbox_split_bench MAILBOX [CLIENT]\n");
    return 2;
  }
  const CString clientKey = argc > 2 ? argv[2] : L"Thunderbird";
  CFile64 mailbox;
  if (!mailbox.OpenForReading(argv[1])) {
    std::fprintf(stderr, "cannot open the mailbox\n");
    return 1;
  }
  LARGE_INTEGER frequency, start, stop;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  CountingSink sink;
  const SplitResult result = MboxSplitter(clientKey, false).Split(mailbox, sink);
  ::QueryPerformanceCounter(&stop);
  const double seconds = static_cast<double>(stop.QuadPart - start.QuadPart) / frequency.QuadPart;
  std::printf("splitter: %llu messages, %.0f MB in %.2f s, %.0f MB/s%s\n", sink.messages, sink.bytes / 1e6, seconds,
              sink.bytes / 1e6 / seconds, result == SplitResult::Finished ? "" : " (incomplete)");
  return result == SplitResult::Finished ? 0 : 1;
}
