/*
 * Tests a forgiving XML parser from text to tree and back. One helper parses a string and another
 * turns the tree into a line of text, so a table row can show a whole result. Much malformed input
 * still gives a tree, and some of it adds entries to the log. The encoding tests start a step
 * earlier, with raw bytes that are brought to UTF-8 before parsing, and the tests at the end start
 * from files. The round-trip test ties the parser to the XML writer.
 */
#include "mail/core/AttributeSet.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/ParseEngine.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TreeInfo.h"
#include "mail/core/TreeNode.h"
#include "mail/core/XmlParser.h"

#include <gtest/gtest.h>

#include "FileTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct TreeDeleter {
  void operator()(TreeNode* node) const {
    if (node != nullptr) node->deleteTree();
  }
};
using Tree = std::unique_ptr<TreeNode, TreeDeleter>;

// Records errors and data entries in order, as "error:text" and "name=value".
class RecordingLog : public LogBase {
 public:
  bool logError(const char* text) override {
    entries.push_back(std::string("error:") + text);
    return true;
  }
  bool logData(const char* name, const char* value) override {
    entries.push_back(std::string(name) + "=" + value);
    return true;
  }
  std::vector<std::string> entries;
};

// Parsing succeeds even when the text has no element or is broken; the root is then whatever was
// built, possibly null, and errors go to the log alone. The caller owns the root, so it goes
// straight into a Tree.
Tree parse(const std::string& text, bool trim, LogBase* log = nullptr) {
  StringBuffer buffer(text.c_str());
  TreeNode* root = nullptr;
  EXPECT_TRUE(parseXmlString(buffer, log, nullptr, &root, trim));
  return Tree(root);
}

// A compact picture of a subtree: tag, attributes, content and children.
std::string describe(const TreeNode* node) {
  if (node == nullptr) return "null";
  std::string text = node->getTag();
  const AttributeSet* attributes = node->getAttributes();
  for (int i = 0; attributes != nullptr && i < attributes->getNumAttributes(); ++i) {
    StringBuffer name;
    StringBuffer value;
    attributes->getAttribute(i, name, value);
    text += std::string(" ") + name.getString() + "='" + value.getString() + "'";
  }
  // The cdata mark keeps two trees apart that differ only in how their content is to be written.
  // Without content there are no brackets.
  if (node->hasContent()) text += std::string(node->isCdata() ? " cdata[" : " [") + node->getContent() + "]";
  if (node->getNumChildren() > 0) {
    text += " (";
    for (int i = 0; i < node->getNumChildren(); ++i) text += (i > 0 ? ", " : "") + describe(node->getChild(i));
    text += ")";
  }
  return text;
}

TEST(XmlParser, DocumentsAndTheTreesTheyGive) {
  // Closing tags aren't matched by name: </b> closes a. Elements still open at the end of the text
  // are kept as they are, and of two roots the later one wins. Text and CDATA outside the root are
  // dropped.
  struct Case {
    const char* text;
    // Text pieces split by a child are joined with one blank in either mode: trimmed they give
    // "hello world", untrimmed three blanks stand between the words. A piece of white space alone
    // is dropped even without trimming. CDATA is neither trimmed nor set off by a blank, and plain
    // text after it is ignored.
    bool trim;
    // Named entities are decoded once, so &amp;lt; gives the text &lt; and not a bare <, while
    // numeric references stay as written. In attributes, an unquoted value runs on to the next
    // quote, which gives x the value "1 y="; a name that starts with a digit gets an A in front, a
    // name alone has an empty value, and repeated names are both kept.
    const char* tree;
  } cases[] = {
      {"<a>x</b>", true, "a [x]"},
      {"<a><b>y", true, "a (b [y])"},
      {"<a/><b/>", true, "b"},
      {"<a> hello <b/> world </a>", true, "a [hello world] (b)"},
      {"<a> hello <b/> world </a>", false, "a [ hello   world ] (b)"},
      {"<a>\r\n  <b/>\r\n</a>", false, "a (b)"},
      {"<a>&amp;lt;</a>", true, "a [&lt;]"},
      {"<a>&#65;&quot;&apos;&gt;</a>", true, "a [&#65;\"'>]"},
      // Text appended later does not decode what was already decoded.
      {"<a>&amp;amp;<b/>&amp;lt;</a>", true, "a [&amp; &lt;] (b)"},
      {"<a x=1 y='2'>", true, "a x='1 y=' A2=''"},
      {"<a 1x='v'>", true, "a A1x='v'"},
      {"<a k=\"&lt;&amp;quot;\" e>", true, "a k='<&quot;' e=''"},
      {"<a k='1' k='2'/>", true, "a k='1' k='2'"},
      {"<a><![CDATA[<b>]]>tail</a>", true, "a cdata[<b>]"},
      {"<a><![CDATA[x]]]]><![CDATA[>y]]></a>", true, "a cdata[x]]>y]"},
      {"<a>t<![CDATA[ c ]]></a>", true, "a cdata[t c ]"},
      {"<a><![CDATA[open", true, "a cdata[open]"},
      {"<a><!-- <b/> --><c/></a>", true, "a (c)"},
      {"text <r/> more", true, "r"},
      {"<![CDATA[x]]><r/>", true, "r"},
      {"<a\n  b = \"v\" / >", true, "a b='v'"},
      {"<my tag>", true, "my tag=''"},
      {"", true, "null"},
      {"no markup", true, "null"},
  };
  for (const Case& c : cases) {
    Tree root = parse(c.text, c.trim);
    EXPECT_EQ(describe(root.get()), c.tree) << c.text;
  }
}

