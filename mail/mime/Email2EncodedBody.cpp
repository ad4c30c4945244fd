#include "mail/mime/Email2.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/mime/HtmlHelp.h"

namespace {

bool keepsHtmlDeclaration(int codePage) {
  return codePage == 65001 || codePage == 20127 || codePage == 1200 || codePage == 1201;
}

// The converted page declares the charset it is now written in, and only that one.
void declareHtmlCharset(DataBuffer& page, const char* charsetName) {
  StringBuffer html;
  html.appendN(reinterpret_cast<const char*>(page.getData()), int(page.getSize()));
  HtmlHelp::ensureHtmlStructure(html);
  StringBuffer declared;
  HtmlHelp::getCharset(html, declared);
  if (!declared.equalsIgnoreCase(charsetName)) {
    HtmlHelp::removeCharsetMeta(html);
    HtmlHelp::addCharsetMeta(html, charsetName);
  }
  page.clear();
  page.appendSb(html);
}

}  // namespace

// The body's bytes as they are written: the body itself, or converted when that holds its bytes.
const DataBuffer& Email2::declaredCharsetBytes(DataBuffer& converted, LogBase& log) const {
  int codePage = m_charset.getCodePage();
  // An attachment holds its bytes as they came, whatever charset it declares: they are never converted.
  bool convert = m_contentType.beginsWithIgnoreCase("text/") && codePage != 0 && codePage != 65001 &&
                 !m_disposition.equalsIgnoreCase("attachment");
  if (!convert) return m_body;
  int target = codePage == 20127 ? int(mkGetACP()) : codePage;
  if (!EncodingConvert().EncConvert(65001, target, m_body.getData(), m_body.getSize(), converted)) {
    // Writing the text as it is keeps every byte; a partial conversion would drop characters.
    log.logInfo("Body does not convert to its charset; written unconverted.");
    log.logDataLong("codePage", target);
    return m_body;
  }
  if (m_contentType.beginsWithIgnoreCase("text/html") && !keepsHtmlDeclaration(codePage))
    declareHtmlCharset(converted, m_charset.getName());
  return converted;
}

bool Email2::getDeclaredCharsetBody(DataBuffer& out, LogBase& log) const {
  DataBuffer converted;
  return out.append(declaredCharsetBytes(converted, log));
}

// Written from the body itself where nothing converts it: an attached message is not copied once more.
bool Email2::getEncodedBody(StringBuffer& out, LogBase& log) const {
  DataBuffer converted;
  const DataBuffer& source = declaredCharsetBytes(converted, log);
  const char* bytes = reinterpret_cast<const char*>(source.getData());
  int count = int(source.getSize());
  if (m_encoding.equalsIgnoreCase("base64")) return count == 0 || ContentCoding().encodeBase64(bytes, count, out);
  if (m_encoding.equalsIgnoreCase("quoted-printable")) return count == 0 || ContentCoding().encodeQp(bytes, count, out);
  return out.appendN(bytes, count);
}

// Text handed on as characters passes every interface unchanged only when it is 7-bit, so a body that
// would be written with 8-bit bytes gets a transfer encoding: its decoded bytes stay exactly as they
// were. Attached messages and multipart text kept as read may not be encoded and stay as they are.
void Email2::encodeEightBitBodies(LogBase& log) {
  for (int i = 0; i < getNumParts(); ++i) getPart(i)->encodeEightBitBodies(log);
  if (getNumParts() != 0 || isMultipart() || m_contentType.beginsWithIgnoreCase("message/") ||
      m_encoding.equalsIgnoreCase("base64") || m_encoding.equalsIgnoreCase("quoted-printable"))
    return;
  StringBuffer written;
  getEncodedBody(written, log);
  if (written.is7bit(0)) return;
  bool text = m_contentType.getSize() == 0 || m_contentType.beginsWithIgnoreCase("text/");
  setEncoding(text ? "quoted-printable" : "base64");
}
