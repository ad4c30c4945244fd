/*
 * Registers window classes on demand and hands out names that callers can keep.
 */
#include "platform/mfc/WindowClasses.h"

#include <cwchar>
#include <mutex>
#include <set>
#include <string>

#include "platform/mfc/AfxModule.h"

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass) {
  WNDCLASS existing = {};
  // A class already registered under this name counts as success, whatever its other fields hold.
  if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing)) return TRUE;
  return ::RegisterClass(lpWndClass) != 0;
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
  static std::mutex lock;
  static std::set<std::wstring> names;

  HINSTANCE hInstance = AfxGetInstanceHandle();
  wchar_t name[96];
  // All five values go into the name, so a request differing in just the cursor gets its own
  // class.
  swprintf(name, 96, L"Afx:%p:%x:%p:%p:%p", static_cast<void*>(hInstance), nClassStyle, static_cast<void*>(hCursor),
           static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));

  std::lock_guard<std::mutex> guard(lock);
  // Set nodes do not move, so this pointer survives later insertions; an equal name yields the
  // earlier pointer.
  LPCTSTR lpszName = names.insert(name).first->c_str();
  WNDCLASS wndcls = {};
  wndcls.style = nClassStyle;
  wndcls.lpfnWndProc = ::DefWindowProc;
  wndcls.hInstance = hInstance;
  wndcls.hIcon = hIcon;
  wndcls.hCursor = hCursor;
  wndcls.hbrBackground = hbrBackground;
  wndcls.lpszClassName = lpszName;
  return AfxRegisterClass(&wndcls) ? lpszName : nullptr;
}

LPCTSTR AFXAPI AfxDefaultWndClass() {
  // Registration runs on the first call only.
  static const LPCTSTR name =
      AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW));
  return name;
}
