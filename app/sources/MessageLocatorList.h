#pragma once
#include <afx.h>

#include <mutex>
#include <vector>

#include "app/sources/MessageLocator.h"

// The messages cut from mailbox files since the list was last emptied, in
// the order of the rows. List loads and saves add from their worker threads
// while the preview finds messages on the UI thread.
class MessageLocatorList {
 public:
  void Add(const MessageLocator& locator);
  void RemoveAll();
  INT_PTR GetCount() const;
  // Changes whenever the list is emptied, so that the same text of a new
  // list is known to name a message read anew.
  unsigned GetGeneration() const;
  // The message that a row's locator text names.
  bool Find(const CString& text, MessageLocator& locator) const;

 private:
  mutable std::mutex m_lock;
  std::vector<MessageLocator> m_locators;
  unsigned m_generation = 0;
};
