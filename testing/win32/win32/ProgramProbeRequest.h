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

// Posted to the probe's window: the program's user-interface thread stops
// there, once it comes to the request behind what was posted before it,
// sets the first event of the hold and waits for the second. The events are
// named by the program's process id.
constexpr UINT kProbeHoldMessage = WM_APP + 1;
constexpr wchar_t kProbeHeldEventFormat[] = L"WintestProbeHeld-%lu";
constexpr wchar_t kProbeReleaseEventFormat[] = L"WintestProbeRelease-%lu";
// dwData of a request to hold the same way once a control of the ID is
// given a text that ends in the request's text, right after it took it:
// the thread that sent the text waits until the test lets go. The probe
// answers 1 once it watches.
constexpr ULONG_PTR kProbeHoldOnText = 2;
// With handlePosted set, the held thread handles what is posted to it
// until it is let go, so that a test clicks while the sender of the text
// still waits.
struct ProbeHoldOnTextRequest {
  int controlId;
  wchar_t textEnd[MAX_PATH];
  BOOL handlePosted;
};
// dwData of a request for what the program shows, answered by the
// program's own test build (SetProgramStateWriter): written to the path
// as UTF-8 text, in the form the program's tests read. The probe answers
// 1 once written.
constexpr ULONG_PTR kProbeProgramState = 3;
struct ProbeProgramStateRequest {
  char path[MAX_PATH];  // UTF-8
};
// A test that died leaves the program held no longer than this.
constexpr DWORD kProbeLongestHoldMs = 120000;

}  // namespace wintest
