/*
 * Checks the tree that ErrorLog builds from nested contexts and logged entries by comparing whole
 * rendered strings. A test drives the log through enterContext, leaveContext and the logging
 * calls, then render() turns the same tree into text, XML and HTML, so a change in indentation,
 * line ends or escaping shows up as a difference. Call order matters, because an entry lands in
 * the context open at that moment. Two tests work on LogEntry2 directly, and the last one has
 * xmllint read the values back.
 */
#include "mail/core/ErrorLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CommandOutput.h"

namespace {

// Holds copies as std::string, so the results outlive the buffers they were rendered into and
// EXPECT_EQ compares contents, not pointers.
struct Renderings {
  std::string text;
  std::string xml;
  std::string html;
};

// Takes the log as const: rendering leaves the tree as it was, so one log can be rendered in three
// forms, also while a context is still open.
Renderings render(const ErrorLog& log) {
  StringBuffer text("");
  StringBuffer xml;
  StringBuffer html;
  log.toText(text);
  log.toXml(xml);
  log.toHtml(html);
  return {text.getString(), xml.getString(), html.getString()};
}

TEST(ErrorLog, FreshTreeRendersItsRootOnly) {
  ErrorLog log;
  Renderings r = render(log);
  EXPECT_EQ(r.text, "ZuradidLog:\r\n");
  EXPECT_EQ(r.xml, "<ZuradidLog>\r\n</ZuradidLog>\r\n");
  EXPECT_EQ(r.html, "ZuradidLog:<blockquote>\r\n</blockquote>\r\n");
}

// The renderers add to what the buffer already holds, so a caller who wants only the log must pass
// an empty one.
TEST(ErrorLog, RenderingsAppendToTheCallersBuffer) {
  ErrorLog log;
  StringBuffer out("before|");
  log.toText(out);
  EXPECT_STREQ(out.getString(), "before|ZuradidLog:\r\n");
}

// Text indents two spaces for each level, so "refused" at depth three gets six. XML and HTML are
// not indented and show nesting by their tags alone. A data tag becomes the XML element name,
// while info and error messages get fixed element names.
TEST(ErrorLog, EntriesNestUnderTheInnermostContextInAllThreeForms) {
  ErrorLog log;
  log.enterContext("Connect");
  log.logData("DllDate", "Dec  1 2026");
  log.enterContext("socket");
  log.logInfo("resolving");
  log.logError("refused");
  log.leaveContext();
  // Logged after "socket" is closed, so it belongs to "Connect". The quiet form differs only in
  // XML, where the message stands as bare text without an <info> element.
  log.logInfoQuiet("quiet");
  log.logDataLong("port", -1);
  log.leaveContext();
  log.logInfo("after");

  Renderings r = render(log);
  EXPECT_EQ(r.text,
            "ZuradidLog:\r\n"
            "  Connect:\r\n"
            "    DllDate: Dec  1 2026\r\n"
            "    socket:\r\n"
            "      resolving\r\n"
            "      refused\r\n"
            "    quiet\r\n"
            "    port: -1\r\n"
            "  after\r\n");
  EXPECT_EQ(r.xml,
            "<ZuradidLog>\r\n"
            "<Connect>\r\n"
            "<DllDate>Dec  1 2026</DllDate>\r\n"
            "<socket>\r\n"
            "<info>resolving</info>\r\n"
            "<error>refused</error>\r\n"
            "</socket>\r\n"
            "quiet\r\n"
            "<port>-1</port>\r\n"
            "</Connect>\r\n"
            "<info>after</info>\r\n"
            "</ZuradidLog>\r\n");
  EXPECT_EQ(r.html,
            "ZuradidLog:<blockquote>\r\n"
            "Connect:<blockquote>\r\n"
            "DllDate: Dec  1 2026<br>\r\n"
            "socket:<blockquote>\r\n"
            "resolving<br>\r\n"
            "refused<br>\r\n"
            "</blockquote>\r\n"
            "quiet<br>\r\n"
            "port: -1<br>\r\n"
            "</blockquote>\r\n"
            "after<br>\r\n"
            "</blockquote>\r\n");
}

// Leaving a context that got no entries removes it from its parent, as with "empty" inside
// "outer". The root is the exception: "bare" is just as empty but stays, because it sits directly
// under the root.
TEST(ErrorLog, EmptyNestedContextIsPrunedButOneUnderTheRootStays) {
  ErrorLog log;
  log.enterContext("outer");
  log.enterContext("empty");
  log.leaveContext();
  log.enterContext("kept");
  log.logInfo("x");
  log.leaveContext();
  log.leaveContext();
  log.enterContext("bare");
  log.leaveContext();
  EXPECT_EQ(render(log).text,
            "ZuradidLog:\r\n"
            "  outer:\r\n"
            "    kept:\r\n"
            "      x\r\n"
            "  bare:\r\n");
}

// Surplus leaveContext calls are harmless: the root stays the current context, so "two" lands
// beside "one".
TEST(ErrorLog, LeavingAtTheRootChangesNothing) {
  ErrorLog log;
  log.logInfo("one");
  log.leaveContext();
  log.leaveContext();
  log.logInfo("two");
  EXPECT_EQ(render(log).text, "ZuradidLog:\r\n  one\r\n  two\r\n");
}

// The log is cleared with "a" and "b" still open. The "y" at the first indent level shows that the
// current context went back to the new root too, not only that the old entries are gone.
TEST(ErrorLog, ClearStartsAFreshRootAndClosesEveryContext) {
  ErrorLog log;
  log.enterContext("a");
  log.enterContext("b");
  log.logInfo("x");
  log.clear();
  log.logInfo("y");
  EXPECT_EQ(render(log).text, "ZuradidLog:\r\n  y\r\n");
}

TEST(ErrorLog, OpenContextRendersLikeAClosedOne) {
  ErrorLog log;
  log.enterContext("open");
  log.logInfo("x");
  EXPECT_EQ(render(log).xml, "<ZuradidLog>\r\n<open>\r\n<info>x</info>\r\n</open>\r\n</ZuradidLog>\r\n");
}

// A line feed, tab, ampersand or angle bracket brings in a CDATA section; quotes and a carriage
// return do not. Since "]]>" would end the section early, it is split over two: "]]" closes the
// first and ">" opens the next. So "]]> then" becomes "<![CDATA[]]]]><![CDATA[> then", which a
// parser joins back into the original value.
TEST(ErrorLog, XmlWrapsValuesThatNeedItInCdata) {
  struct Case {
    const char* value;
    const char* xmlInfo;
  };
  const Case cases[] = {
      {"plain \"quoted\" text\r", "<info>plain \"quoted\" text\r</info>"},
      {"two\nlines", "<info><![CDATA[two\nlines]]></info>"},
      {"tab\there", "<info><![CDATA[tab\there]]></info>"},
      {"a & b", "<info><![CDATA[a & b]]></info>"},
      {"<b>", "<info><![CDATA[<b>]]></info>"},
      {"x > y", "<info><![CDATA[x > y]]></info>"},
      {"<![CDATA[<b>]]>", "<info><![CDATA[<![CDATA[<b>]]]]><![CDATA[>]]></info>"},
      {"]]> then <![CDATA[", "<info><![CDATA[]]]]><![CDATA[> then <![CDATA[]]></info>"},
  };
  for (const Case& c : cases) {
    ErrorLog log;
    log.logInfo(c.value);
    EXPECT_EQ(render(log).xml, std::string("<ZuradidLog>\r\n") + c.xmlInfo + "\r\n</ZuradidLog>\r\n") << c.value;
  }
}

// A null text is accepted and counts as needing no CDATA, the same as an empty one.
TEST(ErrorLog, CdataRuleCountsLineFeedsTabsAndMarkupCharacters) {
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {nullptr, false}, {"", false},  {"plain", false}, {"cr\ronly", false}, {"quote\"", false},
      {"lf\n", true},   {"\t", true}, {"&", true},      {"<", true},         {">", true},
  };
  for (const auto& c : cases) EXPECT_EQ(LogEntry2::needsCdata(c.text), c.expected) << (c.text ? c.text : "(null)");
}

