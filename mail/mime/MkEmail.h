#pragma once

#include "mail/core/MkObject.h"
#include "mail/core/MkString.h"
#include "mail/core/SystemTimeRecord.h"

using MkSystemTime = SystemTimeRecord;

class ClsEmail;

// The public e-mail object: C strings in and out, ANSI or UTF-8 by the Utf8 flag. The C strings it
// answers come from a ring of ten strings, each valid until ten more such answers have been given.
class MkEmail : public MkObject {
 public:
  MkEmail();
  ~MkEmail() override;

  void put_Utf8(bool utf8) { m_utf8 = utf8; }
  bool LoadEml(const char* path);
  void GetMime(MkString& out);
  void get_From(MkString& out);
  void get_Subject(MkString& out);
  void put_Subject(const char* subject);
  void get_EmailDate(MkSystemTime& out);
  bool GetTo(int index, MkString& out);
  bool GetAttachmentFilename(int index, MkString& out);
  void LastErrorText(MkString& out);

  const char* getTo(int index);
  const char* getAttachmentFilename(int index);
  const char* lastErrorText();

 private:
  MkString& nextRingSlot();
  const char* answer(MkString& slot);

  bool m_utf8 = false;
  bool m_ownsImpl = true;
  ClsEmail* m_impl;  // owned while m_ownsImpl; null only when memory ran out
  int m_ringIndex = 0;
  MkString m_ring[10];
};
