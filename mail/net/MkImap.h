#pragma once

#include "mail/core/MkObject.h"
#include "mail/core/MkString.h"
#include "mail/core/SystemTimeRecord.h"

class ClsImap;

// The public IMAP client: C strings in and out, ANSI or UTF-8 by the Utf8 flag. The C strings it answers
// come from a ring of ten strings, each valid until ten more such answers have been given.
class MkImap : public MkObject {
 public:
  MkImap();
  ~MkImap() override;

  void put_Utf8(bool utf8) { utf8_ = utf8; }
  void put_Port(int port);
  void put_Ssl(bool on);
  bool get_Ssl();
  void put_ConnectTimeout(int seconds);
  void put_SeparatorChar(char c);

  bool Connect(const char* host);
  bool Login(const char* user, const char* password);
  bool IsLoggedIn();
  bool CreateMailbox(const char* mailbox);
  // The MIME text is appended byte for byte, whatever the Utf8 flag says.
  bool AppendMimeWithDate(const char* mailbox, const char* mime, const SystemTimeRecord& internalDate);
  bool Logout();
  bool Disconnect();
  void LastErrorText(MkString& out);
  const char* lastErrorText();

  // The component behind the facade.
  ClsImap& impl() { return *impl_; }

 private:
  ClsImap* impl_;  // owned
  bool utf8_ = false;
  int ringIndex_ = 0;
  MkString ring_[10];
};
