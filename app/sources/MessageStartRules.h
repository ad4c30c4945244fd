#pragma once
#include <afx.h>

// Which "From " lines begin a message, per mail client key. The keys are
// compared exactly; a key the table does not name takes its last row.

// The readers that carry their own copies of the mailbox tests.
enum class MailboxReader {
  MainFrame,   // message list, saves and mailbox detection
  PathPage,    // the source wizard's path page
  ClientPage,  // the one-page source dialog
  FolderTree,  // the folder tree's own scan, whatever the client
};

struct MessageStartRule;

class MessageStartRules {
 public:
  explicit MessageStartRules(const CString& clientKey);

  // False for the clients that keep one message per file.
  bool SplitsMailboxes() const;
  // A bare "From " line followed at once by "Return-Path:" or
  // "X-Mozilla-Status:" starts a message without a date.
  bool HasQuickAcceptance() const;

  // The candidate line from "From " up to, not including, its line end.
  bool IsMessageStartLine(const CString& line) const;

  // On entry offset is at the space after "From"; on return it is past the
  // last byte read. No byte at or beyond count is used.
  bool IsMessageStartInBuffer(const BYTE* block, LONGLONG& offset, LONGLONG count,
                              MailboxReader reader = MailboxReader::MainFrame) const;

 private:
  const MessageStartRule& m_rule;
};

// Bytes as UTF-16 text; every byte the rules look for is ASCII, so each byte
// keeps its value and nothing depends on the system code page.
CString WidenBytes(const BYTE* bytes, size_t count);
