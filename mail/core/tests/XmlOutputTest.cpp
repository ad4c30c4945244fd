/*
 * Checks the exact text that a node tree is written as: the declaration, what stands ahead of the
 * root, four blanks of indentation per level, CRLF line ends and escaping. Most tests build a
 * small tree, write it and compare the whole string, so a single misplaced blank fails. Tags,
 * content and attribute values are also written on their own, without a document around them.
 */
#include "mail/core/AttributeSet.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TreeInfo.h"
#include "mail/core/TreeNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Trees are released through deleteTree and not by delete, which is why unique_ptr needs its own
// deleter.
struct TreeDeleter {
  void operator()(TreeNode* node) const { node->deleteTree(); }
};
using Tree = std::unique_ptr<TreeNode, TreeDeleter>;

std::string emit(TreeNode& node, bool omitDeclaration = false) {
  StringBuffer out;
  node.emitXml(out, 0, 0, omitDeclaration);
  return out.getString();
}

// The root a with children b (content x) and c (k="1").
Tree sampleTree() {
  Tree root(TreeNode::createRoot("a"));
  TreeNode::createChild(root.get(), "b")->getOrCreateContent()->append("x");
  TreeNode::createChild(root.get(), "c")->addAttribute("k", "1");
  return root;
}

const char* const sampleBody =
    "<a>\r\n"
    "    <b>x</b>\r\n"
    "    <c k=\"1\" />\r\n"
    "</a>\r\n";

TEST(XmlOutput, DocumentWithDeclarationLinesIndentationAndEmptyElement) {
  Tree root = sampleTree();
  root->setEncoding("utf-8");
  EXPECT_EQ(emit(*root), std::string("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n\r\n") + sampleBody);
}

TEST(XmlOutput, WithoutOrOmittingTheDeclarationStartsWithALineEnd) {
  Tree root = sampleTree();
  EXPECT_EQ(emit(*root), std::string("\r\n") + sampleBody);
  // The encoding is set, so only the flag keeps the declaration out. The line end that would
  // separate it from the root is written all the same.
  root->setEncoding("utf-8");
  EXPECT_EQ(emit(*root, true), std::string("\r\n") + sampleBody);
}

TEST(XmlOutput, StandaloneMovesLastAndStaysThere) {
  Tree root(TreeNode::createRoot("r"));
  TreeInfo* document = root->getTreeInfo();
  // Built by hand with standalone ahead of encoding, while XML wants version, encoding,
  // standalone. Writing reorders the stored attributes, not just the output: index 2 holds
  // standalone afterwards, and a second write gives the same text.
  document->prolog = TreeNode::createRoot("xml");
  document->prolog->addAttribute("version", "1.0");
  document->prolog->addAttribute("standalone", "yes");
  document->prolog->addAttribute("encoding", "utf-8");
  const std::string expected = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\r\n\r\n<r />\r\n";
  EXPECT_EQ(emit(*root), expected);
  StringBuffer name;
  StringBuffer value;
  ASSERT_TRUE(document->prolog->getAttributes()->getAttribute(2, name, value));
  EXPECT_STREQ(name.getString(), "standalone");
  EXPECT_EQ(emit(*root), expected);
}

TEST(XmlOutput, StylesheetsDoctypeAndProcessingInstructionsPrecedeTheRoot) {
  Tree root(TreeNode::createRoot("r"));
  TreeInfo* document = root->getTreeInfo();
  TreeNode* sheet = TreeNode::createRoot("xml-stylesheet");
  sheet->addAttribute("type", "text/xsl");
  sheet->addAttribute("href", "s.xsl");
  document->stylesheets.appendPtr(sheet);
  document->stylesheets.appendPtr(TreeNode::createRoot("xml-stylesheet"));  // no attributes: skipped
  root->setDocTypeText("<!DOCTYPE r>\n");
  root->setExtraPiText("<?pi data?>\n");
  // The flag drops only the declaration. The doctype and instruction texts already end in a line
  // feed and get a CRLF on top, hence \n\r\n.
  EXPECT_EQ(emit(*root, true),
            "<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\" ?>\r\n"
            "<!DOCTYPE r>\n\r\n"
            "<?pi data?>\n\r\n"
            "\r\n<r />\r\n");
}

