/*
 * Keeps the content fields of a MIME header in step with the members that cache their parts.
 * Loading goes from header to members: a field is read decoded, its quoted values are set aside by
 * ParamString, and the remaining text is split into parameters. Changes to the disposition, the
 * encoding or a field given by name are written to the header first and then cached again from it.
 * Content-Type setters go the other way: they store all the parts in the members, then build the
 * field from them, so a setter for one part passes the current values of the others along.
 */
#include "mail/mime/MimeMessage2.h"

#include "mail/mime/ParamString.h"
#include "mail/mime/Rfc2231Param.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>

namespace {

// The test for zero is needed because strchr also finds the terminator of the set, and the loops
// that use this would then run past the end of their text.
bool isOneOfChars(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// Takes out blanks inside the text too, not just at its ends. Run it on parameters only after
// ParamString has set the quoted values aside, or a quoted "a b.txt" would lose its blank.
void removeBlanks(StringBuffer& text) {
  text.removeChar(' ');
  text.removeChar('\t');
}

// One parameter of a content field, its quoted value already taken out of its placeholder.
struct Parameter {
  StringBuffer name;
  StringBuffer value;
  // Remembers that the value stood in quotes, so that keepParameter can put them back.
  bool quoted = false;
};

// Walks "name=value;..." (blanks removed), restoring quoted values from their sections.
void forEachParameter(const char* text, const ParamString& params, const std::function<void(const Parameter&)>& take) {
  // For "a=1;;b=2" this hands over (a, 1) and then (b, 2): a run of semicolons counts as one.
  // Callers skip leading semicolons themselves, since one left here would become part of the first
  // name.
  const char* position = text;
  while (*position != '\0') {
    Parameter parameter;
    while (*position != '\0' && *position != '=') parameter.name.appendChar(*position++);
    // One '=' separates name and value: a value may begin with '=' itself ("=_alternative ...").
    if (*position == '=') ++position;
    while (*position != '\0' && *position != ';') parameter.value.appendChar(*position++);
    while (*position == ';') ++position;
    // A value starting with "<[[" is a placeholder; the number right after these three characters
    // is the index of the quoted text in params.
    if (parameter.value.beginsWith("<[[")) {
      const StringBuffer* section = params.getParam(std::atoi(parameter.value.getString() + 3));
      parameter.value.clear();
      // An index without a section leaves the value empty but still marked as quoted.
      if (section != nullptr) parameter.value.appendSb2(*section);
      parameter.quoted = true;
    }
    take(parameter);
  }
}

// A parameter the node does not cache, as it is written back.
void keepParameter(const Parameter& parameter, StringBuffer& kept) {
  // A parameter without a name could not be written back as "name=value" and is dropped.
  if (parameter.name.getSize() == 0) return;
  // The separator goes between parameters only, giving text such as a=1; b="x y". writeContentType
  // relies on this form and inserts it unchanged.
  if (kept.getSize() != 0) kept.append("; ");
  kept.appendSb2(parameter.name);
  kept.appendChar('=');
  if (parameter.quoted) kept.appendChar('"');
  kept.appendSb2(parameter.value);
  if (parameter.quoted) kept.appendChar('"');
}

// A value of an RFC 2231 parameter replaces the plain one: it is the precise form of the two.
void takeExtended(const Rfc2231Param& extended, StringBuffer& out) {
  // Without an extended form the plain value stays. With one, the buffer is cleared first because
  // appendUtf8 adds to what is there.
  if (!extended.found()) return;
  out.clear();
  extended.appendUtf8(out);
}

}  // namespace

// Call this once the header has been parsed and before the body is: parseBodyAt takes the transfer
// encoding from m_encoding.
void MimeMessage2::cacheHeaderFields() {
  cacheContentType();
  cacheContentId();
  cacheDisposition();
  cacheEncoding();
}

// Rebuilds all that is cached of Content-Type. The members are emptied first, so a parameter
// missing from the field leaves nothing of an earlier one behind.
void MimeMessage2::cacheContentType() {
  for (StringBuffer* cached :
       {&m_contentType, &m_protocol, &m_micalg, &m_typeParam, &m_boundary, &m_smimeType, &m_nameParam, &m_otherParams})
    cached->clear();
  m_charset.clear();

  StringBuffer value;
  getHeaderFieldDecoded("content-type", value);
  ParamString params;
  params.setString(value.getString(), true);
  // Points into params, which must stay unchanged while it is read. From "Text/HTML;
  // charset=utf-8" the type becomes "text/html" and the rest "charset=utf-8".
  const char* text = params.getString();
  while (*text != '\0' && !isOneOfChars(*text, "; \t\r")) m_contentType.appendChar(*text++);
  m_contentType.toLowerCase();
  removeBlanks(m_contentType);
  // A type without its subtype ("text") names nothing a reader can use:
  // such a part is plain text, as a part without the field is.
  if (m_contentType.getSize() != 0 && !m_contentType.containsChar('/')) m_contentType.setString("text/plain");
  while (isOneOfChars(*text, "; \t\r\n")) ++text;
  StringBuffer rest(text);
  removeBlanks(rest);

  // Each cached parameter, with the form of its value in the cache.
  struct Cached {
    // Gathers the pieces of the parameter's RFC 2231 form, which may be spread over several
    // parameters of the field.
    Rfc2231Param extended;
    StringBuffer& cache;
    // Set for values that are compared without regard to case. A boundary must match the body's
    // delimiter lines exactly, and a file name is kept as written.
    bool lowerCase;
  };
  // The charset arrives as a name, so it is held here until it can be turned into m_charset at the
  // end.
  StringBuffer charsetName;
  Cached cached[] = {{Rfc2231Param("protocol"), m_protocol, true},    {Rfc2231Param("micalg"), m_micalg, true},
                     {Rfc2231Param("smime-type"), m_smimeType, true}, {Rfc2231Param("type"), m_typeParam, true},
                     {Rfc2231Param("boundary"), m_boundary, false},   {Rfc2231Param("charset"), charsetName, false},
                     {Rfc2231Param("name"), m_nameParam, false}};
  forEachParameter(rest.getString(), params, [&](const Parameter& parameter) {
    for (Cached& entry : cached) {
      if (parameter.name.equalsIgnoreCase(entry.extended.getName())) {
        // A plain parameter given twice keeps its last value.
        entry.cache.setSb(parameter.value);
        return;
      }
      if (entry.extended.take(parameter.name, parameter.value)) return;
    }
    // Parameters without a member of their own are collected here, so that they survive when
    // writeContentType builds the field anew.
    keepParameter(parameter, m_otherParams);
  });
  // Done after the walk so that the extended form wins wherever it stood in the field, and so that
  // lower-casing reaches whichever form was taken.
  for (Cached& entry : cached) {
    takeExtended(entry.extended, entry.cache);
    if (entry.lowerCase) entry.cache.toLowerCase();
  }
  if (charsetName.getSize() != 0) m_charset.setByName(charsetName.getString());
}

// Works like cacheContentType but keeps just the type and the filename. From Attachment;
// filename="a b.txt" it caches "attachment" and "a b.txt"; the blank survives because the quoted
// value was set aside before blanks were removed.
void MimeMessage2::cacheDisposition() {
  m_disposition.clear();
  m_filename.clear();
  StringBuffer value;
  getHeaderFieldDecoded("content-disposition", value);
  ParamString params;
  params.setString(value.getString(), true);
  StringBuffer text(params.getString());
  removeBlanks(text);
  const char* position = text.getString();
  while (*position != '\0' && *position != ';') m_disposition.appendChar(*position++);
  m_disposition.toLowerCase();
  while (*position == ';') ++position;

  Rfc2231Param extendedFilename("filename");
  forEachParameter(position, params, [&](const Parameter& parameter) {
    if (parameter.name.equalsIgnoreCase("filename"))
      m_filename.setSb(parameter.value);
    else
      extendedFilename.take(parameter.name, parameter.value);
  });
  // An extended filename replaces the plain one, whichever came first in the field.
  takeExtended(extendedFilename, m_filename);
}

namespace {

// The second trim removes a blank that stood before the semicolon: " base64 ; x" becomes "base64 ;
// x", then "base64 ", then "base64".
void cacheFirstValue(const StringBuffer& decoded, StringBuffer& out) {
  out.setSb(decoded);
  out.trim2();
  out.chopAtChar(';');
  out.trim2();
}

}  // namespace

void MimeMessage2::cacheContentId() {
  StringBuffer value;
  getHeaderFieldDecoded("content-id", value);
  cacheFirstValue(value, m_contentId);
}

// The case stays as written, so m_encoding has to be compared with equalsIgnoreCase, as
// convertUuencodedBody does.
void MimeMessage2::cacheEncoding() {
  StringBuffer value;
  getHeaderFieldDecoded("content-transfer-encoding", value);
  cacheFirstValue(value, m_encoding);
}

// A null name changes nothing. A null or blank value removes the field instead of writing an empty
// one.
void MimeMessage2::setHeaderField(const char* name, const char* value) {
  if (name == nullptr) return;
  m_modified = true;
  StringBuffer trimmedName(name);
  trimmedName.trim2();
  StringBuffer trimmedValue(value == nullptr ? "" : value);
  trimmedValue.trim2();
  if (trimmedValue.getSize() != 0)
    m_header.replaceField(trimmedName.getString(), trimmedValue.getString());
  else
    m_header.removeField(trimmedName.getString(), true);
  // The caches are read from the header, so this must follow the change above. Removing a field
  // empties its cached members in the same way.
  if (trimmedName.equalsIgnoreCase("Content-Type"))
    cacheContentType();
  else if (trimmedName.equalsIgnoreCase("Content-Disposition"))
    cacheDisposition();
  else if (trimmedName.equalsIgnoreCase("Content-Id"))
    cacheContentId();
  else if (trimmedName.equalsIgnoreCase("Content-Transfer-Encoding"))
    cacheEncoding();
}

void MimeMessage2::setContentType(const char* type, const char* name, const char* protocol, const char* micalg,
                                  const char* charset, const char* boundary, const char* smimeType,
                                  const char* typeParam) {
  storeContentType(type, name, protocol, micalg, charset, boundary, smimeType, typeParam);
  writeContentType(true);
}

// Differs from setContentType in adding no charset of its own: "text/plain" without a charset is
// written as it is, where setContentType writes text/plain; charset="us-ascii".
void MimeMessage2::setContentTypeRaw(const char* type, const char* name, const char* protocol, const char* micalg,
                                     const char* charset, const char* boundary, const char* smimeType,
                                     const char* typeParam) {
  storeContentType(type, name, protocol, micalg, charset, boundary, smimeType, typeParam);
  writeContentType(false);
}

namespace {

// Copied first: a value may be the member's own text.
void store(StringBuffer& member, const char* value) {
  StringBuffer copy(value == nullptr ? "" : value);
  member.setSb(copy);
}

}  // namespace

// Replaces all the named parts at once, a null argument emptying its member. m_otherParams is left
// alone and so carries over into the next field written.
void MimeMessage2::storeContentType(const char* type, const char* name, const char* protocol, const char* micalg,
                                    const char* charset, const char* boundary, const char* smimeType,
                                    const char* typeParam) {
  // Copied before m_charset is cleared, because callers pass m_charset.getName() itself.
  StringBuffer charsetName(charset == nullptr ? "" : charset);
  store(m_contentType, type);
  store(m_nameParam, name);
  store(m_protocol, protocol);
  store(m_micalg, micalg);
  store(m_boundary, boundary);
  store(m_smimeType, smimeType);
  store(m_typeParam, typeParam);
  m_charset.clear();
  m_charset.setByName(charsetName.getString());
  m_modified = true;
}

namespace {

// The lead brings the line break or blank and the name; the closing semicolon is added here. An
// empty value writes nothing at all, not even its name.
void appendParameter(StringBuffer& value, const char* lead, const StringBuffer& text, bool quoted) {
  if (text.getSize() == 0) return;
  value.append(lead);
  if (quoted) value.appendChar('"');
  value.appendSb2(text);
  if (quoted) value.appendChar('"');
  value.appendChar(';');
}

}  // namespace

// Builds the field so that the value ends in a semicolon after each step, and the last one is cut
// off at the end. Type multipart/mixed with boundary b1 grows from "multipart/mixed;" by a folded
// line boundary="b1"; and loses the final semicolon.
void MimeMessage2::writeContentType(bool addTextDefault) {
  StringBuffer value(m_contentType.getString());
  const char* charsetName = m_charset.getCodePage() != 0 ? m_charset.getName() : "";
  // The default goes into the header text only; m_charset stays unset.
  if (addTextDefault && m_charset.getCodePage() == 0 && m_contentType.beginsWithIgnoreCase("text") &&
      !m_contentType.containsSubstringNoCase("rfc822-headers"))
    charsetName = "us-ascii";
  if (charsetName[0] != '\0') {
    value.append("; charset=\"");
    value.append(charsetName);
    value.append("\";");
  } else {
    value.appendChar(';');
  }
  appendParameter(value, " ", m_otherParams, false);
  if (!value.containsSubstring("multipart")) appendParameter(value, " type=", m_typeParam, true);
  // CR LF and a tab fold the header: the tab marks the new line as a continuation of the same
  // field.
  appendParameter(value, "\r\n\tboundary=", m_boundary, true);
  appendParameter(value, "\r\n\tname=", m_nameParam, true);
  appendParameter(value, "\r\n\tprotocol=", m_protocol, true);
  appendParameter(value, "\r\n\tmicalg=", m_micalg, false);
  appendParameter(value, "\r\n\tsmime-type=", m_smimeType, false);
  value.trim2();
  if (value.lastChar() == ';') {
    value.shorten(1);
    value.trim2();
  }
  m_header.replaceField("Content-Type", value.getString());
}

// Goes through setContentType, so changing to a text type while no charset is set also writes the
// us-ascii default.
void MimeMessage2::setContentTypeText(const char* type) {
  StringBuffer copy(type == nullptr ? "" : type);
  setContentType(copy.getString(), m_nameParam.getString(), m_protocol.getString(), m_micalg.getString(),
                 m_charset.getName(), m_boundary.getString(), m_smimeType.getString(), m_typeParam.getString());
}

void MimeMessage2::setBoundary(const char* boundary) {
  StringBuffer trimmed(boundary == nullptr ? "" : boundary);
  trimmed.trim2();
  setContentType(m_contentType.getString(), m_nameParam.getString(), m_protocol.getString(), m_micalg.getString(),
                 m_charset.getName(), trimmed.getString(), m_smimeType.getString(), m_typeParam.getString());
}

void MimeMessage2::setCharset(const _mkCharset& charset) {
  StringBuffer name(charset.getName());
  setCharsetName(name.getString());
}

void MimeMessage2::setCharsetName(const char* name) {
  StringBuffer copy(name == nullptr ? "" : name);
  setContentType(m_contentType.getString(), m_nameParam.getString(), m_protocol.getString(), m_micalg.getString(),
                 copy.getString(), m_boundary.getString(), m_smimeType.getString(), m_typeParam.getString());
}

// Uses the raw form, so that naming a part does not add a charset to its type.
void MimeMessage2::setNameParam(const char* name) {
  StringBuffer trimmed(name == nullptr ? "" : name);
  trimmed.trim2();
  setContentTypeRaw(m_contentType.getString(), trimmed.getString(), m_protocol.getString(), m_micalg.getString(),
                    m_charset.getName(), m_boundary.getString(), m_smimeType.getString(), m_typeParam.getString());
}

// Writes the field anew from these two values. Both are copied first, since caching clears
// m_disposition and m_filename; with both empty the field is removed.
void MimeMessage2::setDispositionAndFilename(const char* disposition, const char* filename) {
  StringBuffer type(disposition == nullptr ? "" : disposition);
  StringBuffer name(filename == nullptr ? "" : filename);
  if (type.getSize() == 0 && name.getSize() == 0) {
    m_header.removeField("Content-Disposition", true);
    cacheDisposition();
    return;
  }
  m_modified = true;
  StringBuffer value;
  value.appendSb2(type);
  if (name.getSize() != 0) {
    value.append("; filename=\"");
    value.appendSb2(name);
    value.appendChar('"');
  }
  m_header.replaceField("Content-Disposition", value.getString());
  // Reading the field back gives the members the same form as after loading, with the type in
  // lower case.
  cacheDisposition();
}

void MimeMessage2::setFilename(const char* filename) {
  StringBuffer disposition(m_disposition.getString());
  disposition.trim2();
  StringBuffer name(filename == nullptr ? "" : filename);
  // A filename needs a type in front of it: with none cached, "a.pdf" is written as attachment;
  // filename="a.pdf". An empty filename keeps the type and drops the parameter.
  if (name.getSize() != 0 && disposition.getSize() == 0) disposition.setString("attachment");
  setDispositionAndFilename(disposition.getString(), name.getString());
}

// An empty disposition removes the whole field, filename included; otherwise the cached filename
// is written back with the new type.
void MimeMessage2::setDisposition(const char* disposition) {
  StringBuffer type(disposition == nullptr ? "" : disposition);
  if (type.getSize() == 0) {
    setDispositionAndFilename("", "");
    return;
  }
  StringBuffer name(m_filename.getString());
  name.trim2();
  setDispositionAndFilename(type.getString(), name.getString());
}

void MimeMessage2::setEncoding(const char* encoding) {
  // Copied because the argument may be the text of m_encoding, which is overwritten next.
  StringBuffer value(encoding == nullptr ? "" : encoding);
  m_encoding.setSb(value);
  m_header.replaceField("Content-Transfer-Encoding", value.getString());
  cacheEncoding();
  m_modified = true;
}
