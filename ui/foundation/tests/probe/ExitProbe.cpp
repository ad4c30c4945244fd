// A module that carries the UI library with its deletes watched, so that a
// test sees what the library's objects free as the module ends.
#include <afxwin.h>

#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/tests/probe/DeleteWatch.h"

extern "C" {

__declspec(dllexport) void DovoExitProbeWatchDeletes(DeleteWatchCounts* counts) { WatchDeletes(counts); }

// Has the keyboard manager copy a frame's table, as a frame's first key
// does; TRUE when the key was found in the copy.
__declspec(dllexport) BOOL DovoExitProbeCopyAccelerators() {
  ACCEL deleteKey{FVIRTKEY, VK_DELETE, 0xE120};
  CFrameWnd frame;
  // The frame destroys its table.
  frame.m_hAccelTable = ::CreateAcceleratorTableW(&deleteKey, 1);
  return CDovoKeyboardManager::IsKeyHandled(VK_DELETE, FVIRTKEY, &frame, TRUE) &&
         CDovoKeyboardManager::IsKeyHandled(VK_DELETE, FVIRTKEY, &frame, FALSE);
}
}
