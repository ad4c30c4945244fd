/*
 * Builds a text list of the desktop's visible top-level windows. EnumWindows calls the callback
 * for each window, and the callback appends to a string whose address travels through the LPARAM;
 * the enumeration ends before that string is read.
 */
#include "testing/main/DesktopWindows.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

std::string Narrow(const wchar_t* text) {
  char narrow[256] = {};
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

BOOL CALLBACK DescribeWindow(HWND window, LPARAM lines) {
  // TRUE means go on, so a hidden window is passed over without ending the enumeration.
  if (!::IsWindowVisible(window)) return TRUE;
  wchar_t windowClass[128] = {};
  wchar_t title[128] = {};
  ::GetClassNameW(window, windowClass, 128);
  ::GetWindowTextW(window, title, 128);
  RECT rect = {};
  ::GetWindowRect(window, &rect);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  char line[640];
  std::snprintf(line, sizeof line, "  %s  %s \"%s\"  (%ld, %ld, %ld, %ld)\n",
                process == ::GetCurrentProcessId() ? "this process " : "other process", Narrow(windowClass).c_str(),
                Narrow(title).c_str(), rect.left, rect.top, rect.right, rect.bottom);
  *reinterpret_cast<std::string*>(lines) += line;
  return TRUE;
}

}  // namespace

std::string DescribeDesktopWindows() {
  std::string lines;
  ::EnumWindows(DescribeWindow, reinterpret_cast<LPARAM>(&lines));
  // An empty desktop still gives text, which sets it apart from the empty string returned outside
  // Windows.
  return lines.empty() ? "  none\n" : lines;
}

#else

std::string DescribeDesktopWindows() { return std::string(); }

#endif
