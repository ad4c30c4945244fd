/*
 * Encodes one segment of a value while keeping the addresses in it readable. encodeValueSegment
 * works from the front: plain 7-bit text is copied or handed to foldText and ends the work.
 * Otherwise findAddress locates the next address, the name before it goes through encodeWords, the
 * address is copied unchanged and the loop goes on behind it. The bytes must already be in the
 * charset passed along, as they are only labelled with it here.
 */
#include "mail/mime/MimeField.h"

#include "mail/charset/_mkCharset.h"
#include "mail/core/ContentCoding.h"
#include "mail/mime/HeaderFieldKinds.h"
#include "mail/mime/HeaderLines.h"

#include <cstring>

namespace {

// Below this, a 7-bit segment and the line before it stay as they are.
constexpr int shortLine = 66;
// Other fields fold after an address once the line has grown by this much.
constexpr int foldAfterGrowth = 40;
constexpr char escape = 0x1B;

bool isSevenBit(const char* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
  }
  return true;
}

bool isTrimBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// ISO-2022 text is 7-bit but switches character sets with escape bytes, so an escape calls for
// encoding as well.
bool needsWords(const char* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    if (static_cast<unsigned char>(bytes[i]) >= 0x80 || bytes[i] == escape) return true;
  }
  return false;
}

// Where the next address of the segment lies.
struct AddressSpan {
  int start = -1;
  int end = -1;
  bool brokenBrackets = false;
};

// Returns a span, or brokenBrackets for a '<' without a '>' after it or an '@' between them, or
// neither when the bytes hold no address.
AddressSpan findAddress(const char* bytes, int count, bool followShifts) {
  AddressSpan span;
  bool twoByte = false;
  bool atSeen = false;
  for (int i = 0; i < count; ++i) {
    char c = bytes[i];
    // After ESC $ each character takes two bytes, one of which may equal '<'; ESC ( goes back to
    // single bytes.
    if (followShifts && c == escape && i + 1 < count) {
      if (bytes[i + 1] == '$')
        twoByte = true;
      else if (bytes[i + 1] == '(')
        twoByte = false;
    }
    if (c == '@') {
      atSeen = true;
    } else if (c == ',' && atSeen) {
      span.start = 0;
      span.end = i;
      return span;
    } else if (c == '<' && !twoByte) {
      if (i + 1 == count) return span;
      const char* close = static_cast<const char*>(std::memchr(bytes + i, '>', count - i));
      if (close == nullptr || std::memchr(bytes + i, '@', close - (bytes + i)) == nullptr) {
        span.brokenBrackets = true;
        return span;
      }
      span.start = i;
      span.end = static_cast<int>(close - bytes) + 1;
      return span;
    }
  }
  return span;
}

bool forcesEncoding(const StringBuffer& name, bool parameterMode, int codePage, const char* bytes, int count) {
  // UTF-7 (65000) and ISO-2022 text is all 7-bit, so the high-bit test of the caller cannot show
  // that it needs encoding.
  if (codePage != 65000 && !headerkinds::isIso2022(codePage)) return false;
  if (name.equalsIgnoreCase("subject") || name.equalsIgnoreCase("Thread-Topic")) return true;
  if (parameterMode && headerkinds::isIso2022(codePage)) return hasIso2022Markers(bytes, count);
  if (!headerkinds::isAddress(name) || std::memchr(bytes, '<', count) == nullptr) return false;
  StringBuffer trimmed(bytes, count, 0);
  trimmed.trim2();
  return trimmed.containsChar(' ');
}

}  // namespace

// Text that needs no encoding is written as it is: a 7-bit display name keeps its own quotes.
void MimeField::encodeWords(WordForm form, const char* bytes, int count, const _mkCharset& charset,
                            StringBuffer& out) const {
  if (!needsWords(bytes, count)) {
    out.appendN(bytes, count);
    return;
  }
  ContentCoding coder;
  // A comma inside a name must not be read as the separator of the address list.
  coder.escapeCommas = headerkinds::isAddress(m_name);
  if (form == WordForm::b)
    coder.encodeBWords(bytes, count, charset.getCodePage(), charset.getName(), out);
  else
    coder.encodeQWords(bytes, count, charset.getCodePage(), charset.getName(), out);
}

void MimeField::encodeValueSegment(WordForm form, bool parameterMode, bool blankFold, const char* bytes, int count,
                                   const _mkCharset& charset, StringBuffer& out) const {
  const bool unstructured = headerkinds::isUnstructured(m_name);
  const bool addressField = headerkinds::isAddress(m_name);
  blankFold = blankFold || unstructured;
  int codePage = charset.getCodePage();
  int lastFold = out.getSize();
  while (count > 0) {
    // Asked anew on each pass, as the answer depends on the bytes still left.
    bool forced = forcesEncoding(m_name, parameterMode, codePage, bytes, count);
    if (headerkinds::isNeverEncoded(m_name)) {
      out.appendN(bytes, count);
      return;
    }
    if (!forced && isSevenBit(bytes, count)) {
      if (count + currentLineLength(out) < shortLine) {
        out.appendN(bytes, count);
        return;
      }
      const char* text = bytes;
      int length = count;
      // The fold written after the previous address already supplies the leading blank.
      if (addressField && out.endsWith("\r\n\t")) {
        while (length > 0 && isTrimBlank(text[length - 1])) --length;
        while (length > 0 && isTrimBlank(*text)) ++text, --length;
      }
      foldText(out, blankFold, text, length);
      return;
    }
    AddressSpan span;
    if (!unstructured) span = findAddress(bytes, count, headerkinds::isIso2022(codePage));
    if (span.start < 0 && !span.brokenBrackets) {
      if (addressField || m_name.equalsIgnoreCase("return-path"))
        out.appendN(bytes, count);
      else
        encodeWords(form, bytes, count, charset, out);
      return;
    }
    if (span.brokenBrackets) {
      encodeWords(form, bytes, count, charset, out);
      return;
    }
    int start = span.start;
    int end = span.end;
    // The blank before '<' goes with the address and stays out of the encoded word.
    if (start > 0 && bytes[start - 1] == ' ') --start;
    while (end < count && (bytes[end] == ' ' || bytes[end] == ',')) ++end;
    StringBuffer name;
    // Encoded words are not recognised inside a quoted string, so the quotes come off. In Latin-1,
    // "Jörg" with its quotes takes bytes 0 to 5 and start is 6, so the 4 bytes from index 1 are
    // encoded.
    bool quoted = start > 2 && bytes[0] == '"' && bytes[start - 1] == '"' && needsWords(bytes, start);
    if (quoted)
      encodeWords(form, bytes + 1, start - 2, charset, name);
    else
      encodeWords(form, bytes, start, charset, name);
    if (addressField) name.trim2();
    out.appendSb2(name);
    // An encoded word stands apart from the address that follows it.
    if (name.getSize() != 0 && bytes[start] != ' ' && needsWords(bytes, start)) out.appendChar(' ');
    out.appendN(bytes + start, end - start);
    // Address fields fold after each address, the last included; others only once more than 40
    // characters have been added since the last fold.
    if (addressField || out.getSize() - lastFold > foldAfterGrowth) {
      out.append("\r\n\t");
      lastFold = out.getSize();
    }
    // A found span ends at 1 or later, so each pass shortens the rest and the loop comes to an
    // end.
    bytes += end;
    count -= end;
  }
}
