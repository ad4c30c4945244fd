/*
 * Each method locks the one mutex while it uses the list, and Find hands out a copy, so no caller
 * keeps a reference into a vector that another thread may grow or clear.
 */
#include "app/sources/MessageLocatorList.h"

void MessageLocatorList::Add(const MessageLocator& locator) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_locators.push_back(locator);
}

void MessageLocatorList::RemoveAll() {
  std::lock_guard<std::mutex> hold(m_lock);
  m_locators.clear();
  // Raised under the lock that covers the clearing: whoever sees the new number can no longer find
  // an old locator.
  ++m_generation;
}

unsigned MessageLocatorList::GetGeneration() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_generation;
}

INT_PTR MessageLocatorList::GetCount() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return static_cast<INT_PTR>(m_locators.size());
}

bool MessageLocatorList::Find(const CString& text, MessageLocator& locator) const {
  CString path;
  LONGLONG end = 0;
  if (!MessageLocator::ParseText(text, path, end)) return false;
  std::lock_guard<std::mutex> hold(m_lock);
  for (const MessageLocator& candidate : m_locators) {
    if (candidate.GetEnd() == end && candidate.GetMailboxPath() == path) {
      locator = candidate;
      return true;
    }
  }
  return false;
}