// The tag goes into the HTML unchanged, so "a&b" keeps its bare ampersand, while the value next to
// it is escaped, quotes included.
TEST(ErrorLog, HtmlEscapesValuesButNotTags) {
  ErrorLog log;
  log.logData("a&b", "<\"x\" & y>");
  log.logError("1 < 2");
  EXPECT_EQ(render(log).html,
            "ZuradidLog:<blockquote>\r\n"
            "a&b: &lt;&quot;x&quot; &amp; y&gt;<br>\r\n"
            "1 &lt; 2<br>\r\n"
            "</blockquote>\r\n");
}

// An entry that was never set writes nothing in any form, not even the indent asked for with level
// 3.
TEST(LogEntry2, FreshEntryIsAnEmptyInfoAndRendersNothing) {
  LogEntry2 entry;
  EXPECT_EQ(entry.kind(), LogEntry2::infoKind);
  EXPECT_FALSE(entry.isContext());
  StringBuffer out;
  entry.toText(out, 3);
  entry.toXml(out);
  entry.toHtml(out);
  EXPECT_EQ(out.getSize(), 0);

  entry.appendChild(new LogEntry2());
  EXPECT_EQ(entry.childCount(), 0) << "a leaf discards children";
}

// Each setter overwrites kind and text but leaves the child list alone. The first removal finds a
// leaf, which has no children but is no context, so it stays. The second finds the childless
// context "sub" and takes the count from 2 back to 1.
TEST(LogEntry2, SettersReplaceTheEntryAndRemoveEmptyLastChildOnlyTakesEmptyContexts) {
  LogEntry2 entry;
  entry.setTagValue("name", "value");
  entry.setContext("ctx");
  EXPECT_TRUE(entry.isContext());
  auto* leaf = new LogEntry2();
  leaf->setInfo("leaf");
  entry.appendChild(leaf);
  entry.removeEmptyLastChild();
  EXPECT_EQ(entry.childCount(), 1);
  auto* sub = new LogEntry2();
  sub->setContext("sub");
  entry.appendChild(sub);
  entry.removeEmptyLastChild();
  EXPECT_EQ(entry.childCount(), 1);

  StringBuffer out;
  entry.toText(out, 1);
  EXPECT_STREQ(out.getString(), "  ctx:\r\n    leaf\r\n");
  entry.setError("now an error");
  EXPECT_EQ(entry.childCount(), 1) << "a setter keeps the children";
  EXPECT_EQ(entry.kind(), LogEntry2::errorKind);
}

