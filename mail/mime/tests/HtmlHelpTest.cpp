/*
 * Drives the static HtmlHelp functions from tables of input and expected output. Functions that
 * edit a page get a fresh StringBuffer per row and are compared by the whole text. Functions that
 * fill an output buffer get one that already holds "left over", so an expected empty string also
 * proves that the buffer was cleared. One check chains two of them, reading back with getCharset
 * what addCharsetMeta wrote.
 */
#include "mail/mime/HtmlHelp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string charsetOf(const char* html) {
  StringBuffer page(html);
  StringBuffer out("left over");
  HtmlHelp::getCharset(page, out);
  return out.getString();
}

TEST(HtmlHelpCharset, ReadsTheFirstDecidingDeclaration) {
  struct Case {
    const char* html;
    const char* expected;
  };
  // The rows fix an order of precedence. A content-type META with a content decides first, even if
  // it names no charset, and so hides the XML encoding. In the big5 row the description and the
  // empty content are skipped, and the third element answers. The short form <meta charset> is not
  // read and gives an empty result.
  const Case cases[] = {
      {"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"></head>",
       "windows-1251"},
      {"<META HTTP-EQUIV='content-type' CONTENT=\"text/html\" charset=\"iso-8859-2\">", "iso-8859-2"},
      {"<meta http-equiv=Content-Type content=\"text/html; CHARSET=koi8-r; x=y\">", "koi8-r"},
      // A '>' inside a quoted value does not end the element.
      {"<meta name=\"a>b\" http-equiv=\"Content-Type\"\r\n content=\"text/html; charset=gb2312\">", "gb2312"},
      // Other elements, and a declaration with an empty content, are passed over.
      {"<meta name=\"description\" content=\"charset=wrong\">"
       "<meta http-equiv=\"content-type\" content=\"\" charset=\"wrong\">"
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">",
       "big5"},
      // A declaration without a charset still decides.
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><meta http-equiv=\"Content-Type\" content=\"text/html\">", ""},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"></html>", "UTF-8"},
      {"<?xml version='1.0' encoding='UTF-8'?><html></html>", ""},
      {"<html><head><meta charset=\"utf-8\"></head></html>", ""},
      {"Plain text", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(charsetOf(c.html), c.expected) << c.html;
}

