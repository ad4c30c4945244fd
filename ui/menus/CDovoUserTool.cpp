/*
 * Keeps one tool's settings and icon, stores them in an archive and opens the tool. Invoke takes
 * the quotes off the command and gives a URL to the shell; anything else is resolved to a file,
 * which is started directly if it is a program and opened by the shell if not. SetCommand replaces
 * the icon along with the command, while CopyFrom copies both from another tool. DeleteIcon spares
 * the shared default icons.
 */
#include "ui/menus/CDovoUserTool.h"

#include <algorithm>

#include <shellapi.h>
#include <shlwapi.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/DovoToolIcons.h"
#include "ui/menus/DovoToolProgram.h"

IMPLEMENT_SERIAL(CDovoUserTool, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

HWND MainWindow() {
  CWnd* main = AfxGetMainWnd();
  return main != nullptr ? main->GetSafeHwnd() : nullptr;
}

// CreateProcessW reads a null folder as the caller's current directory, so an unset folder must
// arrive as null, not as empty text.
LPCWSTR NullWhenEmpty(const CString& text) { return text.IsEmpty() ? nullptr : static_cast<LPCWSTR>(text); }

BOOL ShellOpen(const CString& target, const CString& arguments, const CString& folder) {
  const HINSTANCE result =
      ::ShellExecuteW(MainWindow(), nullptr, target, NullWhenEmpty(arguments), NullWhenEmpty(folder), SW_SHOWNORMAL);
  // The returned HINSTANCE is really a number: above 32 is success, so 2, file not found, gives
  // FALSE.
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
  // CreateProcessW may write into the command line, hence the writable buffer. Both returned
  // handles are closed at once on success; that does not end the program, and nothing here waits
  // for it.
  if (!::CreateProcessW(program, commandLine.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, NullWhenEmpty(folder),
                        &startup, &process)) {
    return FALSE;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return TRUE;
}

constexpr UINT kInternalError = 16008;
constexpr UINT kCantCopy = 16010;

void Tell(UINT message) { AfxMessageBox(CString(MAKEINTRESOURCE(message))); }

// The size of the icon's colour picture, or of its mask's upper half for a
// black-and-white icon.
CSize IconSize(HICON icon) {
  ICONINFO info = {};
  if (!::GetIconInfo(icon, &info)) return CSize(0, 0);
  BITMAP bitmap = {};
  // With no colour bitmap the mask holds two pictures, one above the other: a 16 by 32 mask gives
  // a size of 16 by 16.
  const BOOL colour = info.hbmColor != nullptr;
  ::GetObjectW(colour ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
  // GetIconInfo makes new bitmaps for the caller; left undeleted, they would leak at every
  // drawing.
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
  return CSize(bitmap.bmWidth, colour ? bitmap.bmHeight : bitmap.bmHeight / 2);
}

}  // namespace

CDovoUserTool::~CDovoUserTool() { DeleteIcon(); }

// Label, command, arguments, folder, then the command ID.
void CDovoUserTool::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    // The reading branch must keep this same order, or stored tools load with their fields mixed
    // up.
    archive << m_label << m_command << m_arguments << m_initialDirectory << m_commandId;
    return;
  }
  // Read into a local because SetCommand returns early when the text equals m_command; reading
  // straight into the member would leave the tool without its icon.
  CString command;
  archive >> m_label >> command >> m_arguments >> m_initialDirectory >> m_commandId;
  SetCommand(command);
}

// FALSE for an empty command, one that resolves to nothing, or a failed start.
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
  m_command = source.m_command;
  m_arguments = source.m_arguments;
  m_initialDirectory = source.m_initialDirectory;
  DeleteIcon();
  // CopyIcon gives this tool a handle of its own, so destroying one tool's icon leaves the other's
  // intact.
  if (source.m_hIcon != nullptr) m_hIcon = ::CopyIcon(source.m_hIcon);
}

void CDovoUserTool::SetCommand(LPCTSTR command) {
  // An unchanged command keeps its icon and spares the lookup. Setting empty text on a new tool
  // also stops here, with m_hIcon still null.
  if (m_command == command) return;
  m_command = command;
  DeleteIcon();
  m_hIcon = LoadToolIcon();
}

// The icon follows what Invoke would open: a bare name only from the
// folders Invoke searches.
HICON CDovoUserTool::LoadToolIcon() {
  const CString target = DovoToolProgram::Resolve(m_command);
  if (target.IsEmpty()) return LoadDefaultIcon();
  SHFILEINFOW info = {};
  if (::SHGetFileInfoW(target, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SMALLICON | SHGFI_SHELLICONSIZE) == 0 ||
      info.hIcon == nullptr) {
    return LoadDefaultIcon();
  }
  // The shell hands this icon over to the caller; DeleteIcon destroys it later.
  return info.hIcon;
}

HICON CDovoUserTool::LoadDefaultIcon() {
  const BOOL address = DovoToolProgram::IsUrl(DovoToolProgram::Unquote(m_command));
  return DovoToolIcons::Shared(address ? DovoToolIcons::kAddressIcon : DovoToolIcons::kProgramIcon);
}

void CDovoUserTool::DeleteIcon() {
  if (m_hIcon != nullptr && !DovoToolIcons::IsShared(m_hIcon)) ::DestroyIcon(m_hIcon);
  // Cleared even for a shared icon, so that a second call finds nothing to do.
  m_hIcon = nullptr;
}

void CDovoUserTool::DrawToolIcon(CDC* pDC, const CRect& rect) {
  if (m_hIcon == nullptr) return;
  const CSize size = IconSize(m_hIcon);
  // In a rectangle 20 wide a 16-wide icon starts 2 from the left; a 32-wide one would start at -6,
  // which the maximum raises to 0.
  const int x = rect.left + std::max<int>(0, (rect.Width() - size.cx) / 2);
  const int y = rect.top + std::max<int>(0, (rect.Height() - size.cy) / 2);
  ::DrawIconEx(pDC->GetSafeHdc(), x, y, m_hIcon, 0, 0, 0, nullptr, DI_NORMAL);
}

BOOL CDovoUserTool::CopyIconToClipboard() {
  try {
    const CSize size = dovoGlobalData.m_smallIconSize;
    CWindowDC screen(nullptr);
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy)) {
      Tell(kCantCopy);
      return FALSE;
    }
    CBitmap* previous = memory.SelectObject(&bitmap);
    const CRect whole(CPoint(0, 0), size);
    // The icon's transparent parts let the background through, so the bitmap is filled before the
    // icon is drawn.
    memory.FillRect(whole, &dovoGlobalData.m_brushFace);
    DrawToolIcon(&memory, whole);
    // The bitmap must leave the memory DC before the clipboard can take it.
    memory.SelectObject(previous);
    CWnd* main = AfxGetMainWnd();
    if (!::OpenClipboard(main != nullptr ? main->GetSafeHwnd() : nullptr)) {
      Tell(kCantCopy);
      return FALSE;
    }
    // Once open, the clipboard is closed on the failure path and after placing the bitmap; left
    // open, it would be blocked for other programs.
    if (!::EmptyClipboard()) {
      ::CloseClipboard();
      Tell(kCantCopy);
      return FALSE;
    }
    const BOOL placed = ::SetClipboardData(CF_BITMAP, bitmap.GetSafeHandle()) != nullptr;
    if (placed) bitmap.Detach();  // the clipboard's now
    ::CloseClipboard();
    if (!placed) Tell(kCantCopy);
    return TRUE;
  } catch (CException* error) {
    error->Delete();
    Tell(kInternalError);
    return FALSE;
  }
}
