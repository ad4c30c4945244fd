/*
 * Posts Cancel to the wizard's dialog and waits for it to vanish.
 */
#include "app/shell/tests/win32/StartWizard.h"

#include <windows.h>

bool CancelStartWizard(const wintest::ProgramProcess& program) {
  const HWND wizard = program.waitForWindow(L"#32770", L"Select E-Mail Client", 60000);
  if (wizard == nullptr) return false;
  ::PostMessageW(wizard, WM_COMMAND, IDCANCEL, 0);
  // 1200 waits of 50 ms give it up to a minute.
  for (int wait = 0; wait < 1200 && ::IsWindowVisible(wizard); ++wait) ::Sleep(50);
  return !::IsWindowVisible(wizard);
}
