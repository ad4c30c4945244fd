/*
 * Tells what a tool's command refers to. Resolve strips the quotes, returns text with a slash,
 * backslash or colon unchanged, and looks up other names in a folder list built from the system
 * folder, the Windows folder and PATH.
 */
#include "ui/menus/DovoToolProgram.h"

#include <shlwapi.h>

namespace {

const wchar_t* const kUrlPrefixes[] = {L"http://", L"https://", L"ftp://", L"mailto:"};

CString SystemFolder(UINT(WINAPI* query)(LPWSTR, UINT)) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = query(folder, MAX_PATH);
  // A buffer that is too small yields the needed size, not a path; that and 0 both become an empty
  // string, which Append skips.
  return length > 0 && length < MAX_PATH ? CString(folder) : CString();
}

CString PathVariable() {
  const DWORD length = ::GetEnvironmentVariableW(L"PATH", nullptr, 0);
  if (length == 0) return CString();
  CString path;
  ::GetEnvironmentVariableW(L"PATH", path.GetBuffer(static_cast<int>(length)), length);
  path.ReleaseBuffer();
  return path;
}

void Append(CString& folders, const CString& folder) {
  // Entries such as "." or "bin" depend on the current folder, so they are dropped.
  if (folder.IsEmpty() || ::PathIsRelativeW(folder)) return;
  if (!folders.IsEmpty()) folders += L";";
  folders += folder;
}

}  // namespace

namespace DovoToolProgram {

BOOL IsUrl(const CString& command) {
  CString lower = command;
  lower.MakeLower();
  for (const wchar_t* prefix : kUrlPrefixes) {
    if (lower.Find(prefix) == 0) return TRUE;
  }
  return FALSE;
}

BOOL IsProgram(const CString& path) {
  const wchar_t* extension = ::PathFindExtensionW(path);
  return _wcsicmp(extension, L".exe") == 0 || _wcsicmp(extension, L".com") == 0;
}

CString Unquote(const CString& command) {
  CString text = command;
  text.Trim();
  // The length check keeps a lone quote from serving as both the opening and the closing one.
  if (text.GetLength() >= 2 && text[0] == L'"' && text[text.GetLength() - 1] == L'"') {
    text = text.Mid(1, text.GetLength() - 2);
  }
  return text;
}

CString Resolve(const CString& text) {
  const CString command = Unquote(text);
  if (command.IsEmpty()) return command;
  if (command.FindOneOf(L"\\/:") >= 0) return command;
  wchar_t found[MAX_PATH] = {};
  // The extension is added only to a name without one: "notepad" is searched as "notepad.exe".
  const DWORD length = ::SearchPathW(SearchFolders(), command, L".exe", MAX_PATH, found, nullptr);
  return length > 0 && length < MAX_PATH ? CString(found) : CString();
}

CString SearchFolders() {
  CString folders;
  Append(folders, SystemFolder(::GetSystemDirectoryW));
  Append(folders, SystemFolder(::GetWindowsDirectoryW));
  const CString path = PathVariable();
  int start = 0;
  // Tokenize sets start to -1 when no token is left; the empty string it then returns is skipped.
  while (start >= 0) {
    Append(folders, path.Tokenize(L";", start).Trim());
  }
  return folders;
}

}  // namespace DovoToolProgram
