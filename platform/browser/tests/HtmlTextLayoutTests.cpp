/*
 * Runs short pieces of HTML through HtmlTextLayout::layout and compares the text read back with
 * the expected string. The cases share one table and one loop, so a new case is one more row. They
 * cover breaks, emphasis, lists, tables, character references, elements whose content is dropped,
 * and pages that are cut short.
 */
#include <gtest/gtest.h>

#include "platform/browser/HtmlTextLayout.h"

namespace {

// Bold text reads back between "**", underlined between "__".
TEST(HtmlTextLayout, TurnsMarkupIntoFormattedText) {
  // Paragraphs and headings are set apart by an empty line, hence two line feeds, while br, list
  // items and table rows give one and cells a tab. References that cannot be read, such as &bogus;
  // and &#0;, are expected back as written.
  const struct {
    const wchar_t* html;
    const wchar_t* text;
  } cases[] = {
      {L"<p>One</p><p>Two</p>", L"One\n\nTwo"},
      {L"a<br>b<BR/>c", L"a\nb\nc"},
      {L"<h1>Title</h1>text", L"**Title**\n\ntext"},
      {L"Say <b>this</b> <strong>now</strong>", L"Say **this** **now**"},
      {L"<ul><li>x</li><li>y</ul>", L"\x2022 x\n\x2022 y"},
      {L"<table><tr><th>Name</th><td>Size</td></tr><tr><td>a</td><td>1</td></tr></table>", L"**Name**\tSize\na\t1"},
      {L"&amp; &lt;&gt; &#8364; &#x41;&quot; &bogus; &#0; &", L"& <> \x20AC A\" &bogus; &#0; &"},
      {L"<html><head><title>T</title><style>p{color:red}</style></head><body>Hi<script>alert('x')</script></body>",
       L"Hi"},
      {L"<SCRIPT type=text/javascript>if (a < b) document.write('x')</Script>y", L"y"},
      {L"<img src=\"http://127.0.0.1/x.png\" alt=\"Logo &amp; name\"> ok <img src=x.png>", L"Logo & name ok"},
      {L"see <a href='http://example.invalid/'>the site</a> later <a name=top>here</a>",
       L"see __the site__ later here"},
      {L"<pre>a  b\nc</pre>d", L"a  b\nc\n\nd"},
      {L"  many    spaces\r\n here ", L"many spaces here"},
      {L"<!-- <p>hidden</p> -->v<!DOCTYPE html>w", L"vw"},
      {L"<b>never closed", L"**never closed**"},
      {L"1 < 2", L"1 < 2"},
      // A head never closed ends at the first tag or text of the body.
      {L"<html><head><meta charset=\"utf-8\"><p>Hello</p></html>", L"Hello"},
      {L"<head><meta name=a><link rel=b>\r\n  Hi <b>there</b>", L"Hi **there**"},
      {L"<head><title>T</title>\n<base href=x></html>after", L"after"},
      {L"<HEAD><META charset=utf-8><div>x</div>", L"x"},
      {L"<head>Fran&ccedil;ais</head>", L"Fran\u00E7ais"},
      // Pages cut short end where their text ends.
      {L"text<", L"text<"},
      {L"a<p class='x", L"a"},
      {L"b<script>never closed", L"b"},
      {L"c<!-- never closed", L"c"},
  };
  for (const auto& c : cases) {
    // Names the markup of the failing row; the rows after it still run.
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.html)));
    EXPECT_EQ(HtmlTextLayout::layout(c.html).text(true), c.text);
  }
}

}  // namespace
