/*
 * Looks up keys and commands in a frame's accelerator table and turns virtual keys into
 * characters. Both table lookups go through CachedEntries, which keeps copies of the entries in
 * the process-wide dovoAcceleratorCopies and copies again only when the frame's table handle
 * differs from the one copied last. CleanUp resets those copies.
 */
#include <cctype>

#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/DovoAcceleratorCopies.h"
#include "ui/menus/CDovoKeyHelper.h"

namespace {

bool AltHeld() { return (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0; }

HKL CurrentLayout() { return ::GetKeyboardLayout(::GetCurrentThreadId()); }

const wchar_t kShortcutSeparator[] = L"; ";

}  // namespace

// The flag picks only the cache slot; the table is the frame's either way. The result points into
// that slot, so a later call for another table replaces what it shows.
const std::vector<ACCEL>* CDovoKeyboardManager::CachedEntries(CFrameWnd* frame, BOOL defaultTable) {
  if (frame == nullptr) return nullptr;
  HACCEL table = frame->GetDefaultAccelerator();
  if (table == nullptr) return nullptr;
  DovoAcceleratorCopy& cache = dovoAcceleratorCopies[defaultTable ? 1 : 0];
  if (cache.source != table) {
    // Without a buffer the call returns the number of entries, which sizes the vector.
    const int count = ::CopyAcceleratorTableW(table, nullptr, 0);
    cache.entries.assign(static_cast<size_t>(count > 0 ? count : 0), ACCEL{});
    if (count > 0) ::CopyAcceleratorTableW(table, cache.entries.data(), count);
    cache.source = table;
  }
  return &cache.entries;
}

BOOL CDovoKeyboardManager::FindDefaultAccelerator(UINT command, CString& text, CFrameWnd* frame, BOOL defaultTable) {
  text.Empty();
  const std::vector<ACCEL>* entries = CachedEntries(frame, defaultTable);
  if (entries == nullptr) return FALSE;
  BOOL found = FALSE;
  for (const ACCEL& entry : *entries) {
    if (entry.cmd != command) continue;
    found = TRUE;
    CString shortcut;
    CDovoKeyHelper(&entry).Format(shortcut);
    if (!text.IsEmpty()) text += kShortcutSeparator;
    text += shortcut;
    if (!s_allShortcuts) break;
  }
  return found;
}

BOOL CDovoKeyboardManager::IsKeyHandled(WORD key, BYTE flags, CFrameWnd* frame, BOOL defaultTable) {
  const std::vector<ACCEL>* entries = CachedEntries(frame, defaultTable);
  if (entries == nullptr) return FALSE;
  for (const ACCEL& entry : *entries) {
    if (entry.key == key && entry.fVirt == flags) return TRUE;
  }
  return FALSE;
}

BOOL CDovoKeyboardManager::IsKeyPrintable(UINT virtualKey) {
  BYTE state[256] = {};
  ::GetKeyboardState(state);
  wchar_t buffer[2] = {};
  // A dead key gives a negative result and a key without a character gives 0, so neither counts as
  // printable.
  return ::ToUnicodeEx(virtualKey, ::MapVirtualKeyW(virtualKey, 0), state, buffer, 2, 0, CurrentLayout()) > 0;
}

UINT CDovoKeyboardManager::TranslateCharToUpper(UINT virtualKey) {
  const bool keypadDigit = virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9;
  // VK_NUMPAD5 is 0x65, the code of 'e', and toupper below would make it 'E'; the layout gives
  // '5'.
  if ((keypadDigit && !AltHeld()) || s_alwaysAskLayout) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    wchar_t buffer[2] = {};
    ::ToUnicodeEx(virtualKey, ::MapVirtualKeyW(virtualKey, 0), state, buffer, 2, 1, CurrentLayout());
    ::CharUpperW(buffer);
    return buffer[0];
  }
  if (virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey;
  // With Alt held the code passes through unchanged.
  return AltHeld() ? virtualKey : static_cast<UINT>(toupper(static_cast<int>(virtualKey)));
}

void CDovoKeyboardManager::CleanUp() {
  for (DovoAcceleratorCopy& copy : dovoAcceleratorCopies) copy = DovoAcceleratorCopy();
}
