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
