// Exports one mbox file to EML files and reports the speed; run by
// tools/bench-eml-export beside a plain copy of the same file.
#include <afx.h>

#include <cstdio>

#include "app/export/EmlExportLoop.h"

namespace {

class SilentProgress : public ExportProgress {
 public:
  void OnPosition(int) override {}
  void OnItemLabel(const CString&) override {}
};

LONGLONG FileSize(const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
  return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: eml_export_bench MAILBOX OUTPUT_FOLDER\n");
    return 2;
  }
  MessageLocatorList locators;
  ExportControl control{locators};
  SilentProgress progress;
  EmlExportLoop loop(control, progress, nullptr);
  LARGE_INTEGER frequency, start, stop;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  loop.ExportMessagesToEml(argv[1], L"Thunderbird", argv[2], L"", L"Inbox");
  ::QueryPerformanceCounter(&stop);
  const double seconds = static_cast<double>(stop.QuadPart - start.QuadPart) / frequency.QuadPart;
  const double megabytes = FileSize(argv[1]) / 1e6;
  std::printf("EML export: %d messages (%d failed), %.0f MB in %.2f s, %.0f MB/s\n", control.delivered, control.failed,
              megabytes, seconds, megabytes / seconds);
  return control.failed == 0 && control.delivered > 0 ? 0 : 1;
}