TEST(XmlOutput, ContentEscapingAndCdataSections) {
  // Plain content has each & escaped, even in &#65;, whereas attribute values keep such
  // references. In CDATA, x]]>y ends its first section after "x]]" and opens a second one with
  // ">y", so a reader that joins both gets the content back.
  struct Case {
    const char* content;
    bool cdata;
    const char* expected;
  } cases[] = {
      {"a<b&\"c\"'>", false, "<e>a&lt;b&amp;&quot;c&quot;&apos;&gt;</e>\r\n"},
      {"&#65;", false, "<e>&amp;#65;</e>\r\n"},
      {"a<b>&", true, "<e><![CDATA[a<b>&]]></e>\r\n"},
      // The end marker inside is split across two sections, never dropped.
      {"x]]>y", true, "<e><![CDATA[x]]]]><![CDATA[>y]]></e>\r\n"},
      {"]]>]]>", true, "<e><![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]></e>\r\n"},
      {"line\n", false, "<e>line\n</e>\r\n"},
  };
  for (const Case& c : cases) {
    TreeNode node("e", c.content);
    node.setCdata(c.cdata);
    StringBuffer out;
    // When there is content, the open tag comes without its >, which is added here. A node without
    // content gets a complete "<d />" and line end from the same call, as the indentation test
    // shows.
    node.emitOpenTag(out, 0);
    out.appendChar('>');
    node.emitContent(out);
    node.emitCloseTag(out, 0);
    EXPECT_STREQ(out.getString(), c.expected) << c.content;
  }
}

TEST(XmlOutput, AttributeValuesKeepNumericReferencesOnly) {
  // XML writes hex references with a small x, so the & of &#X41; is escaped, and so is the one of
  // &# without digits. Named entities such as &lt; get no exception.
  struct Case {
    const char* value;
    const char* expected;
  } cases[] = {
      {"x&#38;y&#X41;z", "x&#38;y&amp;#X41;z"}, {"&lt;", "&amp;lt;"}, {"&#x41;", "&#x41;"}, {"a&#", "a&amp;#"},
      {"<\"'>", "&lt;&quot;&apos;&gt;"},
  };
  for (const Case& c : cases) {
    StringBuffer out;
    AttributeSet::appendEscapedValue(out, c.value, int(std::string(c.value).size()));
    EXPECT_STREQ(out.getString(), c.expected) << c.value;
  }
  // A value ends at its length even without a NUL.
  StringBuffer out;
  // The & is the third and last byte, so the search for a reference behind it has to stop at the
  // length and not at the c.
  AttributeSet::appendEscapedValue(out, "ab&c", 3);
  EXPECT_STREQ(out.getString(), "ab&amp;");
}

TEST(XmlOutput, MissingTagIsWrittenAsNothing) {
  // A null tag is replaced by the element name "nothing", which keeps the output well-formed.
  Tree root(TreeNode::createRoot(nullptr));
  root->getOrCreateContent()->append("v");
  EXPECT_EQ(emit(*root, true), "\r\n<nothing>v</nothing>\r\n");
}

TEST(XmlOutput, IndentationStopsAtFiftyLevels) {
  TreeNode node("d", nullptr);
  for (int depth : {1, 50, 60}) {
    StringBuffer out;
    node.emitOpenTag(out, depth);
    // Depth 1 gives 4 blanks; 50 and 60 both give 200.
    int expectedSpaces = (depth > 50 ? 50 : depth) * 4;
    EXPECT_EQ(std::string(out.getString()), std::string(size_t(expectedSpaces), ' ') + "<d />\r\n") << depth;
  }
}

TEST(XmlOutput, CloseTagIndentsAfterALineEndOrChildren) {
  Tree root(TreeNode::createRoot("a"));
  TreeNode* inner = TreeNode::createChild(root.get(), "b");
  // The content ends its line, so the closing tag starts a new one and is indented by its own
  // level, 4 blanks. Without the line feed it would follow the content directly.
  inner->getOrCreateContent()->append("x\n");
  EXPECT_EQ(emit(*root, true), "\r\n<a>\r\n    <b>x\n    </b>\r\n</a>\r\n");
}

TEST(XmlOutput, NodeOutsideADocumentWritesNothing) {
  // Constructed directly and not by createRoot. Its tags can be written alone, as above, but
  // emitXml leaves the buffer empty.
  TreeNode loose("a", "x");
  StringBuffer out;
  loose.emitXml(out, 0, 0, false);
  EXPECT_EQ(out.getSize(), 0);
}

}  // namespace
