#pragma once
#include <windows.h>

#include <prsht.h>

#include <string>

// Calls the program-driving tests make on the program's windows from outside.

// Gives up rather than hang when the program shows something modal no one answers.
inline void Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  ::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 10000, &result);
}

inline HWND CurrentPage(HWND sheet) {
  return reinterpret_cast<HWND>(::SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

inline std::wstring Text(HWND dialog, int id) {
  wchar_t text[1024] = {};
  ::GetDlgItemTextW(dialog, id, text, 1024);
  return text;
}

// The first child window, at any depth, of the class.
inline HWND FindChildByClass(HWND parent, const wchar_t* className) {
  struct Search {
    const wchar_t* className;
    HWND found;
  } search = {className, nullptr};
  ::EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) {
        auto* search = reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        if (std::wstring(name) != search->className) return TRUE;
        search->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}
