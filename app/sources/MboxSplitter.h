#pragma once
#include <afx.h>

#include <vector>

#include "app/sources/CFile64.h"
#include "app/sources/MailboxLineEnd.h"
#include "app/sources/MessageStartRules.h"

// Receives the messages of a mailbox as the splitter cuts them: each
// message's bytes in order, in pieces, then its end. A false answer stops
// the split.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // How the mailbox's lines end, told once before any of its bytes.
  virtual void OnLineEnd(MailboxLineEnd) {}
  virtual bool OnMessageBytes(const BYTE* bytes, size_t count) = 0;
  // The message runs from start (its separator line) to end, exclusive.
  virtual bool OnMessageEnd(LONGLONG start, LONGLONG end) = 0;
};

enum class SplitResult { Finished, Stopped, ReadFailed };

// Cuts an mbox-family file into messages at the client's start lines. A
// message starts only at the beginning of a line; a start line is read to its
// end, whatever block it straddles, before it is judged. The first message
// starts at offset 0, whatever stands before the first start line. Memory
// holds one block plus at most one start line, never a whole message.
class MboxSplitter {
 public:
  static const DWORD kDefaultBlockSize = 65536;
  // Longer lines are never start lines.
  static const size_t kMaxStartLine = 65536;

  // A broken mailbox splits at every "From " line.
  MboxSplitter(const CString& clientKey, bool brokenMailbox, DWORD blockSize = kDefaultBlockSize);

  // A read that fails ends the split: every byte read by then has been
  // handed to the sink, but the open message's end has not.
  SplitResult Split(CFile64& mailbox, MessageSink& sink);
  // After a failed read, where the message the split was in starts and
  // where the bytes read end.
  LONGLONG OpenMessageStart() const { return m_openMessageStart; }
  LONGLONG ReadEnd() const { return m_readEnd; }

 private:
  bool FindCandidate(size_t& candidate) const;
  bool FindLineEnd(size_t candidate, size_t& lineEnd) const;
  bool IsMessageStart(size_t candidate, size_t lineEnd) const;
  // Hands the bytes before index to the sink.
  bool Deliver(size_t index, MessageSink& sink);
  // Delivers and drops what is no longer needed, then reads one block;
  // false when the sink stops.
  bool ReadBlock(CFile64& mailbox, MessageSink& sink);

  MessageStartRules m_rules;
  bool m_broken;
  DWORD m_blockSize;

  // The window's bytes are the first m_size of the buffer.
  std::vector<BYTE> m_window;
  size_t m_size = 0;
  LONGLONG m_windowStart = 0;
  size_t m_delivered = 0;
  size_t m_scan = 0;
  bool m_atEnd = false;
  LONGLONG m_openMessageStart = 0;
  LONGLONG m_readEnd = 0;
};
