/*
 * Creates message entities and gives access to their header fields, part list and content type
 * table. Header text lives in m_header, while the content fields, sender and recipients are also
 * held in parsed members. Writing or removing a field therefore has to deal with both places:
 * setHeaderField passes several names to their own setters, and removeHeaderField empties the
 * members that belong to the name. The type and extension lookups use no entity state and only
 * scan the table.
 */
#include "mail/mime/Email2.h"

#include "mail/core/AsciiCase.h"
#include "mail/core/DateParser.h"
#include "mail/mime/MimeTypeTable.h"
#include "mail/mime/Rfc822Address.h"

#include <initializer_list>
#include <new>

Email2::Email2() {
  // The four lists delete their entries themselves; m_from is a plain pointer and needs the
  // destructor.
  m_parts.setOwnsObjects(true);
  m_to.setOwnsObjects(true);
  m_cc.setOwnsObjects(true);
  m_bcc.setOwnsObjects(true);
  m_date.getCurrentGmt();
}

Email2::~Email2() { delete m_from; }

Email2* Email2::createNewEmail() {
  auto* email = new (std::nothrow) Email2();
  if (email == nullptr) return nullptr;
  email->setHeaderField("MIME-Version", "1.0");
  StringBuffer now;
  DateParser::getCurrentRfc822Date(now);
  email->setDate(now.getString());
  email->generateMessageId();
  email->setContentType("text/plain", nullptr, nullptr, nullptr, _mkCharset(), nullptr, nullptr, nullptr);
  email->setEncoding("7bit");
  email->setHeaderField("X-Priority", "3 (Normal)");
  // Gives back spare room in the eleven cached strings once the standard fields are set.
  for (StringBuffer* cache : {&email->m_contentType, &email->m_disposition, &email->m_encoding, &email->m_contentId,
                              &email->m_name, &email->m_protocol, &email->m_micalg, &email->m_boundary,
                              &email->m_smimeType, &email->m_filename, &email->m_typeParam})
    cache->minimizeMemory();
  return email;
}

Email2* Email2::getPart(int index) const { return static_cast<Email2*>(m_parts.elementAt(index)); }

// A null part is refused. On false the caller still has to delete the part.
bool Email2::addPart(Email2* part) { return part != nullptr && m_parts.appendPtr(part); }

bool Email2::insertPart(int index, Email2* part) { return part != nullptr && m_parts.insertAt(index, part); }

bool Email2::getHeaderField(const char* name, StringBuffer& out) const { return m_header.getFieldUtf8(name, out); }

void Email2::setHeaderField(const char* name, const char* value, bool insertFirst) {
  if (name == nullptr || name[0] == '\0') return;
  StringBuffer text(value == nullptr ? "" : value);
  // Without line breaks a value cannot start another header line: "a\r\nBcc: b" becomes "aBcc: b".
  text.removeChar('\r');
  text.removeChar('\n');
  StringBuffer fieldName(name);
  // These names go to their own setters, which get the cleaned text but not insertFirst; that flag
  // counts only in the last branch.
  if (fieldName.equalsIgnoreCase("Content-Transfer-Encoding"))
    setEncoding(text.getString());
  else if (fieldName.equalsIgnoreCase("Content-ID"))
    setContentId(text.getString());
  else if (fieldName.equalsIgnoreCase("Date"))
    setDate(text.getString());
  else if (fieldName.equalsIgnoreCase("From"))
    setFromFullAddress(text.getString());
  else if (fieldName.equalsIgnoreCase("Reply-To"))
    setReplyTo(text.getString());
  else
    m_header.replaceFieldEx(name, text.getString(), insertFirst);
}

void Email2::removeHeaderField(const char* name) {
  if (name == nullptr) return;
  // The header line goes first, whatever the name; the branches below then drop the parsed copy,
  // so that readers of the members do not still see the removed field.
  m_header.removeField(name, true);
  StringBuffer fieldName(name);
  if (fieldName.equalsIgnoreCase("to")) {
    m_to.removeAllObjects();
  } else if (fieldName.equalsIgnoreCase("cc")) {
    m_cc.removeAllObjects();
  } else if (fieldName.equalsIgnoreCase("bcc")) {
    m_bcc.removeAllObjects();
  } else if (fieldName.equalsIgnoreCase("content-type")) {
    // All of these are parameters or parts of Content-Type, as are the charset and the flowed flag
    // below. One left behind would return to the header when rebuildContentType writes from the
    // cached values.
    for (StringBuffer* cache :
         {&m_contentType, &m_name, &m_protocol, &m_micalg, &m_boundary, &m_smimeType, &m_typeParam})
      cache->clear();
    m_charset.clear();
    m_flowed = false;
  } else if (fieldName.equalsIgnoreCase("Content-Disposition")) {
    // The file name goes with the disposition; m_name belongs to Content-Type and stays.
    m_disposition.clear();
    m_filename.clear();
  } else if (fieldName.equalsIgnoreCase("Content-Transfer-Encoding")) {
    m_encoding.clear();
  } else if (fieldName.equalsIgnoreCase("Content-ID")) {
    m_contentId.clear();
  } else if (fieldName.equalsIgnoreCase("From")) {
    delete m_from;
    // Set to null because the destructor deletes m_from again.
    m_from = nullptr;
  }
}

bool Email2::getHeaderFieldName(int index, StringBuffer& out) const { return m_header.getFieldName(index, out); }

bool Email2::getHeaderFieldValue(int index, StringBuffer& out) const { return m_header.getFieldValue(index, out); }

bool Email2::headerFieldMatches(const char* name, const char* pattern, bool caseSensitive) const {
  // The header's flag has the opposite sense, true for ignoring case, hence the negation.
  return m_header.fieldMatches(name, pattern, !caseSensitive);
}

void Email2::getSubject(StringBuffer& out) const { m_header.getFieldUtf8("Subject", out); }

void Email2::getExpressionTermValue(const char* name, StringBuffer& out) {
  if (name == nullptr) return;
  // The comparison ignores case, so "Body" also gives the message text, and a header field of that
  // name cannot be reached here.
  if (compareIgnoreCaseAscii(name, "body") == 0)
    getBodyText(out);
  else
    m_header.getFieldUtf8(name, out);
}

void Email2::contentTypeForExtension(const char* extension, StringBuffer& out) {
  if (extension == nullptr) return;
  // The table is a flat list with a type at each even index and its extension right after: pair 0
  // reads entries 0 and 1, pair 2 reads 2 and 3. A row with both strings empty ends it; one empty
  // string alone does not.
  for (int pair = 0;; pair += 2) {
    const char* type = getMimeTypeTableEntry(pair);
    const char* tableExtension = getMimeTypeTableEntry(pair + 1);
    if (*type == '\0' && *tableExtension == '\0') return;
    if (compareIgnoreCaseAscii(tableExtension, extension) == 0) {
      // Appended, so the caller passes an empty buffer to get the type alone. The first matching
      // row wins, and without a match out stays unchanged.
      out.append(type);
      return;
    }
  }
}

bool Email2::extensionForContentType(const char* type, StringBuffer& out) {
  if (type == nullptr) return false;
  for (int pair = 0;; pair += 2) {
    const char* tableType = getMimeTypeTableEntry(pair);
    const char* extension = getMimeTypeTableEntry(pair + 1);
    if (*tableType == '\0' && *extension == '\0') return false;
    // The type is compared whole, so parameters such as a charset must be cut off beforehand. When
    // several extensions share a type, the row that comes first decides.
    if (compareIgnoreCaseAscii(tableType, type) == 0) {
      out.append(extension);
      return true;
    }
  }
}