TEST(XmlParser, ErrorsAreLoggedAndParsingGoesOnOrStops) {
  // An unclosed comment or DTD leaves no tree. After a broken closing tag the parser logs the open
  // element, a, and goes on, so that c ends up as the root.
  struct Case {
    const char* text;
    const char* tree;
    std::vector<std::string> log;
  } cases[] = {
      {"<!-- x<a/>", "null", {"error:Unclosed comment"}},
      {"<a>x</b<c/></a>", "c", {"error:Error in closing tag", "error_tag=a"}},
      {"<!DOCTYPE a [<!ENTITY x 'y'>", "null", {"error:Failed to parse DTD"}},
  };
  for (const Case& c : cases) {
    RecordingLog log;
    Tree root = parse(c.text, true, &log);
    EXPECT_EQ(describe(root.get()), c.tree) << c.text;
    // Compares the whole log, so an extra entry or another order fails too.
    EXPECT_EQ(log.entries, c.log) << c.text;
  }
}

TEST(XmlParser, WithoutAnOutRootNothingIsRead) {
  ParseEngine text;
  text.setString("<a/>");
  // With nowhere to put the tree, the call fails before it moves the reading position.
  EXPECT_FALSE(parseXmlText(text, nullptr, nullptr, nullptr, true));
  EXPECT_EQ(text.getPosition(), 0);
}

TEST(XmlParser, DeclarationStylesheetsDoctypeAndInstructionsGoToTheDocument) {
  Tree root = parse(
      "<?xml version=\"1.0\" encoding = 'utf-8' standalone=\"yes\"?>\n"
      "<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\"?>\n"
      "<?foo bar?>\n"
      "<!DOCTYPE r [<!ELEMENT r ANY>]>\n"
      "<r/>",
      true);
  ASSERT_NE(root, nullptr);
  TreeInfo* document = root->getTreeInfo();
  ASSERT_NE(document->prolog, nullptr);
  EXPECT_EQ(describe(document->prolog), "xml version='1.0' encoding='utf-8' standalone='yes'");
  ASSERT_EQ(document->stylesheets.getSize(), 1);
  // The list hands out untyped elements; the cast relies on the parser having stored nodes there.
  EXPECT_EQ(describe(static_cast<TreeNode*>(document->stylesheets.elementAt(0))),
            "xml-stylesheet type='text/xsl' href='s.xsl'");
  ASSERT_NE(document->extraPiText, nullptr);
  // Instructions and the doctype are kept as source text, including the line end behind them,
  // whereas the declaration and stylesheets become nodes with attributes.
  EXPECT_STREQ(document->extraPiText->getString(), "<?foo bar?>\n");
  ASSERT_NE(document->docTypeText, nullptr);
  EXPECT_STREQ(document->docTypeText->getString(), "<!DOCTYPE r [<!ELEMENT r ANY>]>\n");
}

TEST(XmlParser, InstructionWithoutItsEndIsDropped) {
  // No ?> follows, yet the parser doesn't take the rest of the text for the instruction: the
  // element behind it is still read.
  Tree root = parse("<?pi without end <a>x</a>", true);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(describe(root.get()), "a [x]");
  EXPECT_EQ(root->getTreeInfo()->extraPiText, nullptr);
}

