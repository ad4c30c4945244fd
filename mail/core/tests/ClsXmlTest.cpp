/*
 * Checks XML documents read through movable cursors: short path expressions, navigation, content
 * and attribute access, and binary content held as base64. A ClsXml object is a cursor on a node,
 * and several cursors can share one document, which stays alive while one of them still points
 * into it. The path tests load a common tree in SetUp and use the current node's tag and child
 * count to tell whether a path moved the cursor.
 */
#include "mail/core/ClsXml.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"

#include <gtest/gtest.h>

#include "RecordingLog.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// A certificate-shaped tree: the fourth <sequence> of the first is the one paths aim at.
const char* const document =
    "<sequence>"
    "<sequence><contextSpecific tag=\"0\" constructed=\"1\"><int>02</int></contextSpecific>"
    "<int>0A1B</int><sequence>s0</sequence><sequence>s1</sequence><sequence>s2</sequence>"
    "<sequence><set><sequence><oid>2.5.4.3</oid><printable>Server</printable></sequence></set></sequence>"
    "<contextSpecific tag=\"3\" constructed=\"1\"><sequence><sequence><oid>2.5.29.19</oid>"
    "<octets>MAMBAf8=</octets></sequence></sequence></contextSpecific>"
    "<empty></empty><label>x{y}</label></sequence>"
    "<int>07</int>"
    "</sequence>";

struct PathCase {
  const char* path;
  bool found;
  // Compared even when found is false; the test seeds the output with other text, so a failed path
  // must clear it.
  const char* output;
};

class ClsXmlPathTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(xml.LoadXml(document, false)); }

  ClsXml xml;
  RecordingLog log;
};

TEST_F(ClsXmlPathTest, ReadsByPathWithoutMovingTheCursor) {
  const PathCase cases[] = {
      {"sequence|int|*", true, "0A1B"},
      {"int|*", true, "07"},
      {"sequence|sequence[2]|*", true, "s2"},
      {"sequence|sequence[9]|*", false, ""},
      {"/C/oid,2.5.4.3|..|printable|*", true, "Server"},
      {"/C/oid,2.5.4.*|..|printable|*", true, "Server"},
      {"/C/oid,2.5.4|..|printable|*", false, ""},
      {"/T/printable|*", true, "Server"},
      {"sequence|/A/contextSpecific,tag,3|sequence|sequence|octets|*", true, "MAMBAf8="},
      {"sequence|/A/contextSpecific,tag,9|*", false, ""},
      {"sequence|contextSpecific|(tag)", true, "0"},
      {"sequence|contextSpecific|(missing)", false, ""},
      {"sequence|empty|*", true, ""},
      {"sequence|{s1}|*", true, "s1"},
      {"sequence|label{x{y}|*", false, ""},
      {"..|*", false, ""},
      {"sequence|nothing|*", false, ""},
      {"sequence|int|?", false, ""},
      {"sequence||int|*", true, "0A1B"},
  };
  for (const PathCase& c : cases) {
    XString out;
    out.appendUtf8("stale");
    EXPECT_EQ(xml.ZuradidPath(c.path, out, log), c.found) << c.path;
    EXPECT_STREQ(out.getUtf8(), c.output) << c.path;
    // The root has two children and the first inner sequence nine, so a cursor left inside would
    // show here.
    EXPECT_TRUE(xml.tagEquals("sequence") && xml.getNumChildren() == 2) << c.path;
  }
}

TEST_F(ClsXmlPathTest, DollarMovesTheCursorAndAPathEndingInABarDoesNot) {
  XString out;
  EXPECT_TRUE(xml.ZuradidPath("sequence|sequence[3]|", out, log));
  EXPECT_EQ(xml.getNumChildren(), 2);

  ASSERT_TRUE(xml.ZuradidPath("sequence|sequence[3]|$", out, log));
  EXPECT_TRUE(xml.tagEquals("sequence"));
  EXPECT_EQ(xml.getNumChildren(), 1);
  // This path starts at the node the previous call moved to; the root itself has no set child.
  ASSERT_TRUE(xml.ZuradidPath("set|sequence|printable|*", out, log));
  EXPECT_STREQ(out.getUtf8(), "Server");

  // A path that fails before its $ leaves the cursor where it was, on the node with one child.
  EXPECT_FALSE(xml.ZuradidPath("nothing|$", out, log));
  EXPECT_EQ(xml.getNumChildren(), 1);
  xml.moveToRoot();
  EXPECT_EQ(xml.getNumChildren(), 2);
}

