/*
 * Converts between the buffer's bytes and text in a named encoding. codingOf turns the name into a
 * Coding, on which both directions switch. Decoding checks the whole text first, decodes into a
 * separate buffer and appends that only on success, so a failure leaves the content as it was.
 * Encoding goes through the static getEncoded, which also serves bytes held outside a buffer.
 */
#include "mail/core/DataBuffer.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/UrlCoding.h"

#include <cstring>

namespace {

enum class Coding { base64, qp, hex, url, ansi, none };

// The ansi names count only when encoding. A decoder asking for them gets none, which
// appendEncoded treats as nothing to do.
Coding codingOf(const char* encoding, bool decoding) {
  StringBuffer name(encoding != nullptr ? encoding : "");
  name.trim2();
  if (name.equalsIgnoreCase("base64") || name.equalsIgnoreCase("base-64")) return Coding::base64;
  if (name.equalsIgnoreCase("qp") || name.equalsIgnoreCase("quoted-printable")) return Coding::qp;
  if (name.equalsIgnoreCase("hex") || name.equalsIgnoreCase("hexidecimal")) return Coding::hex;
  if (!decoding && (name.equalsIgnoreCase("asc") || name.equalsIgnoreCase("ansi"))) return Coding::ansi;
  if (name.equalsIgnoreCase("url")) return Coding::url;
  return Coding::none;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isLineSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Accepts both the standard alphabet with + and / and the URL variant with - and _, even mixed in
// one text.
bool isBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
         c == '-' || c == '_';
}

// Alphabet and line white space only, padding only at the end, and no group cut off after one character
// (whose bits would be lost).
bool isWellFormedBase64(const StringBuffer& text) {
  const char* p = text.getString();
  int significant = 0;
  for (; *p != '\0' && *p != '='; ++p) {
    if (isBase64Char(*p))
      ++significant;
    else if (!isLineSpace(*p))
      return false;
  }
  for (; *p != '\0'; ++p) {
    if (*p != '=' && !isLineSpace(*p)) return false;
  }
  // One leftover character carries 6 bits, less than a byte, so five characters fail. Two or three
  // left over are accepted, with or without their padding.
  return significant % 4 != 1;
}

// Every '=' starts an escape of two hex digits or a soft line break (trailing blanks allowed).
bool isWellFormedQp(const StringBuffer& text) {
  for (const char* p = text.getString(); *p != '\0'; ++p) {
    if (*p != '=') continue;
    // The terminating zero is not a hex digit, so p[2] is read only when p[1] is a real character.
    // The same order protects the URL check.
    if (isHexDigit(p[1]) && isHexDigit(p[2])) {
      p += 2;
      continue;
    }
    const char* q = p + 1;
    while (*q == ' ' || *q == '\t') ++q;
    // The end of the text also counts as a soft break, so "abc=" is well formed.
    if (*q != '\r' && *q != '\n' && *q != '\0') return false;
  }
  return true;
}

bool isWellFormedHex(const StringBuffer& text) {
  for (const char* p = text.getString(); *p != '\0'; ++p) {
    if (!isHexDigit(*p)) return false;
  }
  // Two digits make a byte: 4A6F passes and 4A6 does not.
  return text.getSize() % 2 == 0;
}

// Only a broken escape is refused: %41 passes, %4 fails, and characters outside escapes are not
// examined.
bool isWellFormedUrl(const StringBuffer& text) {
  for (const char* p = text.getString(); *p != '\0'; ++p) {
    if (*p == '%') {
      if (!isHexDigit(p[1]) || !isHexDigit(p[2])) return false;
      p += 2;
    }
  }
  return true;
}

}  // namespace

bool DataBuffer::appendEncoded(const char* text, const char* encoding) {
  checkAlive();
  Coding coding = codingOf(encoding, true);
  if (coding == Coding::none) return true;
  StringBuffer scratch(text != nullptr ? text : "");
  // The hex check refuses blanks, so those around the text have to go first. In url text they may
  // be content and are kept.
  if (coding != Coding::url) scratch.trim2();
  DataBuffer decoded;
  bool ok = false;
  switch (coding) {
    case Coding::base64:
      ok = isWellFormedBase64(scratch) &&
           ContentCoding::decodeBase64ToDb(scratch.getString(), scratch.getSize(), decoded);
      break;
    case Coding::qp:
      // The decoder reports an empty text as nothing decoded; that is no fault of the text.
      ok = isWellFormedQp(scratch) &&
           (scratch.getSize() == 0 || ContentCoding::decodeQpToDb(scratch.getString(), scratch.getSize(), decoded));
      break;
    case Coding::hex:
      ok = isWellFormedHex(scratch) && scratch.decodeHexToDb(decoded);
      break;
    default:
      // Only url arrives here: none has already returned, and ansi does not come from codingOf
      // when decoding.
      ok = isWellFormedUrl(scratch) && urlDecode(scratch, decoded);
      break;
  }
  // The decoder may have left partial output in decoded when it fails; testing ok first keeps that
  // out of this buffer.
  return ok && append(decoded);
}

void DataBuffer::encodeAll(const char* encoding, StringBuffer& out) const {
  checkAlive();
  getEncoded(encoding, data_, length_, out);
}

void DataBuffer::getEncoded(const char* encoding, const void* data, uint32_t count, StringBuffer& out) {
  int length = count > uint32_t(INT32_MAX) ? INT32_MAX : int(count);
  // Passing false admits the ansi names, for which the bytes go to out without conversion.
  switch (codingOf(encoding, false)) {
    case Coding::base64:
      ContentCoding::encodeBase64NoCrLf(data, length, out);
      break;
    case Coding::qp:
      ContentCoding().encodeQp(data, length, out);
      break;
    case Coding::hex:
      if (data != nullptr) appendHexUpper(static_cast<const uint8_t*>(data), count, out);
      break;
    case Coding::ansi:
      if (data != nullptr) out.appendN(static_cast<const char*>(data), length);
      break;
    case Coding::url:
      if (data != nullptr) urlEncodeBytes(data, count, out);
      break;
    case Coding::none:
      out.clear();
      break;
  }
}
