#pragma once

#include "mail/core/Logger.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidObject.h"

// Base of every component: its log and the two steps that frame each public method. A method starts with
// enterContextBase, ends with logSuccessFailure and leaveContext, and the text of the log is then the
// record of that one call, the component's last-error text.
class ClsBase : public ZuradidObject {
 public:
  ClsBase() = default;
  ~ClsBase() override = default;
  ClsBase(const ClsBase&) = delete;
  ClsBase& operator=(const ClsBase&) = delete;

  // Drops the previous call's record, opens a context named after the method and logs the environment.
  void enterContextBase(const char* methodName);
  // "Success." as an info, or "Failed." as an error, in the method's context.
  void logSuccessFailure(bool success);
  // The text rendering of the log as UTF-8; with crlf every line break becomes CR LF.
  void copyLastLogText(XString& target, bool crlf);

  // "Username", "Architecture" and "Language".
  static void logEnvironment(LogBase& log);

 protected:
  Logger log_;
};
