/*
 * Wraps one Email2 tree for callers that pass XString values and read a log. Loading parses a file
 * into a new tree and swaps it in only on success. Beside the tree, m_asLoaded may hold the
 * original bytes of a secured message; while it is not empty, the MIME text comes from it and not
 * from the tree. Code that changes the message must therefore clear m_asLoaded, or the change will
 * not show in GetMime.
 */
#include "mail/mime/ClsEmail.h"

#include "mail/charset/UnicodeInfo.h"
#include "mail/charset/_mkCharset.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/DateParser.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/Email2.h"

#include <cstdio>
#include <cstdlib>

namespace {

const uint32_t asciiCheckLength = 50000;

// Looks at no more than the first 50000 bytes, so the cost stays bounded for large messages. An
// empty text counts as 7-bit.
bool leadIs7bit(const StringBuffer& text) {
  int count = text.getSize() < int(asciiCheckLength) ? text.getSize() : int(asciiCheckLength);
  return count == 0 || text.is7bit(count);
}

}  // namespace

// createNewEmail gives null when memory runs out, which is why the accessors test m_email.
ClsEmail::ClsEmail() : m_email(Email2::createNewEmail()) {}

ClsEmail::~ClsEmail() {
  enterCriticalSection();
  delete m_email;
  m_email = nullptr;
  leaveCriticalSection();
}

bool ClsEmail::LoadEml(XString& path) {
  enterContextBase("LoadEml");
  bool success = loadEmlFile(path);
  logSuccessFailure(success);
  log_.leaveContext();
  return success;
}

bool ClsEmail::loadEmlFile(XString& path) {
  log_.logData("filename", path.getUtf8());
  DataBuffer bytes;
  if (!bytes.loadFileUtf8(path.getUtf8(), &log_)) return false;
  // Tries out a block as large as the file, at least 64000 bytes, and frees it at once: when
  // memory is short, the load ends here with a log entry and the current message intact.
  void* probe = std::malloc(bytes.getSize() < 64000 ? 64000 : bytes.getSize());
  if (probe == nullptr) {
    log_.logError("Too low on memory...");
    return false;
  }
  std::free(probe);
  const uint8_t* data = bytes.getData();
  // Drops a UTF-8 byte order mark, which would otherwise stand before the first header name. The
  // data pointer is not used after this, as the removal changes the buffer.
  if (bytes.getSize() > 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) bytes.removeFromStart(3);

  // Only a secured message's bytes are kept past the load, to be written out as they came.
  Email2* loaded = Email2::createFromMimeObject1(bytes, true, m_unwrapper, log_, false);
  // The old message is deleted only below this point, so a failed parse keeps it.
  if (loaded == nullptr) return false;
  delete m_email;
  m_email = loaded;
  // Cleared first, so that bytes of the message loaded before cannot outlive it when the new one
  // has no security layer.
  m_asLoaded.clear();
  if (m_email->securityRecord().hadSecurityLayer) m_asLoaded.takeFrom(&bytes);
  StringBuffer name(path.getUtf8());
  name.toLowerCase();
  if (name.endsWith(".mht")) {
    m_email->fixMhtContentLocations(log_);
    // The tree was just altered, so the loaded bytes no longer match it and the text must be
    // assembled.
    m_asLoaded.clear();
  }
  return true;
}

void ClsEmail::appendMimeText(StringBuffer& out) {
  if (m_asLoaded.getSize() != 0) {
    out.appendDataBuffer(m_asLoaded);
    return;
  }
  // Changes the tree itself, not a copy: bodies stay re-encoded after the call. It must run before
  // AssembleMime, which writes the encodings it finds.
  m_email->encodeEightBitBodies(log_);
  m_email->AssembleMime(m_email, out, log_, 0);
}

