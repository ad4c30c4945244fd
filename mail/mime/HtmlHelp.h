#pragma once

#include "mail/core/StringBuffer.h"

// The charset an HTML page declares in its META elements, and the small edits that keep that declaration
// in step with the MIME charset. Substring searches and a simple tag scanner, not an HTML parser: element
// and attribute names are found without case, fixed spellings are replaced as written.
class HtmlHelp {
 public:
  HtmlHelp() = default;
  virtual ~HtmlHelp() = default;

  // The charset of the first content-type META element, else of an XML declaration; empty for none.
  static void getCharset(const StringBuffer& html, StringBuffer& out);
  // Drops every content-type META element that has a content value; the rest of the page stays as it is.
  static void removeCharsetMeta(StringBuffer& html);
  // Puts a content-type META element naming the charset first in the head (which must be spelled
  // "<head>" or "<HEAD>").
  static void addCharsetMeta(StringBuffer& html, const char* charset);
  // Adds the html, head and body elements the page lacks.
  static void ensureHtmlStructure(StringBuffer& html);

  // The value of name="..." or name='...' anywhere in the tag, trimmed, with backslashes as slashes.
  static void getAttributeValue(const char* tag, const char* name, StringBuffer& out);
  // The first tag of the text with single blanks between its attributes and every value quoted.
  static void cleanTag(const char* text, StringBuffer& out);
};
