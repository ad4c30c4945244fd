// Splits one mbox file and reports the messages found and the speed, beside
// a plain scan of the same file for "\nFrom " read in blocks of the
// splitter's size (the floor the splitter is held to); run by
// tools/bench-mbox-split beside grep and Python's mailbox module.
#include <afx.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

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

// The C library here has no memmem: the plain form, the needle's first byte
// found with memchr and the rest compared.
const BYTE* FindBytes(const BYTE* from, const BYTE* end, const char* needle, size_t length) {
  while (static_cast<size_t>(end - from) >= length) {
    const void* first = std::memchr(from, needle[0], static_cast<size_t>(end - from) - (length - 1));
    if (first == nullptr) return nullptr;
    const BYTE* at = static_cast<const BYTE*>(first);
    if (std::memcmp(at + 1, needle + 1, length - 1) == 0) return at;
    from = at + 1;
  }
  return nullptr;
}

// Counts the "\nFrom " in the file, one that straddles two blocks included.
unsigned long long CountFromLines(CFile64& mailbox, unsigned long long& bytes) {
  static const char kNeedle[] = "\nFrom ";
  const size_t length = sizeof(kNeedle) - 1;
  std::vector<BYTE> block(MboxSplitter::kDefaultBlockSize + length);
  size_t carried = 0;
  unsigned long long found = 0;
  mailbox.Seek(0, FILE_BEGIN);
  for (;;) {
    const DWORD read = mailbox.Read(block.data() + carried, MboxSplitter::kDefaultBlockSize);
    if (read == 0) break;
    bytes += read;
    const BYTE* const end = block.data() + carried + read;
    for (const BYTE* at = block.data(); (at = FindBytes(at, end, kNeedle, length)) != nullptr; ++at) ++found;
    carried = std::min<size_t>(length - 1, carried + read);
    std::memmove(block.data(), end - carried, carried);
  }
  return found;
}

double Seconds(const LARGE_INTEGER& start, const LARGE_INTEGER& stop) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(stop.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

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
  LARGE_INTEGER start, stop;
  ::QueryPerformanceCounter(&start);
  unsigned long long scanned = 0;
  const unsigned long long fromLines = CountFromLines(mailbox, scanned);
  ::QueryPerformanceCounter(&stop);
  const double scanSeconds = Seconds(start, stop);
  ::QueryPerformanceCounter(&start);
  CountingSink sink;
  const SplitResult result = MboxSplitter(clientKey, false).Split(mailbox, sink);
  ::QueryPerformanceCounter(&stop);
  const double seconds = Seconds(start, stop);
  std::printf("memmem scan: %llu \"\\nFrom \", %.0f MB in %.2f s, %.0f MB/s\n", fromLines, scanned / 1e6, scanSeconds,
              scanned / 1e6 / scanSeconds);
  std::printf("splitter: %llu messages, %.0f MB in %.2f s, %.0f MB/s (%.0f%% of the scan)%s\n", sink.messages,
              sink.bytes / 1e6, seconds, sink.bytes / 1e6 / seconds, 100.0 * scanSeconds / seconds,
              result == SplitResult::Finished ? "" : " (incomplete)");
  return result == SplitResult::Finished ? 0 : 1;
}
