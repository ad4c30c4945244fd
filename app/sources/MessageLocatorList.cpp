#include "app/sources/MessageLocatorList.h"

bool MessageLocatorList::Find(const CString& text, MessageLocator& locator) const {
  CString path;
  LONGLONG end = 0;
  if (!MessageLocator::ParseText(text, path, end)) return false;
  for (const MessageLocator& candidate : m_locators) {
    if (candidate.GetEnd() == end && candidate.GetMailboxPath() == path) {
      locator = candidate;
      return true;
    }
  }
  return false;
}
