#pragma once
#include <afxwin.h>

#include <cwctype>

// Key names as the keyboard layout spells them, straight from the system, to
// compare the library's shortcut texts with.
namespace keynames {

// The layout's own spelling of a key, as the system gives it.
inline CString SystemName(UINT virtualKey) {
  LONG keyData = static_cast<LONG>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC) << 16);
  if (virtualKey >= VK_PRIOR && virtualKey <= VK_HELP) keyData |= 1L << 24;
  wchar_t name[64] = {};
  ::GetKeyNameTextW(keyData, name, 63);
  return name;
}

// How a key's name reads in a shortcut: lower case but its first letter.
inline CString Capitalised(CString name) {
  name.MakeLower();
  if (!name.IsEmpty()) name.SetAt(0, static_cast<wchar_t>(std::towupper(name[0])));
  return name;
}

// The expected text with {Ctrl}, {Shift}, {Alt}, {Next} and {Tab} spelt as the layout
// names those keys.
inline CString Spelt(CString text) {
  text.Replace(L"{Ctrl}", Capitalised(SystemName(VK_CONTROL)));
  text.Replace(L"{Shift}", Capitalised(SystemName(VK_SHIFT)));
  text.Replace(L"{Alt}", Capitalised(SystemName(VK_MENU)));
  text.Replace(L"{Next}", Capitalised(SystemName(VK_NEXT)));
  text.Replace(L"{Tab}", Capitalised(SystemName(VK_TAB)));
  return text;
}

}  // namespace keynames
