/*
 * Turns one piece of header text into a display name and an address. The constructor trims the
 * text and tries the X.400 form, then the null address, then the word around the at sign; the last
 * two share takeNameBefore for the name. The name is then made 7-bit by encodeName, and the output
 * methods either decode it again or emit it as stored. Text that yields nothing leaves m_valid
 * false, which createRfc822Address turns into null.
 */
#include "mail/mime/Rfc822Address.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"

#include <cstring>
#include <new>

namespace {

int findChar(const StringBuffer& text, char c, int from) {
  for (int i = from; i < text.getSize(); ++i) {
    if (text.getString()[i] == c) return i;
  }
  return -1;
}

int findLastChar(const StringBuffer& text, char c) {
  for (int i = text.getSize() - 1; i >= 0; --i) {
    if (text.getString()[i] == c) return i;
  }
  return -1;
}

bool hasX400Part(const StringBuffer& text) {
  return text.containsSubstring("C=") || text.containsSubstring("O=") || text.containsSubstring("CN=") ||
         text.containsSubstring("P=");
}

void removeChars(StringBuffer& text, const char* chars) {
  for (const char* c = chars; *c != '\0'; ++c) text.removeChar(*c);
}

}  // namespace

Rfc822Address::Rfc822Address(const StringBuffer* text, LogBase&) {
  if (text == nullptr || text->getSize() == 0) return;
  // Such placeholder text names no mailbox, so the object stays invalid.
  if (text->containsSubstringNoCase("undisclosed recipient") || text->containsSubstringNoCase("undisclosed-recipient"))
    return;
  parse(*text);
}

void Rfc822Address::parse(const StringBuffer& text) {
  m_fullText.setSb(text);
  m_fullText.trimSpacesTabs();
  // A blank piece, as after a trailing comma, names nobody.
  if (m_fullText.getSize() == 0) return;
  // The order matters: parseAroundAtSign accepts whatever it is given, so the stricter forms must
  // have their turn first.
  if (!parseX400() && !parseNullAddress()) {
    parseAroundAtSign();
    m_address.removeChar('"');
  }
  encodeName();
}

bool Rfc822Address::parseX400() {
  if (!hasX400Part(m_fullText)) return false;
  int open = findChar(m_fullText, '<', 0);
  if (open < 0) {
    m_address.setSb(m_fullText);
    m_valid = true;
    return true;
  }
  int close = findChar(m_fullText, '>', open);
  // With no closing bracket the address runs to the end of the text.
  int end = close < 0 ? m_fullText.getSize() : close;
  m_displayName.appendN(m_fullText.getString(), open);
  m_address.appendN(m_fullText.getString() + open, end - open);
  removeChars(m_displayName, "<>\"");
  removeChars(m_address, "<>");
  m_displayName.trim2();
  m_address.trim2();
  m_valid = true;
  return true;
}

// The null address of bounces, "<>" after an optional display name: an empty address, never "<".
bool Rfc822Address::parseNullAddress() {
  // The last bracket is used, so one inside the display name does no harm.
  int open = findLastChar(m_fullText, '<');
  if (open < 0) return false;
  const char* rest = m_fullText.getString() + open + 1;
  rest += std::strspn(rest, " \t");
  // Only blanks may follow the closing bracket; anything else leaves the text to
  // parseAroundAtSign.
  if (*rest != '>' || rest[1 + std::strspn(rest + 1, " \t")] != '\0') return false;
  m_valid = true;
  if (open > 0) takeNameBefore(open);
  return true;
}

// The address is the word around the last at sign; without one, the last word of the text.
void Rfc822Address::parseAroundAtSign() {
  const char* bytes = m_fullText.getString();
  int size = m_fullText.getSize();
  int anchor = findLastChar(m_fullText, '@');
  // Starting one byte before the last steps over a closing bracket: "<joe>" has size 5, the anchor
  // is 3, and the word found is "joe".
  if (anchor < 0) anchor = size < 2 ? 0 : size - 2;
  int start = anchor;
  while (start > 0 && bytes[start - 1] != ' ' && bytes[start - 1] != '<') --start;
  int end = anchor;
  while (end < size && bytes[end] != ' ' && bytes[end] != '>') ++end;
  m_address.appendN(bytes + start, end - start);
  m_valid = true;
  if (start > 0) takeNameBefore(start - 1);
}

