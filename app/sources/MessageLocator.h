#pragma once
#include <afx.h>

#include <vector>

// Where a message of a mailbox file lies: the mailbox path and the byte
// offsets of its start (its separator line) and its end (the next message's
// separator line, or the file size). The list row carries the text form,
// path "<POSITION>" end; the start travels in the record, so a row finds its
// message whatever other mailboxes the list holds.
class MessageLocator {
 public:
  MessageLocator() = default;
  MessageLocator(const CString& mailboxPath, LONGLONG start, LONGLONG end)
      : m_mailboxPath(mailboxPath), m_start(start), m_end(end) {}

  const CString& GetMailboxPath() const { return m_mailboxPath; }
  LONGLONG GetStart() const { return m_start; }
  LONGLONG GetEnd() const { return m_end; }

  // "D:\Mail\Inbox<POSITION>48213"
  CString Format() const;
  // The path and end of a text made by Format; false for any other text.
  static bool ParseText(const CString& text, CString& mailboxPath, LONGLONG& end);

 private:
  CString m_mailboxPath;
  LONGLONG m_start = 0;
  LONGLONG m_end = 0;
};

// The messages cut from mailbox files since the list was last emptied, in
// the order of the rows.
class MessageLocatorList {
 public:
  void Add(const MessageLocator& locator) { m_locators.push_back(locator); }
  void RemoveAll() { m_locators.clear(); }
  size_t GetCount() const { return m_locators.size(); }
  // The message that a row's locator text names.
  bool Find(const CString& text, MessageLocator& locator) const;

 private:
  std::vector<MessageLocator> m_locators;
};
