/*
 * One lock covers both the ordered vector and the set of exact, case-sensitive paths, so the two
 * stay in step.
 */
#include "app/sources/TemporaryFileList.h"

bool TemporaryFileList::Add(const CString& path) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (!m_index.emplace(path.GetString(), path.GetLength()).second) return false;
  m_paths.push_back(path);
  return true;
}

bool TemporaryFileList::Contains(const CString& path) const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_index.count(std::wstring(path.GetString(), path.GetLength())) != 0;
}

INT_PTR TemporaryFileList::GetCount() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return static_cast<INT_PTR>(m_paths.size());
}

// Returns a copy, so the caller walks it without the lock.
std::vector<CString> TemporaryFileList::GetPaths() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_paths;
}
