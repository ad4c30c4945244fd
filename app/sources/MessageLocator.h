#pragma once
#include <afx.h>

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
