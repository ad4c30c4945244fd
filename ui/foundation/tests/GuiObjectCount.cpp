/*
 * Counts the GDI and USER objects of the current process. Both counters return what
 * GetGuiResources reports if Answered accepts it. Otherwise they walk the handle values from
 * kFirstHandle to kLastHandle and count those that name a live object, by GetObjectType for GDI
 * and by IsUserObject for USER.
 */
#include "GuiObjectCount.h"

namespace {

// Handle values carry a table index in their low word; a high word of 0
// stands for whatever generation the entry has.
const UINT_PTR kFirstHandle = 0x20;
const UINT_PTR kLastHandle = 0xFFFF;

// A count of 0 may be a true answer or a failure, and only the last error tells them apart.
// Callers must clear it before they ask, or an older error could be taken for this one.
bool Answered(DWORD count) { return count != 0 || ::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED; }

bool IsOwnWindow(HWND window) {
  // IsWindow also accepts windows of other processes, so the owner is compared too.
  DWORD process = 0;
  return ::IsWindow(window) && ::GetWindowThreadProcessId(window, &process) != 0 && process == ::GetCurrentProcessId();
}

bool IsIconOrCursor(HICON icon) {
  ICONINFO info = {};
  if (!::GetIconInfo(icon, &info)) return false;
  // GetIconInfo creates these bitmaps for the caller; keeping them would add GDI objects with each
  // icon probed.
  if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  return true;
}

bool IsUserObject(UINT_PTR value) {
  const HANDLE handle = reinterpret_cast<HANDLE>(value);
  return IsOwnWindow(static_cast<HWND>(handle)) || ::IsMenu(static_cast<HMENU>(handle)) ||
         ::CopyAcceleratorTableW(static_cast<HACCEL>(handle), nullptr, 0) > 0 ||
         IsIconOrCursor(static_cast<HICON>(handle));
}

}  // namespace

DWORD CountGdiObjects() {
  ::SetLastError(0);
  const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  if (Answered(count)) return count;
  DWORD live = 0;
  for (UINT_PTR value = kFirstHandle; value <= kLastHandle; ++value) {
    if (::GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0) ++live;
  }
  return live;
}

DWORD CountUserObjects() {
  ::SetLastError(0);
  const DWORD count = ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
  if (Answered(count)) return count;
  DWORD live = 0;
  // The start is even, so steps of 2 try the even values only.
  for (UINT_PTR value = kFirstHandle; value <= kLastHandle; value += 2) {
    if (IsUserObject(value)) ++live;
  }
  return live;
}
