/*
 * Starts the program under test as a child process, finds its windows and talks to the probe
 * inside it. Windows are found by polling the top-level ones for the child's process id;
 * screenshots, program state and holds on a text go to the probe as WM_COPYDATA. Holding the
 * interface uses two named events shared with the program: held_ is waited on here, release_ is
 * set here. The destructor lets go of a held program before it ends it.
 */
#include "testing/win32/win32/ProgramProcess.h"

#include <cstring>
#include <cwchar>

#include "testing/win32/win32/ProgramProbeRequest.h"

namespace wintest {

namespace {

std::wstring programPath(ProgramProcess::Build build) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  const wchar_t* name =
      build == ProgramProcess::Build::probed ? L"TavrelMailMigrationProbed.exe" : L"TavrelMailMigration.exe";
  return folder.substr(0, folder.rfind(L'\\') + 1) + name;
}

// A caption of null matches any caption; a control ID of 0 asks for no control.
struct WindowQuery {
  DWORD processId;
  const wchar_t* className;
  const wchar_t* caption;
  int controlId;
  HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM lParam) {
  auto* query = reinterpret_cast<WindowQuery*>(lParam);
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  if (processId != query->processId || !::IsWindowVisible(window)) return TRUE;
  wchar_t text[256] = {};
  ::GetWindowTextW(window, text, 256);
  wchar_t className[256] = {};
  ::GetClassNameW(window, className, 256);
  if (query->caption != nullptr && std::wstring(text) != query->caption) return TRUE;
  if (query->className != nullptr && std::wstring(className) != query->className) return TRUE;
  if (query->controlId != 0 && ::GetDlgItem(window, query->controlId) == nullptr) return TRUE;
  query->found = window;
  return FALSE;
}

}  // namespace

ProgramProcess::ProgramProcess(const wchar_t* currentFolder, Build build) {
  // CreateProcessW may write to the command line, so it needs this modifiable string; the quotes
  // keep a path with spaces in one piece.
  std::wstring command = L"\"" + programPath(build) + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info = {};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, currentFolder, &startup, &info)) {
    return;
  }
  ::CloseHandle(info.hThread);
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  // Start-up is over once the program waits for input.
  ::WaitForInputIdle(process_, 30000);
}

ProgramProcess::~ProgramProcess() {
  // Comes first, while the event's handle is still open, so that a held thread isn't left waiting.
  releaseInterface();
  if (held_ != nullptr) ::CloseHandle(held_);
  if (release_ != nullptr) ::CloseHandle(release_);
  if (process_ == nullptr) return;
  // A wait of 0 asks whether the process still runs. TerminateProcess can return before the
  // process is gone, hence the wait that follows.
  if (::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) ::TerminateProcess(process_, 1);
  ::WaitForSingleObject(process_, 10000);
  ::CloseHandle(process_);
}

HWND ProgramProcess::waitForWindow(const wchar_t* className, const wchar_t* caption, DWORD timeoutMs) const {
  return waitFor(className, caption, 0, timeoutMs);
}

HWND ProgramProcess::waitForDialog(int controlId, DWORD timeoutMs) const {
  return waitFor(nullptr, nullptr, controlId, timeoutMs);
}

HWND ProgramProcess::waitFor(const wchar_t* className, const wchar_t* caption, int controlId, DWORD timeoutMs) const {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  // Looks at least once, even with a timeout of 0.
  do {
    WindowQuery query{processId_, className, caption, controlId, nullptr};
    ::EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&query));
    if (query.found != nullptr) return query.found;
    ::Sleep(50);
  } while (::GetTickCount64() < end);
  return nullptr;
}

DWORD ProgramProcess::waitForExit(DWORD timeoutMs) const {
  // STILL_ACTIVE (259) is what the caller gets when the wait times out.
  DWORD code = STILL_ACTIVE;
  if (::WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0) ::GetExitCodeProcess(process_, &code);
  return code;
}

