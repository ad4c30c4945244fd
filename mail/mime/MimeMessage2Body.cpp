#include "mail/mime/MimeMessage2.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/core/AsciiCase.h"
#include "mail/core/ContentCoding.h"
#include "mail/mime/MimeBoundary.h"
#include "mail/mime/Uu.h"

#include <algorithm>
#include <initializer_list>
#include <cstring>

namespace {

constexpr int utf8Page = 65001;
constexpr int latin1Page = 28591;
constexpr int usAsciiPage = 20127;

bool hasEightBit(const DataBuffer& bytes) { return !bytes.is7bit(); }

// A UTF-8 lead of the Latin-1 range followed by a continuation byte: the usual mark of UTF-8 text.
bool hasLatinUtf8Pair(const DataBuffer& bytes) {
  const uint8_t* data = bytes.getData();
  for (uint32_t i = 0; i + 1 < bytes.getSize(); ++i) {
    if ((data[i] == 0xC2 || data[i] == 0xC3) && data[i + 1] >= 0x80) return true;
  }
  return false;
}

bool isWellFormedUtf8(const DataBuffer& bytes) {
  DataBuffer ignored;
  return EncodingConvert().EncConvert(utf8Page, 1200, bytes.getData(), bytes.getSize(), ignored);
}

bool containsNoCase(const DataBuffer& bytes, const char* text) {
  const uint8_t* end = bytes.getData() + bytes.getSize();
  return std::search(bytes.getData(), end, text, text + std::strlen(text), [](uint8_t byte, char c) {
           return foldAscii(byte) == foldAscii(static_cast<unsigned char>(c));
         }) != end;
}

bool convertsFrom(const DataBuffer& bytes, int codePage) {
  DataBuffer ignored;
  return EncodingConvert().EncConvert(codePage, utf8Page, bytes.getData(), bytes.getSize(), ignored);
}

// Converts in place; a page the engine cannot convert leaves the bytes as they are. US-ASCII text
// without a zero byte is its own UTF-8.
void convertToUtf8(DataBuffer& bytes, int codePage) {
  if (codePage == utf8Page || !MimeMessage2::canConvertToUtf8(codePage)) return;
  if (codePage == usAsciiPage && bytes.is7bit() && !bytes.containsChar(0)) return;
  DataBuffer converted;
  EncodingConvert().EncConvert(codePage, utf8Page, bytes.getData(), bytes.getSize(), converted);
  bytes.moveFrom(converted);
}

bool isSingleByteWindowsOrIso(int codePage) {
  return codePage == 20127 || (codePage >= 1250 && codePage <= 1258) || (codePage >= 28591 && codePage <= 28605);
}

// Pages whose text may hold bytes 0x82-0x9F of their own: no Windows-only characters are sought there.
bool keepsHighControlRange(int codePage) {
  for (int page : {1200, 1201, 932, 936, 949, 950, 28595, 51932, 51949, 52936}) {
    if (codePage == page) return true;
  }
  return false;
}

}  // namespace

// Some pages are known by name only: the engine converts not even an "a" from them, in one, two or four
// bytes as the page's unit may be.
bool MimeMessage2::canConvertToUtf8(int codePage) {
  const uint8_t letter[4] = {'a', 0, 0, 0};
  for (uint32_t unit : {1u, 2u, 4u}) {
    DataBuffer probe;
    if (EncodingConvert().EncConvert(codePage, utf8Page, letter, unit, probe)) return true;
  }
  return false;
}

void MimeMessage2::setBodyConverted(const void* bytes, int count, const _mkCharset& charset, bool isText) {
  setBodyBytes(bytes, count);
  convertBodyText(charset, isText);
}

void MimeMessage2::takeBodyConverted(DataBuffer& bytes, const _mkCharset& charset, bool isText) {
  takeBodyFrom(bytes);
  convertBodyText(charset, isText);
}

