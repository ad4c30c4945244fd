#include "ui/menus/CDovoUserTool.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "ui/menus/DovoToolProgram.h"

IMPLEMENT_SERIAL(CDovoUserTool, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

HWND MainWindow() {
  CWnd* main = AfxGetMainWnd();
  return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

LPCWSTR NullWhenEmpty(const CString& text) { return text.IsEmpty() ? nullptr : static_cast<LPCWSTR>(text); }

BOOL ShellOpen(const CString& target, const CString& arguments, const CString& folder) {
  const HINSTANCE result =
      ::ShellExecuteW(MainWindow(), nullptr, target, NullWhenEmpty(arguments), NullWhenEmpty(folder), SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

// The program's path is quoted so that a folder with spaces stays one word.
BOOL StartProgram(const CString& program, const CString& arguments, const CString& folder) {
  CString commandLine = L"\"" + program + L"\"";
  if (!arguments.IsEmpty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  if (!::CreateProcessW(program, commandLine.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, NullWhenEmpty(folder),
                        &startup, &process)) {
    return FALSE;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return TRUE;
}

}  // namespace

// Label, command, arguments, folder, then the command ID.
void CDovoUserTool::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive << m_label << m_command << m_arguments << m_initialDirectory << m_commandId;
    return;
  }
  CString command;
  archive >> m_label >> command >> m_arguments >> m_initialDirectory >> m_commandId;
  SetCommand(command);
}

BOOL CDovoUserTool::Invoke() {
  const CString command = DovoToolProgram::Unquote(m_command);
  if (command.IsEmpty()) return FALSE;
  if (DovoToolProgram::IsUrl(command)) return ShellOpen(command, m_arguments, m_initialDirectory);
  const CString target = DovoToolProgram::Resolve(command);
  if (target.IsEmpty()) return FALSE;
  if (DovoToolProgram::IsProgram(target)) return StartProgram(target, m_arguments, m_initialDirectory);
  return ShellOpen(target, m_arguments, m_initialDirectory);
}

void CDovoUserTool::CopyFrom(const CDovoUserTool& source) {
  m_commandId = source.m_commandId;
  m_label = source.m_label;
  SetCommand(source.m_command);
  m_arguments = source.m_arguments;
  m_initialDirectory = source.m_initialDirectory;
}