#ifndef _WIN32
// Each value is logged as info, error, data and quiet text, so the CDATA rule is tried in an
// element and as bare text within "Connect". No value holds a carriage return, because an XML
// parser turns that into a line feed and the text would not read back the same.
TEST(ErrorLog, XmlIsWellFormedAndValuesReadBackExactly) {
  const char* values[] = {"line\none", "a & b <c>", "<![CDATA[x]]>", "]]> y <![CDATA[", "tab\tand \"quotes\""};
  ErrorLog log;
  log.enterContext("Connect");
  for (const char* value : values) {
    log.logInfo(value);
    log.logError(value);
    log.logData("two_words", value);
    log.logInfoQuiet(value);
  }
  log.enterContext("empty");
  log.leaveContext();
  log.leaveContext();

  const std::string path = std::string(TEST_OUTPUT_DIR) + "/error-log.xml";
  {
    // The inner block closes the stream, which flushes the XML to disk before xmllint opens the
    // file.
    std::ofstream file(path, std::ios::binary);
    file << render(log).xml;
  }
  // With --noout, xmllint prints nothing for well-formed input, and 2>&1 brings its complaints
  // into the compared string.
  EXPECT_EQ(runCommand("xmllint --noout '" + path + "' 2>&1"), "");
  for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i) {
    for (const char* element : {"info", "error", "two_words"}) {
      // XPath counts from 1, hence i + 1. The parentheses make the index pick from the whole
      // document, and as the values were logged in array order, the n-th element holds the n-th
      // value.
      std::string xpath = "string((//" + std::string(element) + ")[" + std::to_string(i + 1) + "])";
      // xmllint ends what it prints with a line feed of its own.
      EXPECT_EQ(runCommand("xmllint --xpath '" + xpath + "' '" + path + "'"), values[i] + std::string("\n")) << xpath;
    }
  }
}
#endif

}  // namespace