TEST(XmlParser, ProgressIsReportedUpToTheWholeText) {
  ProgressMonitor monitor(nullptr, 0);
  StringBuffer text("<a><b></b></a>");
  TreeNode* root = nullptr;
  ASSERT_TRUE(parseXmlString(text, nullptr, &monitor, &root, true));
  Tree owned(root);
  // The total is the size of the text, 14 here, and the amount done must land on it exactly.
  EXPECT_EQ(monitor.getTotal(), text.getSize());
  EXPECT_EQ(monitor.getAmountDone(), monitor.getTotal());
}

std::string emitted(TreeNode& root) {
  StringBuffer out;
  root.emitXml(out, 0, 0, false);
  return out.getString();
}

// The whole bytes of a file through encoding detection and the parser.
Tree parseBytes(const std::string& bytes) {
  DataBuffer buffer;
  // The length is passed along because UTF-16 text is full of zero bytes, which would end a C
  // string early.
  buffer.appendBytes(bytes.data(), uint32_t(bytes.size()));
  TreeNode* root = nullptr;
  EXPECT_TRUE(parseXmlDocument(buffer, nullptr, nullptr, &root, true));
  return Tree(root);
}

// Latin-1 text as UTF-16 in either byte order.
std::string utf16(const std::string& latin1, bool bigEndian) {
  // The high byte is always zero, which is right for Latin-1 only: E9 becomes E9 00 or, in
  // big-endian order, 00 E9.
  std::string out;
  for (char c : latin1) {
    out += bigEndian ? '\0' : c;
    out += bigEndian ? c : '\0';
  }
  return out;
}

TEST(XmlEncoding, FilesAreBroughtToUtf8AndDeclaredSo) {
  // The last field is the encoding that the tree names afterwards, or null if the file declared
  // none. Converted text is declared as utf-8. A UTF-8 mark outranks the declaration, so those
  // bytes stay and so does the name ISO-8859-1. With an unknown charset, bytes and name are both
  // left alone.
  struct Case {
    const char* name;
    std::string bytes;
    const char* content;
    const char* encoding;
  } cases[] = {
      {"UTF-16LE with its mark", "\xFF\xFE" + utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>\xE9</a>", false),
       "\xC3\xA9", "utf-8"},
      {"UTF-16BE with its mark", "\xFE\xFF" + utf16("<a>\xE9</a>", true), "\xC3\xA9", nullptr},
      {"ISO-8859-1 declared with blanks", "<?xml version=\"1.0\" encoding = \"ISO-8859-1\"?><a>\xE9</a>", "\xC3\xA9",
       "utf-8"},
      {"windows-1252 in apostrophes", "<?xml version='1.0' encoding='windows-1252'?><a>\x80</a>", "\xE2\x82\xAC",
       "utf-8"},
      {"UTF-8 mark keeps the declaration", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3\xA9</a>",
       "\xC3\xA9", "ISO-8859-1"},
      {"declared UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA9</a>", "\xC3\xA9", "UTF-8"},
      {"unknown charset stays", "<?xml version=\"1.0\" encoding=\"x-unheard-of\"?><a>\xE9</a>", "\xE9", "x-unheard-of"},
      {"no declaration", "<a>\xE9</a>", "\xE9", nullptr},
  };
  for (const Case& c : cases) {
    Tree root = parseBytes(c.bytes);
    ASSERT_NE(root, nullptr) << c.name;
    EXPECT_STREQ(root->getContent(), c.content) << c.name;
    StringBuffer encoding;
    bool declared = false;
    root->getEncoding(encoding, declared);
    EXPECT_EQ(declared, c.encoding != nullptr) << c.name;
    if (c.encoding != nullptr) {
      EXPECT_STREQ(encoding.getString(), c.encoding) << c.name;
    }
  }
}

TEST(XmlEncoding, ConversionReportsWhatItDid) {
  LogNull log;
  // Starts as true so that the check below shows the failed call resetting it.
  bool converted = true;
  DataBuffer empty;
  EXPECT_FALSE(convertXmlToUtf8(empty, log, converted));
  EXPECT_FALSE(converted);

  // Conversion changes the bytes but not the name in the declaration, which still says ISO-8859-1;
  // the parser corrects that later in the tree. Removing a UTF-8 mark doesn't count as converting,
  // and a mark cut short is kept as data. A declaration without its end or its closing quote isn't
  // acted on, but the call still succeeds.
  struct Case {
    std::string bytes;
    bool converted;
    std::string after;
  } cases[] = {
      {"\xFF", false, "\xFF"},
      {"\xEF\xBB", false, "\xEF\xBB"},
      {"\xEF\xBB\xBF<a/>", false, "<a/>"},
      {"<?XML encoding=\"ISO-8859-1\"?>\xE9", true, "<?XML encoding=\"ISO-8859-1\"?>\xC3\xA9"},
      {"<?xml encoding=\"latin1\"\xE9", false, "<?xml encoding=\"latin1\"\xE9"},
      {"<?xml encoding=\"latin1?>\xE9", false, "<?xml encoding=\"latin1?>\xE9"},
  };
  for (const Case& c : cases) {
    DataBuffer bytes;
    bytes.appendBytes(c.bytes.data(), uint32_t(c.bytes.size()));
    EXPECT_TRUE(convertXmlToUtf8(bytes, log, converted)) << c.bytes;
    EXPECT_EQ(converted, c.converted) << c.bytes;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()), c.after) << c.bytes;
  }
}

