/*
 * Turns raw header text into fields. The header is first cut from the message and brought to CR LF
 * line ends, then its code page is decided from encoded words, escape sequences or 8-bit bytes,
 * and only then are the lines read. Folded lines gather in one buffer until the next field line or
 * the end, when completeField converts the text to UTF-8 and stores the field. The code page must
 * be set before that loop, since completeField depends on it.
 */
#include "mail/mime/MimeHeader.h"

#include "mail/charset/CharsetNames.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/OsServices.h"
#include "mail/core/TextMatch.h"
#include "mail/mime/HeaderCodePage.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace {

constexpr int utf8Page = 65001;
constexpr int iso2022JpPage = 50222;
// Bounds the work on one header: lines past this count are not read, and empty lines do not count.
constexpr int mostLines = 100000;

void logInfo(LogBase& log, bool verbose, const char* text) {
  if (verbose) log.logInfo(text);
}

// The header part of the message with CR LF line ends, however the message ended its lines.
void extractHeader(const char* text, StringBuffer& header, LogBase& log, bool verbose) {
  // The two later searches catch mixed line ends around the blank line. Text with bare line feeds
  // only matches none of them and is handled by the conversion below.
  const char* end = std::strstr(text, "\r\n\r\n");
  if (end == nullptr) end = std::strstr(text, "\n\r\n");
  if (end == nullptr) end = std::strstr(text, "\r\n\r");
  if (end != nullptr) {
    header.appendN(text, static_cast<int>(end - text));
    if (!header.containsSubstring("\r\n")) {
      logInfo(log, verbose, "No CRLF's found in header.  Converting line endings to CRLF.");
      header.toLF();
      header.toCRLF();
    }
    return;
  }
  logInfo(log, verbose, "No end-of-header double CRLF found.");
  StringBuffer converted(text);
  // Going through LF first brings all line ends to one form. For example, "A: 1\n\nbody" becomes
  // "A: 1\r\n\r\nbody", and the header is cut to "A: 1".
  converted.toLF();
  converted.toCRLF();
  const char* convertedEnd = std::strstr(converted.getString(), "\r\n\r\n");
  int length = convertedEnd == nullptr ? converted.getSize() : static_cast<int>(convertedEnd - converted.getString());
  header.appendN(converted.getString(), length);
}

// Line by line, so that a shift sequence left open at a line's end cannot swallow the lines after it.
void convertLinesToUtf8(StringBuffer& header, int codePage) {
  StringBuffer converted;
  const char* text = header.getString();
  for (;;) {
    const char* end = std::strstr(text, "\r\n");
    // Text after the last CR LF, even if empty, is a line of its own and gets no line break, so
    // the breaks come out as they went in.
    StringBuffer line(text, end == nullptr ? static_cast<int>(std::strlen(text)) : static_cast<int>(end - text), 0);
    line.convertEncoding(codePage, utf8Page);
    converted.appendSb2(line);
    if (end == nullptr) break;
    converted.append("\r\n");
    text = end + 2;
  }
  header.setSb(converted);
}

// The code page named by the first encoded word's charset, for the word marker given.
int encodedWordPage(const StringBuffer& header, const char* marker) {
  const char* start = std::strstr(header.getString(), "=?");
  if (start == nullptr) return 0;
  // For "=?iso-8859-1?Q?caf=E9?=" the text between start + 2 and the marker is "iso-8859-1". The
  // search ignores case, so "?q?" ends the name as well.
  const char* end = stristr(start + 2, marker);
  if (end == nullptr) return 0;
  std::string charset(start + 2, end);
  return charsetNameToCodePage(charset.c_str());
}

// Decides the code page of the raw header; an ISO-2022-JP header is converted to UTF-8 on the way.
int decideCodePage(StringBuffer& header, const HeaderMessageText& message, LogBase& log, bool verbose) {
  // An encoded word that names its charset is asked before the bytes are looked at, and Q before
  // B.
  if (header.containsSubstringNoCase("?Q?")) {
    logInfo(log, verbose, "Header contains Q-encoding.");
    int codePage = encodedWordPage(header, "?Q?");
    if (verbose) log.logDataLong("DetectedCodePageQ", codePage);
    return codePage;
  }
  if (header.containsSubstringNoCase("?B?")) {
    logInfo(log, verbose, "Header contains B-encoding.");
    int codePage = encodedWordPage(header, "?B?");
    if (verbose) log.logDataLong("DetectedCodePageB", codePage);
    return codePage;
  }
  if (header.is7bit(0)) {
    logInfo(log, verbose, "Header is entirely 7-bit");
    // ISO-2022-JP is 7-bit and shows only by its escape sequences. Without them the result is 0,
    // which leaves the choice of charset to the caller when the header is assembled.
    if (!header.containsSubstring("\x1B$B") && !header.containsSubstring("\x1B(B")) return 0;
    logInfo(log, verbose, "Detected iso-2022-jp in 7bit header.");
    convertLinesToUtf8(header, iso2022JpPage);
    // The header is UTF-8 by now, so completeField must not convert it from the old page again.
    return utf8Page;
  }
  logInfo(log, verbose, "Header contains 8bit chars");
  return detectHeaderCodePage(header, message, log, verbose);
}

}  // namespace

