/*
 * Writes a field as a header line in the output charset. assemble puts down the name and calls
 * encodeValue, which picks charset and word form: 7-bit text for us-ascii goes to foldValue,
 * nearly everything else to encodeStructuredValue. That one encodes the part before the first ';'
 * and lets encodeParams handle the rest. Parameters pass through three buffers: pending collects
 * the one being read, line holds the current line, and out receives finished lines.
 */
#include "mail/mime/MimeField.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/charset/_mkCharset.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/mime/HeaderFieldKinds.h"
#include "mail/mime/HeaderLines.h"

#include <cstring>

namespace {

constexpr int utf8Page = 65001;
constexpr int usAsciiPage = 20127;
// A line that grows past this is moved out before the parameters follow.
constexpr int longestLineBeforeParams = 34;
constexpr int longestParamLine = 64;

// Page 28590 + n stands for ISO-8859-n, so 28592 is iso-8859-2.
bool isIsoLatinPage(int codePage) { return codePage >= 28591 && codePage <= 28605; }

bool hasC1Bytes(const DataBuffer& bytes) {
  for (uint32_t i = 0; i < bytes.getSize(); ++i) {
    if (bytes.getData()[i] >= 0x80 && bytes.getData()[i] <= 0x9F) return true;
  }
  return false;
}

// True only when the text survives the way there and back and every byte means in the page what it is
// labelled as: the converter hands out the Windows page's bytes for characters such as curly quotes
// under the ISO pages, where 0x80-0x9F are control codes to any other reader.
bool convertFromUtf8(const StringBuffer& text, int codePage, StringBuffer& out) {
  DataBuffer converted;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.getString());
  if (!EncodingConvert().EncConvert(utf8Page, codePage, bytes, static_cast<uint32_t>(text.getSize()), converted))
    return false;
  if (isIsoLatinPage(codePage) && hasC1Bytes(converted)) return false;
  // A character the page lacks does not come back as the same bytes, which the comparison with the
  // original text detects.
  DataBuffer back;
  if (!EncodingConvert().EncConvert(codePage, utf8Page, converted.getData(), converted.getSize(), back) ||
      !back.equalsBytes(bytes, static_cast<uint32_t>(text.getSize())))
    return false;
  out.appendDataBuffer(converted);
  return true;
}

_mkCharset charsetNamed(const char* name) {
  _mkCharset charset;
  charset.setByName(name);
  return charset;
}

// Finished lines join with a fold; the line's own leading tabs give way to the fold's.
void moveLine(StringBuffer& out, StringBuffer& line) {
  if (out.getSize() == 0) {
    out.appendSb2(line);
  } else {
    out.trim2();
    out.append("\r\n\t");
    const char* text = line.getString();
    while (*text == '\t') ++text;
    out.append(text);
  }
  line.clear();
}

void placePending(StringBuffer& out, StringBuffer& line, StringBuffer& pending) {
  // With 40 characters in the line, a parameter of 20 still joins it; with 50 the sum is 70, so
  // the line is finished and the parameter starts the next one.
  if (line.getSize() + pending.getSize() <= longestParamLine) {
    line.appendSb2(pending);
  } else {
    if (out.getSize() != 0) out.append("\r\n\t");
    out.appendSb2(line);
    line.setSb(pending);
  }
  pending.clear();
}

// Quoted where the value would not stand as a token of a parameter.
bool needsQuotes(const StringBuffer& value) {
  const char* text = value.getString();
  if (text[0] == '=' || text[0] == '-') return true;
  // Stricter than the token rule of RFC 2045, as hyphen and apostrophe count too: "utf-8" is
  // quoted, "flowed" is not.
  return std::strpbrk(text, " '\t;=-()<>@,:\\\"/[]?") != nullptr;
}

bool isAllBlank(const char* bytes, int count) {
  for (int i = 0; i < count; ++i) {
    if (bytes[i] != ' ' && bytes[i] != '\t') return false;
  }
  return true;
}

}  // namespace