TEST_F(ClsXmlPathTest, AttributeStepWithOneCommaIsAnInvalidCommand) {
  XString out;
  // The step needs a tag, an attribute and a value; with the value absent the call fails and logs
  // the step's text.
  EXPECT_FALSE(xml.ZuradidPath("/A/contextSpecific,tag|*", out, log));
  EXPECT_TRUE(log.has("data InvalidCmd=/A/contextSpecific,tag"));
}

TEST_F(ClsXmlPathTest, BracketWithoutNumberTakesTheWholeStepAsTag) {
  ASSERT_TRUE(xml.LoadXml("<r><a>first</a><a>second</a></r>", false));
  XString out;
  // Without a number in closed brackets the step looks for a tag spelled a[ or a[x], which the
  // document lacks. a[1] is the second a, and a[2] is one past the last.
  EXPECT_FALSE(xml.ZuradidPath("a[|*", out, log));
  EXPECT_FALSE(xml.ZuradidPath("a[x]|*", out, log));
  EXPECT_TRUE(xml.ZuradidPath("a[1]|*", out, log));
  EXPECT_STREQ(out.getUtf8(), "second");
  EXPECT_FALSE(xml.ZuradidPath("a[2]|*", out, log));
}

TEST(ClsXmlTest, TextEndingInXmlIsParsedNotOpened) {
  std::string path = std::string(TEST_OUTPUT_DIR) + "/clsxml-load.xml";
  {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("<fromFile>yes</fromFile>", file);
    std::fclose(file);
  }
  ClsXml xml;
  ASSERT_TRUE(xml.LoadXml("<kept/>", false));
  // The argument is taken as XML text, so a path fails to parse, and the failed load leaves the
  // earlier document in place.
  EXPECT_FALSE(xml.LoadXml(path.c_str(), false));
  EXPECT_TRUE(xml.tagEquals("kept"));

  EXPECT_TRUE(xml.LoadXmlFile(path.c_str(), false));
  EXPECT_TRUE(xml.tagEquals("fromFile"));
  EXPECT_TRUE(xml.contentEquals("yes"));
  std::remove(path.c_str());
}

TEST(ClsXmlTest, CursorsKeepTheirDocumentAlive) {
  auto first = std::make_unique<ClsXml>();
  ASSERT_TRUE(first->LoadXml("<r><a>one</a><b>two</b></r>", false));
  // The cursor functions hand over objects the caller must delete, hence the unique_ptr; an index
  // past the last child gives null.
  std::unique_ptr<ClsXml> clone(first->cloneCursor());
  std::unique_ptr<ClsXml> child(first->getChildCursor(1));
  ASSERT_TRUE(clone && child);
  EXPECT_EQ(first->getChildCursor(2), nullptr);
  first.reset();

  EXPECT_TRUE(child->contentEquals("two"));
  EXPECT_TRUE(clone->moveToFirstChild());
  EXPECT_TRUE(clone->contentEquals("one"));
  EXPECT_TRUE(clone->moveToNextSibling());
  // A failed move leaves the cursor on b, so the step up to r still succeeds.
  EXPECT_FALSE(clone->moveToNextSibling());
  EXPECT_TRUE(clone->moveToParent());
  EXPECT_FALSE(clone->moveToParent());

  // A load replaces the clone's document; the child cursor still holds the old one.
  ASSERT_TRUE(clone->LoadXml("<other/>", false));
  EXPECT_TRUE(child->contentEquals("two"));
  EXPECT_TRUE(child->newDocument());
  EXPECT_TRUE(child->tagEquals("unnamed"));
}

