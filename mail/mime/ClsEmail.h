#pragma once

#include "mail/core/ClsBase.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidCritSec.h"
#include "mail/core/ZuradidSysTime.h"
#include "mail/core/DataBuffer.h"
#include "mail/pki/SmimeUnwrapper.h"

class Email2;

// The e-mail component: one message, loaded from an EML file and read back. Each public method starts
// the log afresh, so that the log holds the record of the last call. A signed or encrypted message is
// read unwrapped and written out as it came.
class ClsEmail : public ClsBase, public ZuradidCritSec {
 public:
  ClsEmail();
  ~ClsEmail() override;

  bool LoadEml(XString& path);
  void GetMime(XString& out);
  void get_EmailDate(ZuradidSysTime& out);
  void get_Subject(XString& out);
  void put_Subject(XString& subject);
  void get_From(XString& out);
  bool GetTo(int index, XString& out);
  bool GetAttachmentFilename(int index, XString& out);

  // The stores searched for the keys and certificates of signed and encrypted messages.
  SystemCerts& certificateFinder() { return m_unwrapper.systemCerts(); }

 private:
  bool loadEmlFile(XString& path);
  void appendMimeText(StringBuffer& out);

  Email2* m_email = nullptr;  // owned
  SmimeUnwrapper m_unwrapper;
  // The bytes of a loaded message whose security layers were unwrapped, as long as it stands as it
  // came: the unwrapped tree no longer holds its signature or encryption. Empty otherwise.
  DataBuffer m_asLoaded;
};
