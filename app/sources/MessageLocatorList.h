#pragma once
#include <afx.h>

#include <vector>

#include "app/sources/MessageLocator.h"

// The messages cut from mailbox files since the list was last emptied, in
// the order of the rows.
class MessageLocatorList {
 public:
  void Add(const MessageLocator& locator) { m_locators.push_back(locator); }
  void RemoveAll() { m_locators.clear(); }
  // The message that a row's locator text names.
  bool Find(const CString& text, MessageLocator& locator) const;

 private:
  std::vector<MessageLocator> m_locators;
};
