/*
 * Runs reg.exe with its output going into a pipe and collects the bytes until the pipe closes,
 * then waits for the process to end.
 */
#include "testing/win32/win32/SystemRegistryTool.h"

#include <windows.h>

namespace wintest {

std::string querySystemRegistry(const std::wstring& key) {
  // The child must inherit the write end; the read end is taken out of inheritance again below.
  SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
  ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  // Errors share the pipe, so a missing key gives the tool's error text, not an empty string.
  startup.hStdError = writeEnd;
  // CreateProcessW may write into its command line, so this is a modifiable string.
  std::wstring command = L"reg.exe query \"" + key + L"\"";
  PROCESS_INFORMATION process = {};
  const BOOL started = ::CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &process);
  ::CloseHandle(writeEnd);
  std::string output;
  // Reading ends only when no write end is left open, which is why the parent closes its own
  // first. The pipe is drained before the wait because a child facing a full pipe would never
  // exit.
  if (started) {
    char buffer[512];
    DWORD read = 0;
    while (::ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) && read > 0) output.append(buffer, read);
    ::WaitForSingleObject(process.hProcess, 30000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  ::CloseHandle(readEnd);
  return output;
}

}  // namespace wintest
