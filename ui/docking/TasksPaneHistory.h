#pragma once
#include <afxwin.h>

#include <vector>

// The pages a tasks pane has shown, oldest first, with the one shown now:
// like a browser's history, going somewhere new from the middle drops the
// forward part, and only the newest `limit` entries are kept.
class TasksPaneHistory {
 public:
  explicit TasksPaneHistory(int limit = 10) : m_limit(limit) {}

  // The page at the current position; a position outside the history is a
  // programming error.
  int GetActivePage() const { return GetAt(m_position); }
  int GetAt(int position) const;
  int GetPosition() const { return m_position; }
  // Must lie in the history.
  void SetPosition(int position);
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  int GetLimit() const { return m_limit; }
  BOOL CanGoBack() const { return m_position > 0; }
  BOOL CanGoForward() const { return m_position < GetCount() - 1; }

  // Appends the page unless it is the current entry, after dropping the
  // forward entries and, at the limit, the oldest one (the position then
  // moves back with it). The position itself stays.
  void Save(int page);
  // The pages before the position, newest first, and after it, oldest first.
  std::vector<int> GetPrevious() const;
  std::vector<int> GetNext() const;

 private:
  std::vector<int> m_entries{0};
  int m_position = 0;
  int m_limit;
};
