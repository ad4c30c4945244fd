#include "mail/mime/MimeMessage2.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/mime/HtmlHelp.h"
#include "mail/mime/MimeTextIndex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

// Deeper multiparts are kept whole as the body of the last level read, so no input can exhaust the stack.
constexpr int deepestNesting = 64;
constexpr int metaZeroProbe = 1000;
constexpr int utf8Page = 65001;

void logInfo(LogBase& log, bool verbose, const char* text) {
  if (verbose) log.logInfo(text);
}

bool containsNoCase(const StringBuffer& text, const char* pattern) { return text.containsSubstringNoCase(pattern); }

bool hasZeroByte(const char* bytes, int count) { return std::memchr(bytes, 0, static_cast<size_t>(count)) != nullptr; }

// The delimiters of one boundary text.
struct Delimiters {
  std::string boundary;
  std::string lineEnd;
  int lineEndWidth = 2;

  void rebuild(const std::string& text, int width) {
    boundary = text;
    lineEndWidth = width;
    lineEnd = width == 2 ? "\r\n" : "\n";
  }
};

// The blanks a delimiter line may carry after its boundary (transport padding).
const char* pastBlanks(const char* at, const char* end) {
  while (at < end && (*at == ' ' || *at == '\t')) ++at;
  return at;
}

// The next boundary text at or after from that stands on a delimiter line: the same text elsewhere (a
// quoted or indented line, running text) belongs to the part.
const char* findNext(MimeTextIndex& index, const char* body, const char* from, const char* end,
                     const Delimiters& delimiters) {
  return index.findDelimiter(body, from, end, delimiters.boundary, delimiters.lineEnd, true);
}

// Where the first delimiter lies, repairing the boundary as the splitting rules allow.
const char* findFirstDelimiter(MimeTextIndex& index, const char* body, const char* end, Delimiters& delimiters,
                               std::string& repaired, bool& relabel) {
  const std::string boundary = delimiters.boundary;
  if (const char* found = findNext(index, body, body, end, delimiters)) return found;
  delimiters.rebuild(boundary, 1);
  if (const char* found = findNext(index, body, body, end, delimiters)) return found;
  delimiters.rebuild(boundary, 2);
  size_t alternative = boundary.find("=_alternative");
  if (alternative != std::string::npos) {
    std::string spaced = boundary;
    spaced.insert(alternative + std::strlen("=_alternative"), " ");
    if (const char* found = index.findDelimiter(body, body, end, spaced, "", false)) {
      repaired = spaced;
      delimiters.rebuild(spaced, 2);
      return found;
    }
  }
  bool eightBit = false;
  for (char c : boundary) eightBit = eightBit || (c & 0x80) != 0;
  if (!eightBit) return nullptr;
  StringBuffer ansi(boundary.c_str());
  ansi.utf8ToAnsi();
  relabel = true;
  delimiters.rebuild(ansi.getString(), 2);
  if (const char* found = findNext(index, body, body, end, delimiters)) return found;
  delimiters.rebuild(ansi.getString(), 1);
  return findNext(index, body, body, end, delimiters);
}

