#pragma once
#include <afx.h>

#include <memory>
#include <string>

#include "app/sources/CFile64.h"
#include "app/sources/LineEndConverter.h"
#include "app/sources/MboxSplitter.h"

// Writes each message a mailbox split cuts out into a file of its own, as
// the message itself: the separator line is not written, nor the blank line
// that parts it from the next separator, and every other byte is, NULs
// included. Clients that write bare CRs or LFs get CR LF line ends, and so
// does a mailbox of bare CRs for a receiver that hands its messages on.
// The separator's line and the blank line end as the mailbox's lines do,
// but that a separator of a mailbox of bare CRs may end in CR LF.
class MessageFileSink : public MessageSink {
 public:
  class Receiver {
   public:
    virtual ~Receiver() = default;
    // Where the next message goes.
    virtual CString NextMessagePath() = 0;
    // The message's file is closed; complete is false when not every byte
    // reached it. False ends the split.
    virtual bool OnMessageFile(const CString& path, bool complete) = 0;
    // True when the file is the output, kept as the mailbox holds it; a
    // receiver that hands the message on to a reader of CR LF lines gets
    // a mailbox of bare CRs with CR LF.
    virtual bool KeepsMailboxLineEnds() const { return false; }
  };

  MessageFileSink(const CString& clientKey, Receiver& receiver);

  void OnLineEnd(MailboxLineEnd lineEnd) override;
  bool OnMessageBytes(const BYTE* bytes, size_t count) override;
  bool OnMessageEnd(LONGLONG start, LONGLONG end) override;
  // A split that ended inside a message: its file is incomplete.
  void AbandonOpenMessage();
  // A split stopped by the receiver: the open file is removed unreported.
  void DiscardOpenMessage();

 private:
  bool BeginMessage();
  void TakeBytes(const BYTE* bytes, size_t count);
  // The first line is held until it is known whether it is a separator.
  void TakeLeadingBytes(const BYTE* bytes, size_t count);
  void Write(const BYTE* bytes, size_t count);
  bool EndMessage(bool complete);

  Receiver& m_receiver;
  bool m_converts = false;
  LineEndConverter::Kind m_conversion = LineEndConverter::Kind::LfToCrLf;
  // The byte that ends a line of the written message.
  char m_lineEnd = '\n';
  // Fresh for every message.
  std::unique_ptr<LineEndConverter> m_converter;
  std::string m_converted;

  CFile64 m_file;
  CString m_path;
  bool m_open = false;
  bool m_writeFailed = false;
  bool m_leadDecided = false;
  std::string m_lead;
  // The last byte is held back: a blank separator line is known only at the
  // message's end.
  bool m_holding = false;
  BYTE m_held = 0;
  BYTE m_beforeHeld = 0;
};