HWND ProgramProcess::probe() const {
  // Several programs may run with a probe each, so the search resumes behind the last window found
  // until the process id matches.
  for (HWND probe = nullptr; (probe = ::FindWindowExW(HWND_MESSAGE, probe, kProgramProbeClass, nullptr)) != nullptr;) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(probe, &processId);
    if (processId == processId_) return probe;
  }
  return nullptr;
}

// True when the probe answered 1.
bool ProgramProcess::sendToProbe(ULONG_PTR kind, const void* request, DWORD size) const {
  const HWND probeWindow = probe();
  if (probeWindow == nullptr) return false;
  COPYDATASTRUCT data = {kind, size, const_cast<void*>(request)};
  DWORD_PTR answer = 0;
  return ::SendMessageTimeoutW(probeWindow, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 30000,
                               &answer) != 0 &&
         answer == 1;
}

bool ProgramProcess::saveScreenshot(HWND window, const std::string& path) const {
  ProbeScreenshotRequest request = {window, {}};
  // The length is in UTF-8 bytes and the terminator needs one: 259 bytes fit the 260-byte array,
  // 260 don't.
  if (path.size() >= sizeof(request.path)) return false;
  std::memcpy(request.path, path.c_str(), path.size() + 1);
  return sendToProbe(kProbeScreenshot, &request, sizeof(request));
}

bool ProgramProcess::saveProgramState(const std::string& path) const {
  ProbeProgramStateRequest request = {};
  if (path.size() >= sizeof(request.path)) return false;
  std::memcpy(request.path, path.c_str(), path.size() + 1);
  return sendToProbe(kProbeProgramState, &request, sizeof(request));
}

// Both events reset themselves once a wait is satisfied, so one signal passes one wait. They are
// created once and kept for later holds.
bool ProgramProcess::makeHoldEvents() {
  if (held_ == nullptr) {
    wchar_t name[64] = {};
    ::swprintf(name, 64, kProbeHeldEventFormat, processId_);
    held_ = ::CreateEventW(nullptr, FALSE, FALSE, name);
    ::swprintf(name, 64, kProbeReleaseEventFormat, processId_);
    release_ = ::CreateEventW(nullptr, FALSE, FALSE, name);
  }
  return held_ != nullptr && release_ != nullptr;
}

bool ProgramProcess::holdInterface(DWORD timeoutMs) {
  const HWND probeWindow = probe();
  // The events are made before the message is posted, so that they exist when the program comes to
  // it.
  return probeWindow != nullptr && makeHoldEvents() && ::PostMessageW(probeWindow, kProbeHoldMessage, 0, 0) &&
         waitUntilHeld(timeoutMs);
}

// Returns once the probe watches, not once the thread is held; waitUntilHeld tells that.
bool ProgramProcess::holdInterfaceOnText(int controlId, const std::wstring& textEnd, WhileHeld whileHeld) {
  ProbeHoldOnTextRequest request = {controlId, {}, whileHeld == WhileHeld::handlesPosted};
  if (textEnd.size() >= MAX_PATH || !makeHoldEvents()) return false;
  // copy adds no terminator; the zeros in request supply it, which is why the length must stay
  // below MAX_PATH.
  textEnd.copy(request.textEnd, textEnd.size());
  return sendToProbe(kProbeHoldOnText, &request, sizeof(request));
}

bool ProgramProcess::waitUntilHeld(DWORD timeoutMs) const {
  return held_ != nullptr && ::WaitForSingleObject(held_, timeoutMs) == WAIT_OBJECT_0;
}

void ProgramProcess::releaseInterface() {
  if (release_ != nullptr) ::SetEvent(release_);
}

std::wstring ProgramProcess::messageBoxText(HWND box) {
  // The box's text is its static control of ID 0xFFFF.
  wchar_t text[512] = {};
  ::GetDlgItemTextW(box, 0xFFFF, text, 512);
  return text;
}

}  // namespace wintest