TEST(XmlRoundTrip, WrittenTreesReadBackTheSame) {
  // Source and output needn't match: standalone moves behind encoding, and the word after the
  // CDATA section is lost in the first parse. So the comparison is between the two trees and
  // between the two written texts.
  const char* documents[] = {
      "<?xml version=\"1.0\" standalone=\"no\" encoding=\"utf-8\"?>"
      "<?xml-stylesheet href=\"a&amp;b.css\"?><!DOCTYPE r><?pi x?>"
      "<r a=\"&lt;&quot;&apos;&#38;\"><b>text &amp; more</b><c><![CDATA[<x>&amp;]]>dropped</c><d/></r>",
      "<a><b><c><d>deep</d></c></b><e k=\"\" k=\"2\">&#65;</e></a>",
      "<n>line one\nline two</n>",
  };
  for (const char* document : documents) {
    Tree first = parse(document, true);
    ASSERT_NE(first, nullptr) << document;
    std::string written = emitted(*first);
    Tree second = parse(written, true);
    EXPECT_EQ(describe(second.get()), describe(first.get())) << written;
    // Covers what the picture of the root leaves out, such as the declaration, stylesheets and
    // doctype.
    EXPECT_EQ(emitted(*second), written);
  }
}

}  // namespace

TEST(XmlFile, LoadsConvertsAndParsesAWholeFile) {
  ScratchFile file("xml-file-utf16.xml");
  file.write("\xFF\xFE" + utf16("<?xml version=\"1.0\" encoding=\"utf-16\"?><a>\xE9</a>", false));
  LogNull log;

  DataBuffer bytes;
  ASSERT_TRUE(loadXmlFileUtf8(file.path().c_str(), bytes, log));
  // Loading alone leaves the declaration saying utf-16 over bytes that are now UTF-8; only the
  // parsed tree below names utf-8.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()),
            "<?xml version=\"1.0\" encoding=\"utf-16\"?><a>\xC3\xA9</a>");

  TreeNode* root = nullptr;
  ASSERT_TRUE(parseXmlFile(file.path().c_str(), &log, nullptr, &root, true));
  Tree owned(root);
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->getContent(), "\xC3\xA9");
  StringBuffer encoding;
  bool declared = false;
  root->getEncoding(encoding, declared);
  EXPECT_STREQ(encoding.getString(), "utf-8");
}

TEST(XmlFile, MissingAndEmptyFiles) {
  LogNull log;
  // Only the path is used; nothing is written to it, so there is no file to open.
  ScratchFile missing("xml-file-missing.xml");
  TreeNode* root = nullptr;
  EXPECT_FALSE(parseXmlFile(missing.path().c_str(), &log, nullptr, &root, true));
  EXPECT_EQ(root, nullptr);
  DataBuffer bytes;
  EXPECT_FALSE(loadXmlFileUtf8(missing.path().c_str(), bytes, log));

  ScratchFile empty("xml-file-empty.xml");
  empty.write("");
  EXPECT_FALSE(loadXmlFileUtf8(empty.path().c_str(), bytes, log));
  // A pointer that isn't null and is never followed: it shows that a failed parse sets the root to
  // null and doesn't just leave it alone.
  root = reinterpret_cast<TreeNode*>(&bytes);
  EXPECT_FALSE(parseXmlFile(empty.path().c_str(), &log, nullptr, &root, true));
  EXPECT_EQ(root, nullptr);
  DataBuffer none;
  root = reinterpret_cast<TreeNode*>(&bytes);
  // Empty bytes are a failure here, while an empty string given to parseXmlString succeeds with a
  // null root.
  EXPECT_FALSE(parseXmlDocument(none, &log, nullptr, &root, true));
  EXPECT_EQ(root, nullptr);
}