// A boundary that could only be found in the ANSI page is replaced by a 7-bit one made from it.
std::string sevenBitBoundary(const StringBuffer& boundary) {
  std::string out;
  for (int i = 0; i < boundary.getSize(); ++i) {
    auto byte = static_cast<unsigned char>(boundary.getString()[i]);
    if (byte >= 0x80) {
      byte = static_cast<unsigned char>(byte - 0x80);
      if (byte < '0') byte = '0';
      if (byte > 'z') byte = 'z';
    }
    out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace

void MimeMessage2::parseMimeBody(const char* encoding, const char* body, int length, bool fromText, LogBase& log,
                                 bool utf8, bool verbose, int depth, MimeTextIndex& index) {
  LogContextScope context(log, "parseMimeBody", verbose);
  if (body == nullptr) {
    clearBody();
    return;
  }
  if (isMultipart() && m_boundary.getSize() != 0) {
    if (depth >= deepestNesting) {
      log.logError("Multipart nesting is too deep; the rest is kept as this part's body.");
      keepBodyText(body, length, index);
      return;
    }
    splitMultipart(body, length, fromText, log, utf8, verbose, depth, index);
    return;
  }
  if (m_readsAttachedMessages && holdsUnencodedMessage(encoding)) {
    readAttachedMessage(body, length, log, verbose, depth, index);
    return;
  }
  decodeSinglePart(encoding, body, length, log, utf8, verbose);
}

bool MimeMessage2::holdsUnencodedMessage(const char* encoding) const {
  if (!m_contentType.equalsIgnoreCase("message/rfc822")) return false;
  StringBuffer name(encoding);
  name.trim2();
  return name.getSize() == 0 || name.equalsIgnoreCase("7bit") || name.equalsIgnoreCase("8bit") ||
         name.equalsIgnoreCase("binary");
}

// The body stays the text as it came, borrowed from the block that the attached messages nested in it
// share; the message is read from the text where it stands, with the index of the enclosing text.
void MimeMessage2::readAttachedMessage(const char* body, int length, LogBase& log, bool verbose, int depth,
                                       MimeTextIndex& index) {
  m_attached.reset();
  borrowBody(body, length, index);
  m_modified = true;
  if (m_encoding.equalsIgnoreCase("binary")) setEncoding("8bit");
  if (isAttachmentDisposition()) m_charset.clear();
  takeXHtmlAsHtml(body, length);
  if (depth >= deepestNesting || !holdsUnencodedMessage(m_encoding.getString())) return;
  m_attached.reset(new (std::nothrow) MimeMessage2());
  if (m_attached == nullptr) return;
  m_attached->m_readsAttachedMessages = true;
  // Attached text is read as text, not as the bytes of a file: bare line feeds are looked for.
  m_attached->loadAtDepth(body, length, true, log, false, verbose, depth + 1, &index);
}

void MimeMessage2::borrowBody(const char* body, int length, MimeTextIndex& index) {
  clearBody();
  m_bodyText = index.keptCopy(body, body + length);
  m_body.borrowData(reinterpret_cast<uint8_t*>(m_bodyText.get()), static_cast<uint32_t>(length));
}

// A copy of its own moves on to the e-mail without another; a share saves the copy altogether.
void MimeMessage2::keepBodyText(const char* body, int length, MimeTextIndex& index) {
  clearBody();
  m_bodyText = index.keptShare(body, body + length);
  if (m_bodyText != nullptr)
    m_body.borrowData(reinterpret_cast<uint8_t*>(m_bodyText.get()), static_cast<uint32_t>(length));
  else
    m_body.appendBytes(body, static_cast<uint32_t>(length));
}

void MimeMessage2::absorbPart(MimeMessage2& other) {
  while (other.getNumParts() != 0) addPart(other.removePart(0));
  clearBody();
  m_body.moveFrom(other.m_body);
  m_bodyText = std::move(other.m_bodyText);
  m_attached = std::move(other.m_attached);
  forgetSignedContent();
  m_signedContent.moveFrom(other.m_signedContent);
  m_signedText = std::move(other.m_signedText);
  for (const char* name : {"content-disposition", "content-type", "content-transfer-encoding"})
    m_header.removeField(name, true);
  m_header.replaceFields(other.m_header);
  cacheHeaderFields();
  m_modified = true;
}

void MimeMessage2::splitMultipart(const char* body, int length, bool fromText, LogBase& log, bool utf8, bool verbose,
                                  int depth, MimeTextIndex& index) {
  const bool signedNode = isMultipartSigned();
  const bool digest = m_contentType.equalsIgnoreCase("multipart/digest");
  const char* end = body + length;
  Delimiters delimiters;
  delimiters.rebuild(m_boundary.getString(), 2);
  std::string repaired;
  bool relabel = false;
  const char* position = findFirstDelimiter(index, body, end, delimiters, repaired, relabel);
  // The header keeps the boundary as the sender wrote it; only the cached one is repaired.
  if (!repaired.empty()) m_boundary.setString(repaired.c_str());
  if (position == nullptr) {
    setBodyConverted(body, length, m_charset, true);
    return;
  }
  const int width = delimiters.lineEndWidth;
  bool signedContentTaken = false;
  for (;;) {
    const char* area = pastBlanks(position + delimiters.boundary.size(), end);
    bool last = false;
    const char* next = findNext(index, body, area, end, delimiters);
    if (next == nullptr) {
      next = index.findDelimiter(body, area, end, delimiters.boundary, "--", false);
      last = true;
    }
    // A delimiter's own line end is no part of the text before it; an unterminated last part runs to the
    // end of the body, every byte of it kept.
    int rawLength = next == nullptr ? static_cast<int>(end - area) : static_cast<int>(next - area) - width;
    int partLength = next == nullptr ? rawLength - width : rawLength - (width == 2 ? 4 : 2);
    if (rawLength > 4 && partLength > 0) {
      const char* partText = area + width;
      auto* part = new (std::nothrow) MimeMessage2();
      if (part != nullptr) {
        part->m_readsAttachedMessages = m_readsAttachedMessages;
        // Kept before the part is loaded, so that the signed parts inside it find their text in the same
        // copy; given up again when the part turns out to be the signature.
        if (signedNode && !signedContentTaken) keepSignedContent(partText, partLength, index);
        part->loadAtDepth(partText, partLength, fromText, log, utf8, verbose, depth + 1, &index);
        // A digest's parts are messages unless they say otherwise.
        if (digest && !part->getHeader().hasField("content-type")) {
          const std::string typed = "Content-Type: message/rfc822\r\n" + std::string(partText, partLength);
          part->loadAtDepth(typed.data(), static_cast<int>(typed.size()), fromText, log, utf8, verbose, depth + 1,
                            nullptr);
        }
        // The signature may come first; what was signed is the first part that is no signature.
        if (signedNode && !signedContentTaken) {
          signedContentTaken = !part->isPkcs7Signature();
          if (!signedContentTaken) forgetSignedContent();
        }
        if (!m_parts.appendPtr(part)) delete part;
      }
    }
    if (last || next == nullptr) break;
    position = next;
  }
  if (relabel) relabelBoundary(sevenBitBoundary(m_boundary));
}

void MimeMessage2::keepSignedContent(const char* text, int length, MimeTextIndex& index) {
  forgetSignedContent();
  m_signedText = index.keptCopy(text, text + length);
  m_signedContent.borrowData(reinterpret_cast<uint8_t*>(m_signedText.get()), static_cast<uint32_t>(length));
}

// Header and delimiter lines must name the same boundary: the new one takes the old one's place in the
// field, which keeps its position and its other parameters.
void MimeMessage2::relabelBoundary(const std::string& boundary) {
  if (m_header.replaceInField("Content-Type", m_boundary.getString(), boundary.c_str()))
    m_boundary.setString(boundary.c_str());
  else
    setBoundary(boundary.c_str());
}

void MimeMessage2::decodeSinglePart(const char* encoding, const char* body, int length, LogBase& log, bool utf8,
                                    bool verbose) {
  StringBuffer rawType;
  m_header.getFieldUtf8("Content-Type", rawType);
  const bool edifact = containsNoCase(rawType, "application/edifact");
  _mkCharset charset;
  charset.copyFrom(m_charset);
  if (verbose) {
    log.logData("contentType", rawType.getString());
    log.logData("charset", charset.getName());
  }
  if ((containsNoCase(rawType, "image/") || containsNoCase(rawType, "audio/") || containsNoCase(rawType, "video/") ||
       containsNoCase(rawType, "application/")) &&
      !edifact) {
    if (verbose) {
      log.logInfo("clearing charset based on content-type.");
      log.logInfo("treating body as binary (non-character) data.");
    }
    charset.clear();
    m_charset.clear();
  }
  const bool attachment = isAttachmentDisposition();
  if (attachment && !edifact) {
    if (verbose) log.logInfo("treating body as binary data because of attachment status.");
    // The bytes stay as they came, so no later step may take them for text in the declared charset.
    charset.clear();
    m_charset.clear();
  }
  if (verbose) log.logDataLong("bIsAttachment", attachment ? 1 : 0);

  bool isText = false;
  if (!attachment && (containsNoCase(rawType, "text/") || containsNoCase(rawType, "application/xml")))
    isText = !hasZeroByte(body, length) || charset.getCodePage() == 1200 || charset.getCodePage() == 1201;
  else if (!attachment && rawType.getSize() == 0)
    isText = !hasZeroByte(body, length);

  if (!attachment && containsNoCase(rawType, "text/html") && charset.getCodePage() == 0) {
    logInfo(log, verbose, "No charset specified.  Trying to get HTML charset via META tag..");
    _mkCharset decoding;
    decoding.copyFrom(charset);
    setBodyFromEncoded(encoding, body, length, decoding, isText);
    StringBuffer html;
    html.appendDataBuffer(m_body);
    StringBuffer metaCharset;
    HtmlHelp::getCharset(html, metaCharset);
    if (metaCharset.getSize() != 0) {
      if (verbose) log.logData("charsetFromMetaTag", metaCharset.getString());
      bool unicodeNamed = metaCharset.equalsIgnoreCase("unicode") || metaCharset.equalsIgnoreCase("utf-16");
      if (unicodeNamed && !hasZeroByte(body, length < metaZeroProbe ? length : metaZeroProbe)) {
        logInfo(log, verbose, "Must not really be unicode HTML, no zero bytes found...");
        metaCharset.setString("windows-1252");
      }
      charset.setByName(metaCharset.getString());
      // The page stays in the charset its META names: the writer converts it back to that one.
      m_charset.setByName(metaCharset.getString());
    }
  }
  if (charset.getCodePage() == 20127) charset.setByCodePage(28591);
  if (utf8) charset.setByCodePage(utf8Page);
  // A charset the engine knows by name but cannot convert leaves the bytes as they came.
  if (charset.getCodePage() != 0 && !canConvertToUtf8(charset.getCodePage())) {
    log.logError("The part's charset cannot be converted; its bytes are kept as they are.");
    log.logDataLong("codePage", charset.getCodePage());
    charset.clear();
    isText = false;
  }
  if (setBodyFromEncoded(encoding, body, length, charset, isText)) setCharsetName("windows-1252");
  takeXHtmlAsHtml(body, length);
}

void MimeMessage2::takeXHtmlAsHtml(const char* body, int length) {
  const char* text = body;
  while (text < body + length && (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n')) ++text;
  StringBuffer head(text, static_cast<int>(body + length - text) < 8 ? static_cast<int>(body + length - text) : 8, 0);
  if (head.beginsWithIgnoreCase("<x-html>") && !m_contentType.equalsIgnoreCase("text/html"))
    setContentType("text/html", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