void MimeMessage2::convertBodyText(const _mkCharset& charset, bool isText) {
  if (!isText) return;
  int codePage = charset.getCodePage();
  // Undeclared 8-bit text: UTF-8 when it reads as such, else Latin-1.
  if (codePage == 0 && hasEightBit(m_body))
    codePage = hasLatinUtf8Pair(m_body) || isWellFormedUtf8(m_body) ? utf8Page : latin1Page;
  if (codePage == 0) return;
  // US-ASCII converts no 8-bit byte: the whole body need not be tried.
  if (isSingleByteWindowsOrIso(codePage) && hasEightBit(m_body) && hasLatinUtf8Pair(m_body) &&
      (codePage == usAsciiPage || !convertsFrom(m_body, codePage)))
    codePage = utf8Page;
  convertToUtf8(m_body, codePage);
}

void MimeMessage2::setBodyFromBase64(const char* text, int count, const _mkCharset& charset) {
  m_modified = true;
  clearBody();
  ContentCoding::decodeBase64ToDb(text, count, m_body);
  int codePage = charset.getCodePage();
  if (codePage == 0 || codePage == utf8Page) return;
  // Text labelled UTF-16 that holds no zero byte and no 8-bit byte was never UTF-16.
  if (codePage == 1200 && !hasEightBit(m_body) && !m_body.containsChar(0)) return;
  convertToUtf8(m_body, codePage);
}

bool MimeMessage2::setBodyFromQp(const char* text, int count, const _mkCharset& charset) {
  m_modified = true;
  clearBody();
  ContentCoding::decodeQpToDb(text, count, m_body);
  int codePage = charset.getCodePage();
  const uint8_t* data = m_body.getData();
  if (m_body.getSize() > 2 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) codePage = utf8Page;
  if (codePage == 0 || codePage == utf8Page) return false;
  bool relabelled = false;
  if (!keepsHighControlRange(codePage)) {
    bool windowsOnly = false;
    for (uint32_t i = 0; i + 1 < m_body.getSize(); ++i) {
      if ((data[i] == 0xC2 || data[i] == 0xC3) && data[i + 1] >= 0x80) {
        if (containsNoCase(m_body, "utf-8")) codePage = utf8Page;
        break;
      }
      if (data[i] >= 0x82 && data[i] <= 0x9F) windowsOnly = true;
    }
    if (windowsOnly && codePage == latin1Page) {
      codePage = 1252;
      relabelled = true;
    }
  }
  convertToUtf8(m_body, codePage);
  return relabelled;
}

bool MimeMessage2::setBodyFromEncoded(const char* encoding, const void* bytes, int count, const _mkCharset& charset,
                                      bool isText) {
  StringBuffer name(encoding == nullptr ? "" : encoding);
  const char* text = static_cast<const char*>(bytes);
  if (name.equalsIgnoreCase("base64")) {
    setBodyFromBase64(text, count, charset);
    return false;
  }
  if (name.equalsIgnoreCase("quoted-printable")) return setBodyFromQp(text, count, charset);
  if (name.equalsIgnoreCase("binary")) {
    if (m_contentType.equalsIgnoreCase("message/rfc822")) {
      setBodyConverted(bytes, count, charset, isText);
      setEncoding("8bit");
    } else if (!isText) {
      setBodyBytes(bytes, count);
    } else {
      setBodyConverted(bytes, count, charset, isText);
    }
    return false;
  }
  setBodyConverted(bytes, count, charset, isText);
  return false;
}

void MimeMessage2::convertUuencodedBody() {
  if (!m_encoding.equalsIgnoreCase("X-UUencode")) return;
  StringBuffer text;
  text.appendDataBuffer(m_body);
  clearBody();
  Uu decoder;
  decoder.uu_decodeSb(text, m_body);
  m_encoding.setString("base64");
  m_header.replaceField("Content-Transfer-Encoding", "base64");
}

void MimeMessage2::initMultipartAlternative() {
  clear();
  StringBuffer boundary;
  generateMimeBoundary(boundary);
  boundary.append("_.ALT");
  setContentType("multipart/alternative", nullptr, nullptr, nullptr, nullptr, boundary.getString(), nullptr, nullptr);
}
