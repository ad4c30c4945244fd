#include "ui/menus/CDovoKeyHelper.h"

#include <cwctype>

namespace {

// The layout names the navigation block's keys after the numeric pad's
// unless they are marked extended.
bool IsNavigationKey(UINT virtualKey) { return virtualKey >= VK_PRIOR && virtualKey <= VK_HELP; }

// "CTRL" and "ctrl" both read "Ctrl"; "PAGE DOWN" reads "Page down".
void Capitalise(CString& name) {
  name.MakeLower();
  for (int index = 0; index < name.GetLength(); ++index) {
    if (::IsCharLowerW(name[index])) {
      name.SetAt(index, static_cast<wchar_t>(std::towupper(name[index])));
      return;
    }
  }
}

}  // namespace

void CDovoKeyHelper::Format(CString& text) const {
  text.Empty();
  if (m_accelerator == nullptr) return;
  const BYTE flags = m_accelerator->fVirt;
  if ((flags & FCONTROL) != 0) AppendKeyName(text, VK_CONTROL, FALSE);
  if ((flags & FSHIFT) != 0) AppendKeyName(text, VK_SHIFT, FALSE);
  if ((flags & FALT) != 0) AppendKeyName(text, VK_MENU, FALSE);
  if ((flags & FVIRTKEY) != 0) {
    AppendKeyName(text, m_accelerator->key, TRUE);
  } else if (m_accelerator->key != VK_ESCAPE) {
    // A character entry is its low byte: 0x80-0xFF are Latin-1 letters, not
    // the half-width forms a sign-extension would make of them.
    text += static_cast<wchar_t>(m_accelerator->key & 0xFF);
  }
}

void CDovoKeyHelper::AppendKeyName(CString& text, UINT virtualKey, BOOL noPlus) {
  CString name;
  if (virtualKey == VK_PAUSE) {
    name = L"Pause";
  } else {
    const UINT scanCode = ::MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_VSC, ::GetKeyboardLayout(::GetCurrentThreadId()));
    LONG keyData = static_cast<LONG>(scanCode << 16) | 1;
    if (IsNavigationKey(virtualKey)) keyData |= 1L << 24;
    wchar_t buffer[51] = {};
    ::GetKeyNameTextW(keyData, buffer, 50);
    name = buffer;
    Capitalise(name);
  }
  text += name;
  if (!noPlus) text += L'+';
}
