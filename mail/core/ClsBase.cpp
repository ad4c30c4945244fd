/*
 * Frames a component's public call in its log and hands that log out as text. enterContextBase
 * clears the log and opens a context that the caller has to close with leaveContext, after
 * logSuccessFailure has written the outcome into it.
 */
#include "mail/core/ClsBase.h"

#include "mail/core/ByteOrder.h"
#include "mail/core/LogTexts.h"
#include "mail/core/OsServices.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"

void ClsBase::enterContextBase(const char* methodName) {
  log_.clearLog();
  log_.enterContext(methodName);
  log_.logData(LogTexts::dllDateName, LogTexts::dllDate);
  logEnvironment(log_);
}

void ClsBase::logSuccessFailure(bool success) {
  if (success)
    log_.logInfo(LogTexts::success);
  else
    log_.logError(LogTexts::failed);
}

void ClsBase::copyLastLogText(XString& target, bool crlf) {
  StringBuffer text;
  log_.getLogText(text);
  if (crlf) text.toCRLF();
  target.setFromUtf8(text.getString());
}

void ClsBase::logEnvironment(LogBase& log) {
  StringBuffer user;
  getComputerName(user);
  // The colon separates computer name from user name, and is left out when no computer name was
  // obtained.
  if (user.getSize() > 0) user.appendChar(':');
  getWindowsUserName(user);
  log.logData(LogTexts::userNameName, user.getString());

  StringBuffer architecture(isLittleEndian() ? LogTexts::littleEndian : LogTexts::bigEndian);
  // Pointer size tells a 64-bit build from a 32-bit one, whatever the system it runs on.
  architecture.append(sizeof(void*) == 8 ? LogTexts::pointers64 : LogTexts::pointers32);
  log.logData(LogTexts::architectureName, architecture.getString());

  log.logData(LogTexts::languageName, LogTexts::language);
}
