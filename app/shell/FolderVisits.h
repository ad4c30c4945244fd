#pragma once
#include <afx.h>

#include <set>
#include <tuple>
#include <vector>

// The folders one walk has entered, known by the folder each path ends at
// through symbolic links and junctions: a link back up the tree is entered
// once, so the walk ends, and a folder reached by two ways is listed once.
class FolderVisits {
 public:
  enum class Entry { first, again, unreachable };

  // Whether the walk should enter the folder now; a link whose target
  // cannot be opened is noted.
  Entry Enter(const CString& folder, bool isLink);
  // A sub-folder as a listing met it.
  Entry Enter(const CFileFind& found) {
    return Enter(found.GetFilePath(), found.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT));
  }
  // The links met that lead nowhere the walk could go, in the order met.
  const std::vector<CString>& Unfollowed() const { return m_unfollowed; }

 private:
  using FolderIdentity = std::tuple<DWORD, DWORD, DWORD>;  // volume, file index high and low

  std::set<FolderIdentity> m_entered;
  std::vector<CString> m_unfollowed;
};
