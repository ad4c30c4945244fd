// Exports one mbox file to EML files in one folder and reports the speed,
// overall and over the first and the last 10,000 files, beside a plain loop
// that creates as many files in a folder of its own (the floor: each new
// name in a large folder costs what the file system's lookup costs); run by
// tools/bench-eml-export beside a plain copy of the same file.
#include <afx.h>

#include <cstdio>
#include <vector>

#include "app/export/EmlExportLoop.h"

namespace {

const int kStretch = 10000;

double Now() {
  LARGE_INTEGER frequency, counter;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The time at the start and after every stretch of files.
class Stretches {
 public:
  Stretches() : m_marks{Now()} {}
  void Count() {
    if (++m_files % kStretch == 0) m_marks.push_back(Now());
  }
  void Print(const char* what) const {
    const size_t stretches = m_marks.size() - 1;
    if (stretches == 0) return;
    const double first = kStretch / (m_marks[1] - m_marks[0]);
    const double last = kStretch / (m_marks[stretches] - m_marks[stretches - 1]);
    std::printf("%s: files %d-%d at %.0f a second, files %zu-%zu at %.0f a second (%.2fx)\n", what, 1, kStretch, first,
                (stretches - 1) * kStretch + 1, stretches * kStretch, last, first / last);
  }

 private:
  int m_files = 0;
  std::vector<double> m_marks;
};

class TimedProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override { stretches.Count(); }
  Stretches stretches;
};

LONGLONG FileSize(const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
  return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Creates count new files of a few kilobytes in the folder, one after another.
bool CreateFiles(const CString& folder, int count) {
  const std::vector<char> content(8192, 'x');
  Stretches stretches;
  const double start = Now();
  for (int number = 1; number <= count; ++number) {
    CString path;
    path.Format(L"%s\\%d.eml", folder.GetString(), number);
    const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL wrote = ::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    ::CloseHandle(file);
    if (!wrote) return false;
    stretches.Count();
  }
  std::printf("file creations: %d files in %.2f s\n", count, Now() - start);
  stretches.Print("file creations");
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: eml_export_bench MAILBOX OUTPUT_FOLDER [FLOOR_FOLDER]\n");
    return 2;
  }
  MessageLocatorList locators;
  ExportControl control{locators};
  TimedProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  const double start = Now();
  loop.ExportMessagesToEml(argv[1], L"Thunderbird", argv[2], L"", L"Inbox");
  const double seconds = Now() - start;
  const double megabytes = FileSize(argv[1]) / 1e6;
  std::printf("EML export: %d messages (%d failed), %.0f MB in %.2f s, %.0f MB/s\n", control.delivered, control.failed,
              megabytes, seconds, megabytes / seconds);
  progress.stretches.Print("EML export");
  if (argc > 3 && !CreateFiles(argv[3], control.delivered)) {
    std::fprintf(stderr, "the file creations failed\n");
    return 1;
  }
  return control.failed == 0 && control.delivered > 0 ? 0 : 1;
}