TEST(ClsXmlTest, ReadsContentAndAttributes) {
  ClsXml xml;
  ASSERT_TRUE(xml.LoadXml("<r n=\" 42\" kind=\"a b\"><c>12</c><c>x</c><d>&lt;tag&gt; &amp;</d></r>", false));
  // Attribute and tag names are trimmed before the lookup, and the number is read despite its
  // leading space. Attribute values are compared exactly, so a trailing space makes them differ.
  EXPECT_EQ(xml.getAttrValueInt(" n\t"), 42);
  EXPECT_EQ(xml.getAttrValueInt("absent"), 0);
  EXPECT_TRUE(xml.hasAttrWithValue("kind ", "a b"));
  EXPECT_FALSE(xml.hasAttrWithValue("kind", "a b "));
  EXPECT_TRUE(xml.childContentEquals(" c", "12"));
  // The first c decides: it holds 12, and the second one, holding x, is not tried.
  EXPECT_FALSE(xml.childContentEquals("c", "x"));

  StringBuffer out("before");
  EXPECT_TRUE(xml.getChildContent("d", out));
  EXPECT_STREQ(out.getString(), "<tag> &");
  // A missing child clears the output as well as returning false.
  EXPECT_FALSE(xml.getChildContent("e", out));
  EXPECT_EQ(out.getSize(), 0);

  StringBuffer text;
  EXPECT_TRUE(xml.getXml(text));
  EXPECT_TRUE(text.containsSubstring("<c>12</c>")) << text.getString();
  EXPECT_TRUE(text.containsSubstring("<d>&lt;tag&gt; &amp;</d>")) << text.getString();

  StringBuffer content("kept");
  EXPECT_TRUE(xml.getContentSb(content));
  // Unlike getChildContent, this call does not clear the buffer first: r has no text of its own,
  // and the earlier text stays.
  EXPECT_STREQ(content.getString(), "kept");
  ASSERT_TRUE(xml.moveToChild(0));
  EXPECT_EQ(xml.getContentInt(), 12);
  EXPECT_EQ(xml.getContentSize(), 2);
}

TEST(ClsXmlTest, BinaryContentDecodesAndGathers) {
  ClsXml xml;
  ASSERT_TRUE(xml.LoadXml("<r><a>AQID\r\n</a><b src=\"ext\">0</b><c>BAUGBwgJ</c></r>", false));
  DataBuffer external;
  external.appendBytes("\xEE\xFF", 2);
  ExtPtrArray parts;
  parts.appendPtr(&external);
  DataBuffer gathered;
  // The pieces join in document order: a decodes to 01 02 03, b stands for the buffer at position
  // 0 of parts, EE FF, and c decodes to 04 through 09, giving 3 + 2 + 6 = 11 bytes.
  xml.accumulateBinary(gathered, &parts);
  // The external buffer lives on the stack, so the array must let go of it without deleting it.
  parts.removeAllNoDelete();
  EXPECT_TRUE(gathered.equalsBytes("\x01\x02\x03\xEE\xFF\x04\x05\x06\x07\x08\x09", 11));

  ASSERT_TRUE(xml.moveToFirstChild());
  DataBuffer bytes;
  EXPECT_TRUE(xml.GetBinaryContent(bytes, false));
  EXPECT_TRUE(bytes.equalsBytes("\x01\x02\x03", 3));
}

TEST(ClsXmlTest, BinaryContentInflates) {
  ClsXml xml;
  // A raw deflate stream holding one stored block with "hello".
  ASSERT_TRUE(xml.LoadXml("<cert>AQUA+v9oZWxsbw==</cert>", false));
  DataBuffer bytes;
  EXPECT_TRUE(xml.GetBinaryContent(bytes, true));
  EXPECT_TRUE(bytes.equalsBytes("hello", 5));

  ASSERT_TRUE(xml.LoadXml("<empty/>", false));
  bytes.appendChar('x');
  // Empty content counts as success and leaves the buffer alone, so the x added just before is
  // still at its end.
  EXPECT_TRUE(xml.GetBinaryContent(bytes, true));
  EXPECT_TRUE(bytes.equalsBytes("hellox", 6));
}

}  // namespace