void Rfc822Address::takeNameBefore(int separator) {
  const char* bytes = m_fullText.getString();
  int start = 0;
  while (start < separator && (bytes[start] == '"' || bytes[start] == '\'')) ++start;
  int end = start;
  while (end < separator && !(bytes[end] == '"' && (end == 0 || bytes[end - 1] != '\\'))) ++end;
  while (end > start && (bytes[end - 1] == '<' || bytes[end - 1] == ' ')) --end;
  bool escaped = end - 1 > start && bytes[end - 2] == '\\';
  // Drops the closing mark of a name in apostrophes, unless a backslash escapes it.
  if (end > start && (bytes[end - 1] == '"' || bytes[end - 1] == '\'') && !escaped) --end;
  m_displayName.appendN(bytes + start, end - start);
  m_displayName.trimSpacesTabs();
  // A name that only repeats the address adds nothing and is dropped.
  if (m_displayName.equalsSb(m_address)) m_displayName.clear();
  // Decoding to raw bytes here lets encodeName write the name again as a UTF-8 word.
  if (m_displayName.containsSubstring("?8bit?")) {
    DataBuffer raw;
    ContentCoding::decodeEncodedWordsRaw(m_displayName, raw);
    m_displayName.clear();
    m_displayName.appendDataBuffer(raw);
  }
  m_address.removeChar(' ');
}

void Rfc822Address::encodeName() {
  if (m_displayName.getSize() == 0) return;
  const bool eightBit = !m_displayName.is7bit(0);
  // Plain 7-bit names stay as they are. The escape sequence ESC $ B marks ISO-2022-JP text, which
  // is 7-bit yet still needs encoding.
  if (!eightBit && !m_displayName.containsSubstring("\x1B$B")) return;
  StringBuffer encoded;
  ContentCoding coder;
  if (eightBit) {
    // One Q word in UTF-8, always: text that merely looks like a word is no reason to keep 8-bit bytes.
    coder.escapeCommas = true;
    coder.encodeQWord(m_displayName.getString(), m_displayName.getSize(), "utf-8", encoded);
  } else {
    coder.encodeBWords(m_displayName.getString(), m_displayName.getSize(), 50220, "iso-2022-jp", encoded);
  }
  m_displayName.setSb(encoded);
}

void Rfc822Address::getNameDecoded(StringBuffer& out) const {
  if (m_displayName.getSize() == 0) return;
  if (!m_displayName.containsSubstringNoCase("?Q?") && !m_displayName.containsSubstringNoCase("?B?")) {
    out.appendSb2(m_displayName);
    return;
  }
  StringBuffer name;
  name.setSb(m_displayName);
  ContentCoding::decodeEncodedWordsToUtf8(name);
  out.appendSb2(name);
}

void Rfc822Address::getFullAddress(StringBuffer& out) const {
  if (m_displayName.getSize() == 0) {
    out.append(m_address.getSize() == 0 ? "<>" : m_address.getString());
    return;
  }
  StringBuffer name;
  getNameDecoded(name);
  // Each apostrophe is removed on its own, so one without a partner goes too.
  if (name.beginsWith("'")) name.removeChunk(0, 1);
  if (name.endsWith("'")) name.shorten(1);
  out.appendChar('"');
  out.appendSb2(name);
  out.append("\" <");
  out.appendSb2(m_address);
  out.appendChar('>');
}

void Rfc822Address::emitFullAddress(StringBuffer& out) const {
  if (m_displayName.getSize() != 0) {
    out.appendChar('"');
    out.appendSb2(m_displayName);
    out.append("\" <");
    out.appendSb2(m_address);
    out.appendChar('>');
  } else if (m_address.containsChar(' ') || m_address.getSize() == 0) {
    out.appendChar('<');
    out.appendSb2(m_address);
    out.appendChar('>');
  } else {
    out.appendSb2(m_address);
  }
}

// The caller owns the returned object. Null also stands for a failed allocation.
Rfc822Address* createRfc822Address(const StringBuffer& text, LogBase& log) {
  // Empty text holds no address; most parts of a message have no sender of their own.
  if (text.getSize() == 0) return nullptr;
  auto* address = new (std::nothrow) Rfc822Address(&text, log);
  if (address != nullptr && !address->isValid()) {
    delete address;
    return nullptr;
  }
  return address;
}
