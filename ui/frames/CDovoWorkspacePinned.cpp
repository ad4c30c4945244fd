#include "ui/frames/CDovoWorkspace.h"

namespace {

// The index of the first entry equal to path regardless of case; -1 for none.
INT_PTR FindPath(const CStringArray& paths, LPCTSTR path) {
  for (INT_PTR index = 0; index < paths.GetSize(); ++index) {
    if (paths[index].CompareNoCase(path) == 0) return index;
  }
  return -1;
}

}  // namespace

BOOL CDovoWorkspace::IsPathPinned(BOOL file, LPCTSTR path) {
  return path != nullptr && FindPath(GetPinnedPaths(file), path) != -1;
}

void CDovoWorkspace::PinPath(BOOL file, LPCTSTR path, BOOL pin) {
  if (path == nullptr || path[0] == 0) return;
  CStringArray& paths = GetPinnedPaths(file);
  const INT_PTR index = FindPath(paths, path);
  if (!pin && index != -1) paths.RemoveAt(index);
  if (pin && index == -1) paths.Add(path);
}
