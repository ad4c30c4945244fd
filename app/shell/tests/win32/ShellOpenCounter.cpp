/*
 * Points the import slots for ShellExecuteW at a recorder while the object lives, so that nothing
 * is really opened, and puts the real address back at the end.
 */
#include "app/shell/tests/win32/ShellOpenCounter.h"

#include "testing/win32/win32/ImportSlots.h"

ShellOpenCounter::ShellOpenCounter()
    : real_(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"shell32.dll"), "ShellExecuteW"))),
      slots_(wintest::importSlotsOf(real_)) {
  opened().clear();
  wintest::pointImportSlots(slots_, reinterpret_cast<void*>(&Open));
}

ShellOpenCounter::~ShellOpenCounter() { wintest::pointImportSlots(slots_, real_); }

std::vector<std::wstring>& ShellOpenCounter::opened() {
  static std::vector<std::wstring> calls;
  return calls;
}

HINSTANCE WINAPI ShellOpenCounter::Open(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT show) {
  opened().push_back(std::wstring(verb) + L" " + file + L" " + std::to_wstring(show));
  // ShellExecuteW reports success by a value above 32, so the caller takes 33 as opened.
  return reinterpret_cast<HINSTANCE>(33);
}
