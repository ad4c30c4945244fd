/*
 * Reads, removes and inserts the charset declaration of an HTML page by text search, without
 * building a document tree. Reading and removing share one walker that stops at each meta element
 * and gives its offsets and a cleaned copy of its tag. Inserting first completes the html, head
 * and body tags, because it needs a head tag to attach the new element to.
 */
#include "mail/mime/HtmlHelp.h"

#include <cstring>

#include "mail/core/ParseEngine.h"
#include "mail/core/TextMatch.h"

namespace {

// Walks the "<meta" elements of a page, each up to its first '>' outside quotes.
class MetaElements {
 public:
  explicit MetaElements(const StringBuffer& html) { parser_.setString(html.getString()); }

  bool next() {
    if (!parser_.seekNoCase("<meta")) return false;
    start_ = parser_.getPosition();
    StringBuffer tag;
    parser_.captureToNextUnquotedChar('>', tag);
    // An element cut off by the end of the page has no '>' to step over; the cleaned copy gets one
    // either way.
    if (parser_.currentChar() == '>') parser_.advance(1);
    end_ = parser_.getPosition();
    tag.appendChar('>');
    HtmlHelp::cleanTag(tag.getString(), cleaned_);
    return true;
  }

  int start() const { return start_; }
  int end() const { return end_; }
  const char* cleaned() const { return cleaned_.getString(); }

  // A content-type declaration with something in its content value, which goes into content.
  bool declaresContentType(StringBuffer& content) const {
    StringBuffer httpEquiv;
    HtmlHelp::getAttributeValue(cleaned(), "HTTP-EQUIV", httpEquiv);
    if (!httpEquiv.equalsIgnoreCase("content-type")) return false;
    HtmlHelp::getAttributeValue(cleaned(), "content", content);
    return content.getSize() != 0;
  }

 private:
  ParseEngine parser_;
  StringBuffer cleaned_;
  int start_ = 0;
  int end_ = 0;
};

void charsetFromXmlDeclaration(const StringBuffer& html, StringBuffer& out) {
  if (!html.containsSubstringNoCase("<?xml ")) return;
  const char* encoding = stristr(html.getString(), "encoding=\"");
  if (encoding == nullptr) return;
  encoding += std::strlen("encoding=\"");
  const char* close = std::strchr(encoding, '"');
  // Without a closing quote the value has no known end, so out is left as it was.
  if (close != nullptr) out.appendN(encoding, int(close - encoding));
}

}  // namespace

void HtmlHelp::getCharset(const StringBuffer& html, StringBuffer& out) {
  out.clear();
  MetaElements metas(html);
  StringBuffer content;
  while (metas.next()) {
    if (!metas.declaresContentType(content)) continue;
    const char* clause = stristr(content.getString(), "CHARSET=");
    if (clause != nullptr) {
      clause += std::strlen("CHARSET=");
      // The value ends at a quote, semicolon or space: "text/html; charset=utf-8; x" gives
      // "utf-8".
      out.appendN(clause, int(std::strcspn(clause, "\"; ")));
    } else {
      getAttributeValue(metas.cleaned(), "CHARSET", out);
    }
    // The first content-type declaration settles the matter, even when it names no charset; the
    // XML declaration is read only if there is none.
    return;
  }
  charsetFromXmlDeclaration(html, out);
}

void HtmlHelp::removeCharsetMeta(StringBuffer& html) {
  MetaElements metas(html);
  StringBuffer rebuilt;
  StringBuffer content;
  int copied = 0;
  bool dropped = false;
  while (metas.next()) {
    if (!metas.declaresContentType(content)) continue;
    // Copies what lies between the last dropped element and this one. html itself must stay
    // unchanged during the walk, because start and end are offsets into it.
    rebuilt.appendN(html.getString() + copied, metas.start() - copied);
    copied = metas.end();
    dropped = true;
  }
  if (!dropped) return;
  rebuilt.appendN(html.getString() + copied, html.getSize() - copied);
  html.setSb(rebuilt);
}

void HtmlHelp::addCharsetMeta(StringBuffer& html, const char* charset) {
  ensureHtmlStructure(html);
  // Brings the tag to one spelling for the replacement below, which puts the new element first in
  // the head.
  html.replaceFirstOccurance("<HEAD>", "<head>");
  StringBuffer withMeta("<head><META http-equiv=\"Content-Type\" content=\"text/html;charset=");
  withMeta.append(charset);
  withMeta.append("\">");
  html.replaceFirstOccurance("<head>", withMeta.getString());
}

// The order matters, since later steps attach to tags that earlier ones put in. "Hi" becomes
// "<html>Hi</html>", then "<html><head></head>Hi</html>", and in the end
// "<html><head></head><body>Hi</body></html>".
void HtmlHelp::ensureHtmlStructure(StringBuffer& html) {
  if (!html.containsSubstringNoCase("<html")) html.prepend("<html>");
  if (!html.containsSubstringNoCase("</html>")) html.append("</html>");
  if (!html.containsSubstringNoCase("<head")) {
    html.replaceFirstOccurance("<HTML>", "<html>");
    html.replaceFirstOccurance("<html>", "<html><head>");
    if (html.containsSubstringNoCase("<body")) {
      html.replaceFirstOccurance("<BODY", "<body");
      // Matching without the '>' keeps attributes of the body tag in place.
      html.replaceFirstOccurance("<body", "</head><body");
    } else {
      html.replaceFirstOccurance("</HTML>", "</html>");
      // With no body tag to mark where the head ends, it is closed at once, so the page's content
      // falls after it.
      html.replaceFirstOccurance("<head>", "<head></head>");
    }
  }
  if (!html.containsSubstringNoCase("<body")) {
    html.replaceFirstOccurance("</HEAD>", "</head>");
    html.replaceFirstOccurance("</head>", "</head><body>");
  }
  if (!html.containsSubstringNoCase("</body>")) {
    html.replaceFirstOccurance("</HTML>", "</html>");
    html.replaceFirstOccurance("</html>", "</body></html>");
  }
}
