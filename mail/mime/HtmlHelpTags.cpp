/*
 * Reads attribute values out of HTML tags and rewrites a tag in a regular form. The rewriting
 * moves one pointer forward through the text: cleanTag copies the element name, then calls
 * appendAttribute until that reports the end of the tag, and appendAttribute hands what follows
 * '=' to appendValue. Both helpers take the pointer by reference and leave it at the first
 * character they have not used.
 */
#include "mail/mime/HtmlHelp.h"

#include <cstring>
#include <initializer_list>

#include "mail/core/TextMatch.h"

namespace {

constexpr int maxAttributes = 101;

bool isHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const char* skipSpace(const char* p) {
  while (isHtmlSpace(*p)) ++p;
  return p;
}

// Any value comes out quoted; escaped double quotes inside it become "&quot;".
void appendValue(const char*& p, StringBuffer& out) {
  if (*p == '\\' && (p[1] == '"' || p[1] == '\'')) ++p;
  char quote = *p;
  if (quote == '"' || quote == '\'') {
    out.appendChar(quote);
    const char* start = ++p;
    while (*p != '\0' && (*p != quote || (p > start && p[-1] == '\\'))) ++p;
    out.appendN(start, int(p - start));
    out.replaceAllOccurances("\\\"", "&quot;");
    if (*p == quote) ++p;
    // A backslash can be last here only when the text ran out before a closing quote; left in, it
    // would escape the quote appended next.
    if (out.lastChar() == '\\') out.shorten(1);
    out.appendChar(quote);
    return;
  }
  const char* start = p;
  while (*p != '\0' && *p != '\r' && *p != '\n' && *p != ' ' && *p != '>') ++p;
  // A bare value such as a"b is enclosed in single quotes, so its own double quote cannot end it.
  char enclosing = std::memchr(start, '"', size_t(p - start)) != nullptr ? '\'' : '"';
  out.appendChar(enclosing);
  out.appendN(start, int(p - start));
  out.appendChar(enclosing);
}

// Appends one attribute; false once the tag is done.
bool appendAttribute(const char*& p, StringBuffer& out) {
  while (*p == '"' || *p == '\'') ++p;
  StringBuffer name(" ");
  for (; *p != '\0' && !isHtmlSpace(*p) && *p != '>' && *p != '='; ++p)
    if (*p != ':') name.appendChar(*p);
  p = skipSpace(p);

  // A letter after the name starts the next attribute, so this one has no value, like "checked" in
  // "<input checked name=x>".
  if (isAsciiLetter(*p) || *p == '>') {
    out.appendSb2(name);
    if (*p != '>') return true;
    out.appendChar('>');
    return false;
  }
  if (*p != '=') {
    out.trim2();
    if (out.lastChar() != '>') out.appendChar('>');
    return false;
  }
  out.appendSb2(name);
  out.appendChar('=');
  p = skipSpace(p + 1);
  appendValue(p, out);
  p = skipSpace(p);
  if (*p != '>') return true;
  out.appendChar('>');
  return false;
}

}  // namespace

// Name, '=' and quote are searched for as one string, so blanks around '=' give no match; cleanTag
// writes none.
void HtmlHelp::getAttributeValue(const char* tag, const char* name, StringBuffer& out) {
  out.clear();
  for (char quote : {'"', '\''}) {
    StringBuffer opening(name);
    opening.appendChar('=');
    opening.appendChar(quote);
    const char* at = stristr(tag, opening.getString());
    if (at == nullptr) continue;
    const char* value = at + opening.getSize();
    const char* close = std::strchr(value, quote);
    if (close == nullptr) return;
    out.appendN(value, int(close - value));
    out.trim2();
    out.replaceCharSimple('\\', '/');
    return;
  }
}

void HtmlHelp::cleanTag(const char* text, StringBuffer& out) {
  out.clear();
  const char* p = std::strchr(text, '<');
  if (p == nullptr) return;
  p = skipSpace(p + 1);
  const char* nameEnd = p;
  while (*nameEnd != '\0' && !isHtmlSpace(*nameEnd)) ++nameEnd;
  out.appendChar('<');
  out.appendN(p, int(nameEnd - p));
  p = skipSpace(nameEnd);
  if (*p == '>') {
    out.appendChar('>');
    return;
  }
  for (int attribute = 0; attribute < maxAttributes; ++attribute)
    if (!appendAttribute(p, out)) break;
  // A CRLF inside a quoted value thus becomes one blank.
  out.removeChar('\r');
  out.replaceCharSimple('\n', ' ');
}
