/*
 * Keeps an entity's content fields in two forms, cached members and the header text composed from
 * them. setContentType is the centre: it refreshes the caches and writes the whole Content-Type
 * value anew. The charset and type parameter setters change one cache, then rebuildContentType
 * feeds the caches back through it. The predicates at the end look only at the cached type.
 */
#include "mail/mime/Email2.h"

namespace {

bool beginsWithTextOrMessage(const StringBuffer& type) {
  return type.beginsWithIgnoreCase("text") || type.beginsWithIgnoreCase("message");
}

// Each parameter clause: ';' unless the value already ends with one, then " name=value;".
void appendParamClause(StringBuffer& value, const char* name, const StringBuffer& param, bool quoted) {
  // An empty parameter leaves no trace. After `text/plain; charset="utf-8";` the separator is
  // already there, so the name a.txt adds just ` name="a.txt";`.
  if (param.getSize() == 0) return;
  if (value.lastChar() != ';') value.appendChar(';');
  value.appendChar(' ');
  value.append(name);
  value.appendChar('=');
  if (quoted) value.appendChar('"');
  value.appendSb2(param);
  if (quoted) value.appendChar('"');
  value.appendChar(';');
}

void setCache(StringBuffer& cache, const char* text) { cache.setString(text == nullptr ? "" : text); }

}  // namespace

// A null or empty argument clears its cache and drops the parameter, so a caller that changes one
// value must pass the others back in. The type is the exception: when empty it falls back to the
// cached type, then to text/plain.
void Email2::setContentType(const char* type, const char* name, const char* protocol, const char* micalg,
                            const _mkCharset& charset, const char* boundary, const char* smimeType,
                            const char* typeParam) {
  // The arguments may be this entity's own caches, so they are copied before the caches change.
  StringBuffer newType(type == nullptr ? "" : type);
  if (newType.getSize() == 0)
    newType.setString(m_contentType.getSize() != 0 ? m_contentType.getString() : "text/plain");
  StringBuffer newName(name == nullptr ? "" : name);
  StringBuffer newProtocol(protocol == nullptr ? "" : protocol);
  StringBuffer newMicalg(micalg == nullptr ? "" : micalg);
  StringBuffer newBoundary(boundary == nullptr ? "" : boundary);
  StringBuffer newSmimeType(smimeType == nullptr ? "" : smimeType);
  StringBuffer newTypeParam(typeParam == nullptr ? "" : typeParam);
  _mkCharset newCharset;
  newCharset.copyFrom(charset);

  m_contentType.setSb(newType);
  m_name.setSb(newName);
  m_protocol.setSb(newProtocol);
  m_micalg.setSb(newMicalg);
  m_boundary.setSb(newBoundary);
  m_smimeType.setSb(newSmimeType);
  m_typeParam.setSb(newTypeParam);

  StringBuffer value(newType);
  bool signedType = newType.containsSubstring("multipart/signed");
  // For other types the cached charset is left alone, so a multipart/alternative keeps the one
  // setCharset gave it, and setBody reads it from there. A multipart/signed entity caches the
  // charset but does not write it.
  if (beginsWithTextOrMessage(newType) || signedType || newTypeParam.beginsWithIgnoreCase("text")) {
    m_charset.copyFrom(newCharset);
    if (newCharset.getCodePage() != 0 && !signedType) {
      value.append("; charset=\"");
      value.append(newCharset.getName());
      value.append("\";");
    }
  } else {
    value.appendChar(';');
  }
  if (!value.containsSubstring("multipart")) appendParamClause(value, "type", newTypeParam, true);
  appendParamClause(value, "name", newName, true);
  appendParamClause(value, "protocol", newProtocol, true);
  appendParamClause(value, "micalg", newMicalg, false);
  appendParamClause(value, "smime-type", newSmimeType, false);
  appendParamClause(value, "boundary", newBoundary, true);
  // The flag may stay set when the type changes, because it reaches the header only for plain
  // text.
  if (m_flowed && newType.equalsIgnoreCase("text/plain"))
    appendParamClause(value, "format", StringBuffer("flowed"), false);

  // Each clause ends in ';', so one is left over at the end: `image/png;` becomes `image/png`.
  value.trim2();
  if (value.lastChar() == ';') {
    value.shorten(1);
    value.trim2();
  }
  m_header.replaceField("Content-Type", value.getString());
}

void Email2::setDisposition(const char* disposition, const char* filename) {
  setCache(m_disposition, disposition);
  setCache(m_filename, filename);
  StringBuffer value(m_disposition);
  if (m_filename.getSize() != 0) {
    value.append("; filename=\"");
    value.appendSb2(m_filename);
    value.appendChar('"');
  }
  m_header.replaceField("Content-Disposition", value.getString());
}

void Email2::setEncoding(const char* encoding) {
  setCache(m_encoding, encoding);
  // getEncodedBody compares the whole cached value, so a stray blank would make base64 go
  // unrecognised.
  m_encoding.trim2();
  m_header.replaceField("Content-Transfer-Encoding", encoding);
}

void Email2::setContentId(const char* contentId) {
  setCache(m_contentId, contentId);
  m_header.replaceField("Content-ID", contentId);
}

// An entity that has no type yet comes out of this as text/plain.
void Email2::rebuildContentType() {
  const char* micalg = m_contentType.containsSubstringNoCase("pkcs7") ? m_micalg.getString() : nullptr;
  _mkCharset charset;
  charset.copyFrom(m_charset);
  setContentType(m_contentType.getString(), m_name.getString(), m_protocol.getString(), micalg, charset,
                 m_boundary.getString(), m_smimeType.getString(), m_typeParam.getString());
}

// The cache is set first because the rebuild reads it, and because for most multipart types
// setContentType does not store the charset at all.
void Email2::setCharset(const _mkCharset& charset) {
  m_charset.copyFrom(charset);
  rebuildContentType();
}

void Email2::setCharsetByName(const char* name) {
  _mkCharset charset;
  charset.setByName(name);
  setCharset(charset);
}

void Email2::setTypeParam(const char* typeParam) {
  setCache(m_typeParam, typeParam);
  rebuildContentType();
}

bool Email2::isMultipart() const { return m_contentType.beginsWithIgnoreCase("multipart"); }

bool Email2::isMultipartMixed() const { return m_contentType.equalsIgnoreCase("multipart/mixed"); }

// The second name is compared literally; it is not a wildcard for other multipart types.
bool Email2::isMixedContainer() const {
  return m_contentType.equalsIgnoreCase("multipart/mixed") || m_contentType.equalsIgnoreCase("multipart/*") ||
         m_contentType.equalsIgnoreCase("multipart/voice-message");
}

bool Email2::isMultipartAlternative() const { return m_contentType.equalsIgnoreCase("multipart/alternative"); }

bool Email2::isMultipartRelated() const { return m_contentType.equalsIgnoreCase("multipart/related"); }

bool Email2::isMultipartFax() const { return m_contentType.equalsIgnoreCase("multipart/fax-message"); }
