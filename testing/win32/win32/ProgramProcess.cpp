#include "testing/win32/win32/ProgramProcess.h"

namespace wintest {

namespace {

std::wstring programPath() {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.rfind(L'\\') + 1) + L"TavrelMailMigration.exe";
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

ProgramProcess::ProgramProcess(const wchar_t* currentFolder) {
  std::wstring command = L"\"" + programPath() + L"\"";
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
  if (process_ == nullptr) return;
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
  do {
    WindowQuery query{processId_, className, caption, controlId, nullptr};
    ::EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&query));
    if (query.found != nullptr) return query.found;
    ::Sleep(50);
  } while (::GetTickCount64() < end);
  return nullptr;
}

DWORD ProgramProcess::waitForExit(DWORD timeoutMs) const {
  DWORD code = STILL_ACTIVE;
  if (::WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0) ::GetExitCodeProcess(process_, &code);
  return code;
}

std::wstring ProgramProcess::messageBoxText(HWND box) {
  // The box's text is its static control of ID 0xFFFF.
  wchar_t text[512] = {};
  ::GetDlgItemTextW(box, 0xFFFF, text, 512);
  return text;
}

}  // namespace wintest