void ClsEmail::GetMime(XString& out) {
  enterContextBase("GetMime");
  out.clear();
  if (m_email != nullptr) {
    StringBuffer mime;
    // The text goes on through interfaces of characters, ANSI or UTF-8: only 7-bit text passes them
    // unchanged, whatever charsets its parts are written in.
    appendMimeText(mime);
    if (!leadIs7bit(mime)) {
      m_email->ensureCharset();
      int codePage = m_email->getCodePage();
      // 65001 is the code page of UTF-8, the form setFromUtf8N takes. With code page 0 the source
      // charset is unknown and the bytes go on unconverted.
      if (codePage != 0) mime.convertEncoding(codePage, 65001);
    }
    out.setFromUtf8N(mime.getString(), mime.getSize());
  }
  log_.leaveContext();
}

void ClsEmail::get_EmailDate(ZuradidSysTime& out) {
  enterContextBase("get_EmailDate");
  if (m_email != nullptr) m_email->getDate(out);
  DateParser::normalizeSysTime(out);
  log_.leaveContext();
}

void ClsEmail::get_Subject(XString& out) {
  enterContextBase("Subject");
  StringBuffer subject;
  if (m_email != nullptr) m_email->getSubject(subject);
  log_.logData("subject", subject.getString());
  out.setFromUtf8(subject.getString());
  log_.leaveContext();
}

void ClsEmail::put_Subject(XString& subject) {
  if (m_email == nullptr) return;
  enterContextBase("Subject");
  log_.logInfo(
      "ATTENTION: This is the last-error information for the Email object, NOT the MailMan or Imap "
      "objects.");
  const char* text = subject.getUtf8();
  // Decides between choosing a charset from the subject's characters and keeping the one in force.
  // An empty subject offers no characters to judge by, so it leaves the charset undefined.
  int codePage = m_email->getEffectiveCodePage();
  if (codePage == 0 && text[0] != '\0') {
    UnicodeInfo counts;
    const uint16_t* units = subject.getUtf16();
    int32_t count = 0;
    while (units[count] != 0) ++count;
    counts.countCharacters(units, count);
    _mkCharset charset;
    counts.SuggestCharset(charset, nullptr, log_, false);
    m_email->setCharset(charset);
    log_.logInfo("No email charset defined yet.");
    log_.logData("usingCharset", charset.getName());
  } else if (codePage != 0) {
    log_.logInfo("Email charset already defined.");
    _mkCharset charset;
    charset.setByCodePage(codePage);
    log_.logData("charset", charset.getName());
  }
  StringBuffer current;
  m_email->getSubject(current);
  // Another subject makes another message, which only the tree can write.
  if (!current.equals(subject.getUtf8())) m_asLoaded.clear();
  // Runs even when the subject is equal, but then m_asLoaded stays and GetMime still returns the
  // original bytes.
  m_email->setHeaderField("Subject", subject.getUtf8());
  log_.leaveContext();
}

// Opens no log context, unlike its neighbours.
void ClsEmail::get_From(XString& out) {
  StringBuffer from;
  if (m_email != nullptr) m_email->getFromFullAddress(from);
  out.setFromUtf8(from.getString());
}

bool ClsEmail::GetTo(int index, XString& out) {
  enterContextBase("GetTo");
  StringBuffer address;
  bool found = m_email != nullptr && m_email->getToAddr(index, address);
  // Runs whether or not an address was found; address starts empty.
  out.setFromUtf8(address.getString());
  log_.leaveContext();
  return found;
}

bool ClsEmail::GetAttachmentFilename(int index, XString& out) {
  enterContextBase("GetAttachmentFilename");
  bool found = false;
  if (m_email == nullptr) {
    log_.logError("No internal email object");
  } else {
    log_.logDataLong("index", index);
    Email2* attachment = m_email->getAttachment(index);
    // Only this branch writes out; in the failing cases the caller's text stays as it was.
    if (attachment != nullptr) {
      StringBuffer name;
      attachment->getAttachmentFilename(name);
      log_.logData("filename", name.getString());
      out.setFromUtf8(name.getString());
      found = true;
    } else {
      // The longest message, with an 11-character negative index, takes 57 characters and the
      // closing zero, so 96 is enough.
      char message[96];
      std::snprintf(message, sizeof message, "Index out of range: no attachment at index = %d.", index);
      log_.logError(message);
      log_.logDataLong("index", index);
      log_.logDataLong("num_attachments", m_email->getNumAttachments(log_));
    }
  }
  log_.leaveContext();
  return found;
}
