#include "platform/cdo/CdoMessageContent.h"

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/DateParser.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogNull.h"
#include "mail/mime/AddressList.h"
#include "mail/mime/Email2.h"
#include "mail/mime/LayersKeptUnwrapper.h"
#include "mail/mime/Rfc822Address.h"

namespace {

std::string textOf(const StringBuffer& buffer) {
  return std::string(buffer.getString(), static_cast<size_t>(buffer.getSize()));
}

// A multipart whose boundary never occurs (or that names none) has no
// parts: its text is its own body.
bool isChildlessMultipart(const Email2& entity) { return entity.isMultipart() && entity.getNumParts() == 0; }

std::string bodyOf(Email2* part) {
  if (part != nullptr && isChildlessMultipart(*part)) {
    const DataBuffer& own = *part->getBodyBuffer();
    return std::string(reinterpret_cast<const char*>(own.getData()), own.getSize());
  }
  StringBuffer body;
  if (part != nullptr) part->getBodyText(body);
  return textOf(body);
}

// The system's time zone, read again at most once a second on each thread:
// asked for it with each date, Wine looks at the zone's file every time, a
// wait in the system that threads reading messages side by side queue for.
// A zone the user changes shows within the second. Null when it cannot be
// read.
const TIME_ZONE_INFORMATION* localZone() {
  constexpr ULONGLONG kReadEveryMs = 1000;
  thread_local TIME_ZONE_INFORMATION zone;
  thread_local bool known = false;
  thread_local bool read = false;
  thread_local ULONGLONG readAt = 0;
  const ULONGLONG now = GetTickCount64();
  if (!read || now - readAt >= kReadEveryMs) {
    known = GetTimeZoneInformation(&zone) != TIME_ZONE_ID_INVALID;
    read = true;
    readAt = now;
  }
  return known ? &zone : nullptr;
}

// A date field's value as an automation date in local time; 0 when it is no date.
DATE automationDate(const std::string& value) {
  ZuradidSysTime parsed;
  if (value.empty() || !DateParser::parseRfc822Date(value.c_str(), parsed)) return 0;
  SYSTEMTIME utc = {parsed.year, parsed.month,  parsed.dayOfWeek, parsed.day,
                    parsed.hour, parsed.minute, parsed.second,    parsed.milliseconds};
  SYSTEMTIME local;
  const TIME_ZONE_INFORMATION* zone = localZone();
  if (zone == nullptr || !SystemTimeToTzSpecificLocalTime(zone, &utc, &local)) local = utc;
  DATE date = 0;
  return SystemTimeToVariantTime(&local, &date) ? date : 0;
}

// A container the body search does not open, such as a delivery report.
bool isUnknownContainer(const Email2& entity) {
  return entity.isMultipart() && !entity.isMultipartMixed() && !entity.isMultipartAlternative() &&
         !entity.isMultipartRelated() && !entity.contentTypeEquals("multipart/signed");
}

// MIME reads a multipart kind it does not know as mixed content, so its children are searched in
// document order: the human-readable first part of a report is its body.
Email2* bodyPartIn(Email2* entity, Email2* (Email2::*find)()) {
  if (!isUnknownContainer(*entity)) return (entity->*find)();
  for (int i = 0; i < entity->getNumParts(); ++i) {
    if (Email2* found = bodyPartIn(entity->getPart(i), find)) return found;
  }
  return nullptr;
}

}  // namespace

CdoMessageContent::CdoMessageContent() = default;
CdoMessageContent::~CdoMessageContent() = default;

bool CdoMessageContent::load(const BYTE* bytes, size_t count) {
  DataBuffer buffer;
  if (count > UINT32_MAX || !buffer.appendBytes(bytes, static_cast<uint32_t>(count))) return false;
  LayersKeptUnwrapper unwrapper;
  LogNull log;
  m_email.reset(Email2::createFromMimeObject1(buffer, true, unwrapper, log, false));
  return m_email != nullptr;
}

std::string CdoMessageContent::headerField(const char* name) const {
  StringBuffer value;
  if (m_email != nullptr) m_email->getHeaderField(name, value);
  return textOf(value);
}

// The addresses of the field, each as "name" <address> or the bare address, joined by commas. The
// null address of a bounce names no one to show or answer, whatever display name it carries.
std::string CdoMessageContent::addressField(const char* name) const {
  std::string value = headerField(name);
  ExtPtrArray addresses;
  addresses.setOwnsObjects(true);
  LogNull log;
  parseAddressList(value.c_str(), true, addresses, false, log);
  std::string joined;
  for (int i = 0; i < addresses.getSize(); ++i) {
    const Rfc822Address* address = static_cast<Rfc822Address*>(addresses.elementAt(i));
    if (*address->getAddress() == '\0') continue;
    StringBuffer full;
    address->getFullAddress(full);
    joined += (joined.empty() ? "" : ", ") + textOf(full);
  }
  return joined;
}

std::string CdoMessageContent::subject() const {
  StringBuffer subject;
  if (m_email != nullptr) m_email->getSubject(subject);
  return textOf(subject);
}

// A message without a Content-Type field is plain text, and so is the
// text of a multipart message without parts.
Email2* CdoMessageContent::plainBodyPart() const {
  if (m_email == nullptr) return nullptr;
  Email2* plain = bodyPartIn(m_email.get(), &Email2::findPlainAlternative);
  StringBuffer type;
  m_email->getContentType(type);
  if (plain == nullptr && m_email->getNumParts() == 0 && (type.getSize() == 0 || m_email->isMultipart()))
    plain = m_email.get();
  return plain;
}

Email2* CdoMessageContent::htmlBodyPart() const {
  return m_email == nullptr ? nullptr : bodyPartIn(m_email.get(), &Email2::findHtmlAlternative);
}

std::string CdoMessageContent::textBody() const { return bodyOf(plainBodyPart()); }

std::string CdoMessageContent::htmlBody() const { return bodyOf(htmlBodyPart()); }

// The date the first (newest) Received field gives after its semicolon.
DATE CdoMessageContent::receivedTime() const {
  std::string received = headerField("Received");
  size_t semicolon = received.rfind(';');
  return semicolon == std::string::npos ? 0 : automationDate(received.substr(semicolon + 1));
}

DATE CdoMessageContent::sentOn() const { return automationDate(headerField("Date")); }

std::vector<std::string> CdoMessageContent::attachmentNames() const {
  std::vector<std::string> names;
  if (m_email == nullptr) return names;
  LogNull log;
  int count = m_email->getNumAttachments(log);
  for (int i = 0; i < count; ++i) {
    StringBuffer name;
    Email2* attachment = m_email->getAttachment(i);
    if (attachment != nullptr) attachment->getAttachmentFilename(name);
    names.push_back(textOf(name));
  }
  return names;
}