TEST(HtmlHelpCharset, RemovesOnlyContentTypeDeclarations) {
  struct Case {
    const char* html;
    const char* expected;
  };
  // Only the element itself goes, so the line breaks around it stay and leave empty lines. A
  // declaration with an empty content is kept, just as getCharset passes over it. One that never
  // closes is removed up to the end of the text.
  const Case cases[] = {
      {"<html><head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
       "<META name=\"description\" content=\"A page\">\r\n"
       "<meta HTTP-EQUIV=content-type CONTENT=\"text/html\">\r\n</head><body>Text</body></html>",
       "<html><head>\r\n\r\n<META name=\"description\" content=\"A page\">\r\n\r\n</head><body>Text</body></html>"},
      {"<meta http-equiv=\"content-type\" content=\"\">kept", "<meta http-equiv=\"content-type\" content=\"\">kept"},
      {"before<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"", "before"},
      {"<p>No declarations</p>", "<p>No declarations</p>"},
  };
  for (const Case& c : cases) {
    StringBuffer page(c.html);
    HtmlHelp::removeCharsetMeta(page);
    EXPECT_STREQ(page.getString(), c.expected) << c.html;
  }
}

TEST(HtmlHelpCharset, AddsADeclarationFirstInTheHead) {
  struct Case {
    const char* html;
    const char* expected;
  };
  // Bare text is first wrapped in a full page. An existing <HEAD> is replaced by a lower-case
  // <head> with the declaration right after it, ahead of the title, while the closing </HEAD>
  // keeps its case.
  const Case cases[] = {
      {"Hello",
       "<html><head><META http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"></head>"
       "<body>Hello</body></html>"},
      {"<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>x</BODY></HTML>",
       "<HTML><head><META http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"><TITLE>T</TITLE></HEAD>"
       "<BODY>x</BODY></HTML>"},
      // A head spelled in mixed case is not found.
      {"<html><Head></Head><body>x</body></html>", "<html><Head></Head><body>x</body></html>"},
  };
  for (const Case& c : cases) {
    StringBuffer page(c.html);
    HtmlHelp::addCharsetMeta(page, "utf-8");
    EXPECT_STREQ(page.getString(), c.expected) << c.html;
  }
  // The declaration is written without a blank after the semicolon, and getCharset has to read
  // that form too.
  StringBuffer page("<p>x</p>");
  HtmlHelp::addCharsetMeta(page, "iso-8859-7");
  StringBuffer declared;
  HtmlHelp::getCharset(page, declared);
  EXPECT_STREQ(declared.getString(), "iso-8859-7");
}

TEST(HtmlHelpStructure, AddsWhatIsMissing) {
  struct Case {
    const char* html;
    const char* expected;
  };
  // Missing tags are added around what is there. In the upper-case row the opening tags come out
  // in lower case, but </BODY></HTML> is recognised as it stands and not doubled. Text after
  // </head> gets a body of its own, closed before </html>, and a complete page comes back
  // unchanged.
  const Case cases[] = {
      {"Hello", "<html><head></head><body>Hello</body></html>"},
      {"<html><body>x</body></html>", "<html><head></head><body>x</body></html>"},
      {"<HTML><BODY>x</BODY></HTML>", "<html><head></head><body>x</BODY></HTML>"},
      {"<html><head><title>T</title></head>text</html>", "<html><head><title>T</title></head><body>text</body></html>"},
      {"<p>x</p></html>", "<html><head></head><body><p>x</p></body></html>"},
      {"<html><head></head><body>done</body></html>", "<html><head></head><body>done</body></html>"},
  };
  for (const Case& c : cases) {
    StringBuffer page(c.html);
    HtmlHelp::ensureHtmlStructure(page);
    EXPECT_STREQ(page.getString(), c.expected) << c.html;
  }
}

TEST(HtmlHelpTags, AttributeValues) {
  struct Case {
    const char* tag;
    const char* name;
    const char* expected;
  };
  // Only quoted values are read: src=x.png and a quote that never closes both give an empty
  // result. Blanks and line breaks at the ends are trimmed, and the backslashes of a Windows path
  // become slashes.
  const Case cases[] = {
      {"<img src=\"C:\\Pictures\\cat.jpg\">", "src", "C:/Pictures/cat.jpg"},
      {"<img SRC=\"x.png\">", "src", "x.png"},
      {"<img alt=' a cat\r\n' src=x>", "alt", "a cat"},
      {"<img alt=\"double\" alt='single'>", "alt", "double"},
      // The name is found anywhere, also at the end of a longer one.
      {"<img datasrc=\"y\">", "src", "y"},
      {"<img src=x.png>", "src", ""},
      {"<img src=\"open", "src", ""},
      {"<img>", "src", ""},
  };
  for (const Case& c : cases) {
    StringBuffer out("left over");
    HtmlHelp::getAttributeValue(c.tag, c.name, out);
    EXPECT_STREQ(out.getString(), c.expected) << c.tag;
  }
}

TEST(HtmlHelpTags, CleanTagQuotesEveryValue) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Output starts at the first '<', so text before it is dropped, and text without a tag gives
  // nothing. A bare value gets double quotes, or single ones if it holds a double quote itself; a
  // backslash-escaped quote becomes &quot;. The colon goes from an attribute name (xml:lang) but
  // stays in the tag name (v:shape). A line break inside a value becomes one blank, and an
  // unfinished tag is closed.
  const Case cases[] = {
      {"<meta http-equiv=Content-Type content=\"text/html\">",
       "<meta http-equiv=\"Content-Type\" content=\"text/html\">"},
      {"text before <img   src = 'a.png'   alt=x>", "<img src='a.png' alt=\"x\">"},
      {"<input disabled name=a>", "<input disabled name=\"a\">"},
      {"<a title=say\"hi\">", "<a title='say\"hi\"'>"},
      {"<a title=\"say \\\"hi\\\"\">", "<a title=\"say &quot;hi&quot;\">"},
      {"<v:shape xml:lang=\"en\">", "<v:shape xmllang=\"en\">"},
      {"<meta\r\nhttp-equiv=\"a\r\nb\">", "<meta http-equiv=\"a b\">"},
      {"<a href=\"x\" 123>", "<a href=\"x\" 123>"},
      // A name followed by neither a letter, '>' nor '=' ends the tag without it.
      {"<a href=\"x\" 123 456>", "<a href=\"x\">"},
      {"<a href=\"x", "<a href=\"x\">"},
      {"< p >", "<p>"},
      {"<br>", "<br>"},
      {"no tag", ""},
  };
  for (const Case& c : cases) {
    StringBuffer out("left over");
    HtmlHelp::cleanTag(c.text, out);
    EXPECT_STREQ(out.getString(), c.expected) << c.text;
  }
}

}  // namespace
