/*
 * Keeps the visited pages in a vector with an index for the page shown now. Save only appends, so
 * a caller that wants the new page current has to call SetPosition afterwards.
 */
#include "ui/docking/TasksPaneHistory.h"

int TasksPaneHistory::GetAt(int position) const {
  if (position < 0 || position >= GetCount()) AfxThrowInvalidArgException();
  return m_entries[static_cast<size_t>(position)];
}

void TasksPaneHistory::SetPosition(int position) {
  if (position < 0 || position >= GetCount()) AfxThrowInvalidArgException();
  m_position = position;
}

void TasksPaneHistory::Save(int page) {
  if (m_position < GetCount() && m_entries[static_cast<size_t>(m_position)] == page) return;
  // With pages 0, 5, 7 and position 1, saving 9 drops 7 and leaves 0, 5, 9, still at position 1.
  m_entries.resize(static_cast<size_t>(m_position + 1));
  if (GetCount() >= m_limit) {
    m_entries.erase(m_entries.begin());
    if (m_position > 0) --m_position;
  }
  m_entries.push_back(page);
}

std::vector<int> TasksPaneHistory::GetPrevious() const {
  std::vector<int> pages;
  for (int position = m_position - 1; position >= 0; --position) pages.push_back(GetAt(position));
  return pages;
}

std::vector<int> TasksPaneHistory::GetNext() const {
  std::vector<int> pages;
  for (int position = m_position + 1; position < GetCount(); ++position) pages.push_back(GetAt(position));
  return pages;
}
