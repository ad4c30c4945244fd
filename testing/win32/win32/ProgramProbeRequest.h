#pragma once
#include <windows.h>

namespace wintest {

// What a test asks of the probe inside a test build of the program, sent as
// WM_COPYDATA to the probe's message-only window of this class.
constexpr wchar_t kProgramProbeClass[] = L"WintestProgramProbe";

// dwData of a screenshot request: the window, drawn in the program's own
// process, saved as a PNG file at the path. The probe answers 1 once saved.
constexpr ULONG_PTR kProbeScreenshot = 1;
struct ProbeScreenshotRequest {
  HWND window;
  char path[MAX_PATH];  // UTF-8
};

}  // namespace wintest