// The steps treat the whole buffer as this field's text: whatever it held before the call is
// trimmed and counted in line lengths as well.
void MimeField::assemble(StringBuffer& out, const _mkCharset& charset, LogBase& log, bool verbose) const {
  LogContextScope context(log, "MimeField", verbose);
  if (verbose) {
    log.logData("name", m_name.getString());
    log.logData("m_value", m_value.getString());
  }
  out.appendSb2(m_name);
  out.append(": ");
  encodeValue(out, charset, log, verbose);
  if (!m_name.equalsIgnoreCase("subject")) out.trim2();
  keepHeaderLinesValid(out);
  if (verbose) log.logData("encodedValue", out.getString());
}

void MimeField::encodeValue(StringBuffer& out, const _mkCharset& charset, LogBase& log, bool verbose) const {
  int codePage = charset.getCodePage();
  int sizeBefore = out.getSize();
  if (!headerkinds::isMultiByte(codePage)) {
    bool sevenBit = m_value.is7bit(0);
    if (codePage == usAsciiPage && sevenBit) {
      if (verbose) log.logInfo("Appending 7bit value. (us-ascii)");
      foldValue(out, headerkinds::isUnstructured(m_name), log, verbose);
    } else if (codePage == usAsciiPage) {
      if (verbose) log.logInfo("Appending 8bit utf-8 value. (us-ascii email)");
      // The us-ascii label cannot cover these bytes, so the encoded words name utf-8 instead.
      encodeStructuredValue(WordForm::b, m_value, charsetNamed("utf-8"), out);
    } else if (codePage == utf8Page) {
      encodeStructuredValue(WordForm::b, m_value, charset, out);
    } else {
      // A failed conversion leaves the buffer empty, free for the next try.
      StringBuffer converted;
      // Page 0 skips both conversions and ends up as utf-8 below.
      if (codePage != 0 && convertFromUtf8(m_value, codePage, converted)) {
        encodeStructuredValue(WordForm::q, converted, charset, out);
      } else if ((codePage == 28591 || codePage == 1252) && convertFromUtf8(m_value, 28592, converted)) {
        // Under page 28591 a value with "ł" fails the first round trip, passes this one, and its
        // words are labelled iso-8859-2. The label must follow the page really used, not the
        // charset asked for.
        encodeStructuredValue(WordForm::q, converted, charsetNamed("iso-8859-2"), out);
      } else {
        encodeStructuredValue(WordForm::q, m_value, charsetNamed("utf-8"), out);
      }
    }
  } else {
    if (verbose) log.logDataLong("codePage", codePage);
    if (headerkinds::isIso2022Jp(codePage) && m_value.is7bit(0)) {
      if (verbose) log.logInfo("Appending 7bit value and returning.");
      out.appendSb2(m_value);
      return;
    }
    StringBuffer converted;
    // UTF-16 puts a zero byte into every ASCII character, which header text cannot carry, so these
    // pages are written as utf-8 words.
    bool unicodePage = codePage == 1200 || codePage == 1201;
    if (!unicodePage && convertFromUtf8(m_value, codePage, converted))
      encodeStructuredValue(WordForm::b, converted, charset, out);
    else
      encodeStructuredValue(WordForm::b, m_value, charsetNamed("utf-8"), out);
  }
  // When no step has added anything, the value goes in as it stands.
  if (out.getSize() == sizeBefore) out.appendSb2(m_value);
}