void MimeHeader::ParseMimeHeader(const char* text, LogBase& log, bool verbose) {
  parseMimeHeaderBefore(text, nullptr, log, verbose);
}

void MimeHeader::parseMimeHeaderBefore(const char* text, const std::function<uint32_t()>& bodyCharsets, LogBase& log,
                                       bool verbose) {
  LogContextScope context(log, "ParseMimeHeader", verbose);
  clear();
  if (text == nullptr) return;
  StringBuffer header;
  extractHeader(text, header, log, verbose);
  HeaderMessageText message;
  message.text = text;
  message.textEnd = text + std::strlen(text);
  // The pointer is set in any case, but the function behind it is empty when the call comes
  // through ParseMimeHeader.
  message.bodyCharsets = &bodyCharsets;
  m_codePage = decideCodePage(header, message, log, verbose);
  if (verbose) log.logDataLong("FinalCodePageDecision", m_codePage);

  // One buffer serves every line in turn: a header of a hundred lines makes no hundred buffers.
  StringBuffer line;
  StringBuffer collected;
  // Taken only after decideCodePage, which may replace the contents of the header buffer.
  const char* position = header.getString();
  for (int count = 0; *position != '\0' && count < mostLines;) {
    if (std::strncmp(position, "\r\n", 2) == 0) {
      position += 2;
      continue;
    }
    const char* lineEnd = std::strstr(position, "\r\n");
    const size_t lineLength = lineEnd != nullptr ? size_t(lineEnd - position) : std::strlen(position);
    line.clear();
    line.appendN(position, static_cast<int>(lineLength));
    position += lineLength + (lineEnd != nullptr ? 2 : 0);
    ++count;
    // The envelope line of mbox files is no header field. A real "From:" field has a colon in
    // fifth place and does not match.
    if (line.beginsWith("From ")) continue;
    char first = line.getString()[0];
    // A line that begins with a blank continues the field before it: "Subject: a" followed by " b"
    // gathers as "Subject: a b".
    if (first == ' ' || first == '\t') {
      const char* afterBlanks = line.getString();
      while (*afterBlanks == ' ' || *afterBlanks == '\t') ++afterBlanks;
      // Adjacent encoded words join; the blanks of the fold are no part of the text.
      collected.append(std::strncmp(afterBlanks, "=?", 2) == 0 ? afterBlanks : line.getString());
      continue;
    }
    // A new field line is what shows that the one before is complete. For the first line nothing
    // is collected yet, and the call does nothing.
    if (!completeField(collected, log, verbose)) {
      log.logError("Out of memory allocating MimeField.");
      return;
    }
    collected.setSb(line);
  }
  // No line follows the last field, so it is completed here.
  if (!completeField(collected, log, verbose)) log.logError("Out-of-memory for MimeField");
}

void MimeHeader::replaceWithParsedField(std::unique_ptr<MimeField> field) {
  // Name and value are copied because setNameValue below rewrites the field they come from.
  const std::string name = field->getName();
  const std::string value = field->getValue();
  removeField(name.c_str(), true);
  // A blank value still removes the earlier fields; the parsed one is freed on return.
  if (value.find_first_not_of(" \t\r\n") == std::string::npos) return;
  field->setNameValue(name.c_str(), value.c_str());
  appendField(field.release());
}

bool MimeHeader::completeField(StringBuffer& collected, LogBase& log, bool verbose) {
  if (collected.getSize() == 0) return true;
  // 7-bit text passes unchanged, with its encoded words still in place. 8-bit text without a known
  // page is read in the one mkGetACP gives.
  if (!collected.is7bit(0) && m_codePage != utf8Page) {
    logInfo(log, verbose, "Converting header field to utf-8");
    collected.convertEncoding(m_codePage != 0 ? m_codePage : static_cast<int>(mkGetACP()), utf8Page);
  }
  if (verbose) log.logData("unfoldedHeaderField", collected.getString());
  std::unique_ptr<MimeField> field(new (std::nothrow) MimeField());
  if (field == nullptr) return false;
  bool loaded = field->loadFromRaw(collected, log, verbose);
  collected.clear();
  // A field that cannot be loaded is dropped and parsing goes on; false is kept for failed
  // allocation.
  if (!loaded) return true;
  // A later Content-Type replaces an earlier one: text/plain followed by text/html leaves only
  // text/html. Other repeated fields all stay, in order.
  if (field->nameEquals("Content-Type"))
    replaceWithParsedField(std::move(field));
  else
    appendField(field.release());
  return true;
}
