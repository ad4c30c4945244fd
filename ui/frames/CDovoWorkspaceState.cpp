#include "ui/bars/CDovoReBarState.h"
#include "ui/frames/CDovoWorkspace.h"

BOOL CDovoWorkspace::LoadState(CFrameWnd* frame, LPCTSTR section) {
  if (section != nullptr) SetRegistryBase(section);
  const CString path = GetRegSectionPath();
  // An empty path would put the state at the root of the user's hive.
  if (path.IsEmpty() || frame == nullptr) return FALSE;
  LoadRebarStates(path, frame);
  return TRUE;
}

BOOL CDovoWorkspace::SaveState(CFrameWnd* frame, LPCTSTR section) {
  if (section != nullptr) SetRegistryBase(section);
  const CString path = GetRegSectionPath();
  if (path.IsEmpty() || frame == nullptr) return FALSE;
  SaveRebarStates(path, frame);
  return TRUE;
}