void MimeField::encodeStructuredValue(WordForm form, const StringBuffer& bytes, const _mkCharset& charset,
                                      StringBuffer& out) const {
  if (bytes.getSize() == 0) return;
  StringBuffer line;
  // The text so far, such as "Content-Type: ", becomes the start of the current line, so that it
  // counts towards the length limits.
  line.setSb(out);
  out.clear();
  const char* text = bytes.getString();
  int count = bytes.getSize();
  // In an unstructured field ';' is plain text. In ISO-2022 text the same byte can be half of a
  // two-byte character, and a split there would break it.
  bool oneSegment =
      headerkinds::isUnstructured(m_name) || (headerkinds::isIso2022(charset.getCodePage()) &&
                                              !headerkinds::isParameterised(m_name) && hasIso2022Markers(text, count));
  const char* semicolon = oneSegment ? nullptr : static_cast<const char*>(std::memchr(text, ';', count));
  if (semicolon == nullptr) {
    encodeValueSegment(form, false, false, text, count, charset, line);
    out.appendSb2(line);
    return;
  }
  int before = static_cast<int>(semicolon - text);
  // A value like "; a=b" has nothing to encode here and starts with the bare ';'.
  if (!isAllBlank(text, before)) encodeValueSegment(form, false, false, text, before, charset, line);
  line.appendChar(';');
  if (before + 1 == count) {
    out.appendSb2(line);
    return;
  }
  // "Content-Type: multipart/mixed;" has 30 characters and stays open for parameters;
  // "Content-Type: multipart/alternative;" has 36 and is moved out.
  if (line.getSize() > longestLineBeforeParams) moveLine(out, line);
  StringBuffer pending;
  // On return the last parameter is still in pending; the code below must place it, or it would be
  // lost.
  encodeParams(form, semicolon + 1, count - before - 1, charset, out, line, pending);
  if (line.getSize() + pending.getSize() <= longestParamLine) {
    // "multipart/mixed;boundary=x" gets its blank here and is written as "multipart/mixed;
    // boundary=x".
    if (line.lastChar() == ';' && pending.getString()[0] != ' ') line.appendChar(' ');
    line.appendSb2(pending);
  } else {
    moveLine(out, line);
    line.setSb(pending);
  }
  if (line.getSize() != 0) moveLine(out, line);
}

// Only the parameters of Content-Type and Content-Disposition are requoted; tag values of other fields
// (DKIM-Signature's among them) are signed or read as written, quotes and all.
void MimeField::appendParamValue(WordForm form, const char* bytes, int count, bool extended, const _mkCharset& charset,
                                 StringBuffer& out) const {
  StringBuffer value(bytes, count, 0);
  value.trim2();
  // Outer quotes are taken off and put back only if needed: "flowed" in quotes loses them, "a b"
  // keeps them.
  bool requote = headerkinds::isParameterised(m_name) && !extended;
  if (requote && value.beginsWith("\"")) value.removeChunk(0, 1);
  if (requote && value.endsWith("\"")) value.shorten(1);
  if (value.getSize() == 0) return;
  StringBuffer encoded;
  // A buffer of its own lets needsQuotes judge the written form: an encoded word contains '=' and
  // '?', so it ends up in quotes. Columns are counted from the start of the value here.
  encodeValueSegment(form, true, false, value.getString(), value.getSize(), charset, encoded);
  bool quote = requote && needsQuotes(encoded);
  // "=?" would read as the start of an encoded word: the blank the value was written with stays.
  if (!quote && encoded.beginsWith("?")) out.appendChar(' ');
  if (quote) out.appendChar('"');
  out.appendSb2(encoded);
  if (quote) out.appendChar('"');
}

void MimeField::encodeParams(WordForm form, const char* bytes, int count, const _mkCharset& charset, StringBuffer& out,
                             StringBuffer& line, StringBuffer& pending) const {
  // For " charset=x; format=flowed" the first pass collects " charset=x;" and places it. The
  // second leaves " format=flowed" in pending, as every return hands the unplaced rest to the
  // caller.
  int i = 0;
  for (;;) {
    while (i < count && bytes[i] != '=' && bytes[i] != ';') pending.appendChar(bytes[i++]);
    if (i >= count) return;
    if (bytes[i] == ';') {
      pending.appendChar(';');
      if (++i >= count) return;
      placePending(out, line, pending);
      continue;
    }
    // An extended value (name*=charset'language'text) is never quoted: it is no quoted-string.
    bool extended = pending.lastChar() == '*';
    pending.appendChar('=');
    int valueStart = ++i;
    bool quoted = false;
    // A ';' between quotes belongs to the value, as in name="a;b.txt", and an escaped quote does
    // not end the quoted part.
    for (; i < count && (bytes[i] != ';' || quoted); ++i) {
      if (quoted && bytes[i] == '\\' && i + 1 < count)
        ++i;
      else if (bytes[i] == '"')
        quoted = !quoted;
    }
    appendParamValue(form, bytes + valueStart, i - valueStart, extended, charset, pending);
    if (i >= count) return;
    pending.appendChar(';');
    if (++i >= count) return;
    placePending(out, line, pending);
  }
}
