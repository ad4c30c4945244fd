/*
 * Creates mailboxes and appends messages, and turns mailbox names into their wire form. Both
 * operations encode the name with encodeMailboxName, run one engine command, put the reply lines
 * into lastResponse_ and succeed only if the exchange completed and the server answered OK. After
 * an append, readAppendUid picks the new message's UID out of that same stored reply, so the reply
 * has to be joined first.
 */
#include <cstdio>
#include <cstring>

#include "mail/charset/Utf7.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/DateParser.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/ClsImap.h"
#include "mail/net/ImapResultSet.h"

namespace {

// Stands in for the separator while the rest of the name is encoded, so the separator stays literal.
const char* const separatorMark = "9SEPARATORCHAR9";

// Printable ASCII from 0x20 to 0x7E can be sent as it stands, except "&", which opens an encoded
// run in modified UTF-7. The bytes of a non-ASCII UTF-8 character are all above 0x7E, so one such
// character is enough to need encoding.
bool needsEncoding(const StringBuffer& name) {
  for (int i = 0; i < name.getSize(); ++i) {
    unsigned char c = static_cast<unsigned char>(name.getString()[i]);
    if (c > 0x7E || c < 0x20 || c == '&') return true;
  }
  return false;
}

}  // namespace

bool ClsImap::checkAuthenticated() {
  // IsConnected and IsLoggedIn take the object's lock again while the calling method already holds
  // it, so the lock has to be re-entrant.
  bool connected = IsConnected();
  if (connected && IsLoggedIn()) return true;
  log_.logError(connected ? "Connected to an IMAP server, but not logged in." : "Not connected to an IMAP server.");
  log_.logError("Not in the authenticated state");
  // Replaces the previous server reply, so the caller does not take old text for the answer to
  // this call. The log context stays open here; the caller must leave it.
  lastResponse_.setString("Not in the authenticated state");
  return false;
}

void ClsImap::encodeMailboxName(StringBuffer& name, LogBase&) {
  if (!needsEncoding(name)) return;
  // With "." as separator, "Entwürfe.2024" has its dot swapped for the mark, is encoded, and gets
  // the dot back: "Entw&APw-rfe.2024". The mark is all letters and digits, which modified UTF-7
  // passes unchanged. A separator that is not exactly one character is not protected, which also
  // avoids searching for an empty string.
  bool keepSeparator = separatorChar_.getSize() == 1;
  if (keepSeparator) name.replaceAllOccurances(separatorChar_.getString(), separatorMark);
  XString text;
  text.setFromUtf8(name.getString());
  DataBuffer units;
  units.appendBytes(text.getUtf16(), uint32_t(text.getSizeUtf16()));
  DataBuffer encoded;
  utf16ToImapUtf7(units, encoded);
  name.clear();
  name.appendDataBuffer(encoded);
  if (keepSeparator) name.replaceAllOccurances(separatorMark, separatorChar_.getString());
}

void ClsImap::setLastResponse(const ImapResultSet& result) {
  lastResponse_.clear();
  result.joinLines(lastResponse_);
  lastResponse_.append("\r\n");
  lastResponse_.shorten(2);
}

bool ClsImap::CreateMailbox(XString& mailbox, ProgressEvent* progress) {
  CritSecExitor guard(*this);
  enterContextBase("CreateMailbox");
  log_.logData("mailbox", mailbox.getUtf8());
  if (!checkAuthenticated()) {
    log_.leaveContext();
    return false;
  }
  ProgressMonitor monitor(progress, 0);
  log_.logData("separatorChar", separatorChar_.getString());
  StringBuffer encoded(mailbox.getUtf8());
  encodeMailboxName(encoded, log_);
  log_.logData("utf7EncodedMailboxName", encoded.getString());
  ImapResultSet result;
  bool exchanged = imap_.createMailbox(encoded.getString(), result, log_, &monitor);
  setLastResponse(result);
  bool ok = exchanged && result.isOK(log_);
  if (!ok) {
    log_.logError("Failed to create mailbox");
    log_.logData("mailbox", encoded.getString());
    // Trims a copy for the log, so lastResponse_ keeps the reply as received.
    StringBuffer trimmed(lastResponse_);
    trimmed.trim2();
    log_.logData("ImapResponse", trimmed.getString());
  }
  logSuccessFailure(ok);
  log_.leaveContext();
  return ok;
}

bool ClsImap::AppendMimeWithDate(XString& mailbox, const char* mime, uint32_t mimeLength, const ZuradidSysTime& date,
                                 ProgressEvent* progress) {
  CritSecExitor guard(*this);
  enterContextBase("AppendMimeWithDate");
  log_.logDateTime("DateTime", date);
  ProgressMonitor monitor(progress, mimeLength);
  // Works on a copy because the caller's date is const; the local flag must be set before the text
  // is made from it.
  ZuradidSysTime local = date;
  local.local = true;
  StringBuffer rfc822;
  DateParser::sysTimeToRfc822(local, rfc822);
  StringBuffer internalDate;
  // Drops the weekday and hyphenates the date, since APPEND takes its own date form rather than
  // the RFC 822 one.
  formatImapDate(rfc822.getString(), internalDate);
  bool ok = appendMime(mailbox.getUtf8(), mime, mimeLength, internalDate.getString(), monitor);
  // Runs after a failed append too, so the progress count is used up on both outcomes.
  monitor.consumeRemaining();
  logSuccessFailure(ok);
  log_.leaveContext();
  return ok;
}

bool ClsImap::appendMime(const char* mailbox, const char* mime, uint32_t mimeLength, const char* date,
                         ProgressMonitor& monitor) {
  log_.logData("mailbox", mailbox);
  log_.logData("separatorChar", separatorChar_.getString());
  StringBuffer encoded(mailbox);
  encodeMailboxName(encoded, log_);
  log_.logData("utf7EncodedMailboxName", encoded.getString());
  ImapResultSet result;
  bool exchanged = imap_.appendMime(encoded.getString(), reinterpret_cast<const uint8_t*>(mime), mimeLength, date,
                                    appendSeen_, false, false, false, false, result, log_, &monitor);
  lastResponse_.clear();
  result.joinLines(lastResponse_);
  // Reads lastResponse_, so it must follow the joinLines call above.
  readAppendUid();
  return exchanged && result.isOK(log_);
}

void ClsImap::readAppendUid() {
  const char* found = std::strstr(lastResponse_.getString(), "APPENDUID");
  if (found == nullptr) return;
  unsigned long validity = 0, uid = 0;
  // The 10 skips the nine letters of "APPENDUID" and the space after them. From "[APPENDUID 1420
  // 57]" this reads validity 1420 and UID 57. Both numbers must parse before either is stored;
  // otherwise the UID becomes 0.
  if (std::sscanf(found + 10, "%lu %lu", &validity, &uid) == 2) {
    uidValidity_ = uint32_t(validity);
    lastAppendedUid_ = uint32_t(uid);
  } else {
    lastAppendedUid_ = 0;
  }
}
