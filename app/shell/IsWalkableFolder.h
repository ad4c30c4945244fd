#pragma once
#include <afx.h>

// A sub-folder a walk enters: a junction or link may lead back up the tree,
// where the walk would never end and would list the same mailboxes again.
inline bool IsWalkableFolder(const CFileFind& found) {
  return found.IsDirectory() && !found.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT);
}
