#pragma once
#include <afx.h>

#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

// The temporary files the list loads made, deleted when the program
// closes: each listed once, in the order it was made. A folder of a
// hundred thousand one-message files adds as many, so a path is found by
// an index, not by a walk of the list. Loads add while the frame reads.
class TemporaryFileList {
 public:
  // False when the path is listed already.
  bool Add(const CString& path);
  bool Contains(const CString& path) const;
  INT_PTR GetCount() const;
  // In the order they were added.
  std::vector<CString> GetPaths() const;

 private:
  mutable std::mutex m_lock;
  std::vector<CString> m_paths;
  std::unordered_set<std::wstring> m_index;
};
