#pragma once

#include "mail/core/ClsBase.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidCritSec.h"
#include "mail/core/ZuradidSysTime.h"
#include "mail/mime/LayersKeptUnwrapper.h"

class Email2;

// The e-mail component: one message, loaded from an EML file and read back. Each public method starts
// the log afresh, so that the log holds the record of the last call.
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

 private:
  bool loadEmlFile(XString& path);

  Email2* m_email = nullptr;  // owned
  LayersKeptUnwrapper m_unwrapper;
};
