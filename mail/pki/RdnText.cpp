/*
 * Turns the XML form of a relative distinguished name into text. appendRdnText visits the children
 * of a set and hands each to appendTypeAndValue, which reads the OID, gets the value through
 * appendNameValueText and has appendValue quote it where needed. They share one cursor that is
 * moved in place, so a function that descends must climb back before it returns. The length of the
 * output so far decides the separator.
 */
#include "mail/pki/RdnText.h"

#include <cstring>
#include <memory>

#include "mail/core/ClsXml.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/pki/Utf16BeText.h"

namespace {

struct AttributeName {
  const char* oid;
  const char* name;
};

const AttributeName attributeNames[] = {
    {"1.2.840.113549.1.9.1", "E"},
    {"2.5.4.3", "CN"},
    {"2.5.4.11", "OU"},
    {"2.5.4.10", "O"},
    {"2.5.4.7", "L"},
    {"2.5.4.8", "ST"},
    {"2.5.4.9", "STREET"},
    {"2.5.4.6", "C"},
    {"2.5.4.17", "PostalCode"},
    {"2.5.4.4", "Surname"},
    {"2.5.4.5", "SN"},
    {"2.5.4.12", "Title"},
    {"2.5.4.13", "Description"},
    {"2.5.4.14", "SearchGuide"},
    {"2.5.4.15", "BusinessCategory"},
    {"2.5.4.16", "PostalAddress"},
    {"2.5.4.18", "PostOfficeBox"},
    {"2.5.4.19", "PhysicalDeliveryOfficeName"},
    {"2.5.4.20", "TelephoneNumber"},
    {"2.5.4.23", "FaxNumber"},
    {"0.9.2342.19200300.100.1.25", "DC"},
};

// Universal string kinds the XML form keeps in base64: BMPString, and the 8-bit ones without a name.
constexpr int bmpStringTag = 30;
constexpr int byteStringTags[] = {18, 26, 27};

bool needsQuotes(const char* value, size_t length) {
  // An empty value has to leave here, as value[length - 1] would read in front of the string.
  if (length == 0) return false;
  if (value[0] == ' ' || value[0] == '#' || value[length - 1] == ' ') return true;
  return std::strpbrk(value, "\"+,;<>\\") != nullptr;
}

void appendValue(const char* value, XString& out) {
  size_t length = std::strlen(value);
  if (!needsQuotes(value, length)) {
    out.appendUtf8(value);
    return;
  }
  // Inside the quotes only the quote and the backslash need escaping: a"b, c is written as "a\"b,
  // c".
  StringBuffer quoted("\"");
  for (size_t i = 0; i < length; ++i) {
    if (value[i] == '"' || value[i] == '\\') quoted.appendChar('\\');
    quoted.appendChar(value[i]);
  }
  quoted.appendChar('"');
  out.appendUtf8(quoted.getString());
}

bool isByteString(int tag) {
  for (int byteTag : byteStringTags) {
    if (tag == byteTag) return true;
  }
  return false;
}

}  // namespace

void appendNameValueText(ClsXml& cursor, StringBuffer& out) {
  // An element with another name already holds its text, so the content is copied without
  // decoding.
  if (!cursor.tagEquals("universal")) {
    out.append(cursor.getContent());
    return;
  }
  int tag = cursor.getAttrValueInt("tag");
  if (tag != bmpStringTag && !isByteString(tag)) {
    out.append(cursor.getContent());
    return;
  }
  // The tag picks the decoding: 30 is converted from big-endian UTF-16, while 18, 26 and 27 are
  // copied byte for byte.
  DataBuffer bytes;
  bytes.appendEncoded(cursor.getContent(), "base64");
  if (tag == bmpStringTag)
    appendUtf16BeAsUtf8(bytes.getData(), bytes.getSize(), out);
  else
    out.appendN(reinterpret_cast<const char*>(bytes.getData()), static_cast<int>(bytes.getSize()));
}

namespace {

// One AttributeTypeAndValue at the cursor; the cursor ends where it began.
bool appendTypeAndValue(ClsXml& cursor, bool withNames, bool sameRdn, XString& out, LogBase& log) {
  if (!cursor.tagEquals("sequence")) {
    log.logError("DistinguishedName: Expected sequence.");
    return false;
  }
  if (!cursor.moveToFirstChild()) return true;
  // Kept in a variable because the cursor moves on to the value before the result is needed.
  bool isOid = cursor.tagEquals("oid");
  StringBuffer oid(cursor.getContent());
  // An OID with no value after it writes nothing, not even a separator, and still counts as
  // success.
  if (isOid && cursor.moveToNextSibling()) {
    if (sameRdn)
      out.appendUtf8(" + ");
    else if (out.getSizeUtf8() > 0)
      out.appendUtf8(", ");
    if (withNames) {
      appendAttributeName(oid.getString(), out);
      out.appendUtf8("=");
    }
    StringBuffer value;
    appendNameValueText(cursor, value);
    appendValue(value.getString(), out);
  }
  // One step up is enough, whether or not the cursor moved on from the OID to its sibling.
  cursor.moveToParent();
  if (!isOid) log.logError("DistinguishedName: Expected oid.");
  return isOid;
}

}  // namespace

void appendAttributeName(const char* oid, XString& out) {
  for (const AttributeName& entry : attributeNames) {
    if (std::strcmp(entry.oid, oid) == 0) {
      out.appendUtf8(entry.name);
      return;
    }
  }
  out.appendUtf8("OID.");
  out.appendUtf8(oid);
}

bool appendRdnText(ClsXml& cursor, bool withNames, XString& out, LogBase& log) {
  if (!cursor.tagEquals("set")) {
    log.logError("DistinguishedName: Expected set.");
    return false;
  }
  if (!cursor.moveToFirstChild()) return true;
  bool success = true;
  int before = out.getSizeUtf8();
  do {
    // Measured against the length at entry, so a pair that wrote nothing does not cause a " + "
    // before the next. If out holds "CN=a" (4 bytes) at entry, the first pair tests 4 > 4, which
    // is false, and gets ", "; the one after it gets " + ".
    bool sameRdn = out.getSizeUtf8() > before;
    // The call stands left of && so that the remaining pairs are still written after one has
    // failed.
    success = appendTypeAndValue(cursor, withNames, sameRdn, out, log) && success;
  } while (cursor.moveToNextSibling());
  cursor.moveToParent();
  return success;
}
