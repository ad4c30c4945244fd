/*
 * Writes trees out with emitXml and lets xmllint judge the result. The trees come from parsed
 * text, from calls that build awkward content by hand, and from a document whose encoding is
 * converted while parsing. Needs xmllint on the search path.
 */
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TreeNode.h"
#include "mail/core/XmlParser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Lets a Tree own everything below its root, so only the root may be put into one; children are
// held as plain pointers.
struct TreeDeleter {
  void operator()(TreeNode* node) const {
    if (node != nullptr) node->deleteTree();
  }
};
using Tree = std::unique_ptr<TreeNode, TreeDeleter>;

// xmllint, an independent reader, must accept the text as well-formed XML.
void expectWellFormed(const std::string& document, const std::string& name) {
  // The process id keeps test runs going on at the same time from using each other's files.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("xmllint-" + std::to_string(getpid()) + "-" + name + ".xml");
  {
    // Binary mode keeps the bytes as emitted, and the scope closes the file before xmllint reads
    // it.
    std::ofstream file(path, std::ios::binary);
    file << document;
  }
  std::string command = "xmllint --noout '" + path.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << name << ":\n" << document;
  std::filesystem::remove(path);
}

std::string emitted(TreeNode& root) {
  StringBuffer out;
  root.emitXml(out, 0, 0, false);
  return out.getString();
}

TEST(XmlLint, ParsedAndWrittenDocumentsAreWellFormed) {
  // Covers input that is itself not well-formed: the unclosed elements must parse and come out
  // closed.
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"prolog",
       "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"utf-8\"?>"
       "<?xml-stylesheet type=\"text/xsl\" href=\"a&amp;b.xsl\"?><!DOCTYPE r [<!ELEMENT r ANY>]>"
       "<?pi data?><r a=\"&lt;&quot;'&#38;&#x41;\">text &amp; &lt;more&gt;<e/></r>"},
      {"cdata", "<a><![CDATA[x]]]]><![CDATA[>y <b> & ]]></a>"},
      {"mixed", "<a> one <b k='v'>two</b> three <c/>\n</a>"},
      {"unclosed", "<a><b><c>deep"},
      {"utf8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><t n=\"\xC3\xA9\">\xE2\x82\xAC \xF0\x9F\x93\xA7</t>"},
      {"numeric", "<a>&#65;&amp;#66;</a>"},
  };
  for (const Case& c : cases) {
    for (bool trim : {true, false}) {
      StringBuffer text(c.text.c_str());
      TreeNode* root = nullptr;
      ASSERT_TRUE(parseXmlString(text, nullptr, nullptr, &root, trim));
      // Ownership is taken before the next assertion, which may leave the test early.
      Tree owned(root);
      ASSERT_NE(root, nullptr) << c.name;
      expectWellFormed(emitted(*root), c.name);
    }
  }
}

TEST(XmlLint, BuiltTreesWithAwkwardContentAreWellFormed) {
  Tree root(TreeNode::createRoot("root"));
  root->setEncoding("utf-8");
  TreeNode* cdata = TreeNode::createChild(root.get(), "cdata");
  // The content holds the very sequence that ends a CDATA section, so writing it unchanged would
  // break the document.
  cdata->getOrCreateContent()->append("]]>a]]>]]]>>");
  cdata->setCdata(true);
  TreeNode::createChild(root.get(), "text")->getOrCreateContent()->append("<&>\"' ]]> &#9;");
  TreeNode* attributes = TreeNode::createChild(root.get(), "attributes");
  attributes->addAttribute("q", "\"'<>&amp;&#10;");
  // A name starting with a digit, like the missing tag below, is not legal XML, yet the output
  // must be.
  attributes->addAttribute("1st", "");
  TreeNode::createChild(root.get(), nullptr);
  TreeNode* deep = root.get();
  // Each new child becomes the parent of the next, giving 60 nested levels.
  for (int depth = 0; depth < 60; ++depth) deep = TreeNode::createChild(deep, "d");
  deep->getOrCreateContent()->append("bottom\n");
  expectWellFormed(emitted(*root), "built");
}

TEST(XmlLint, ConvertedDocumentsDeclareTheirNewEncoding) {
  std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xE9</a>";
  DataBuffer bytes;
  bytes.appendBytes(latin1.data(), uint32_t(latin1.size()));
  TreeNode* root = nullptr;
  ASSERT_TRUE(parseXmlDocument(bytes, nullptr, nullptr, &root, true));
  Tree owned(root);
  ASSERT_NE(root, nullptr);
  std::string document = emitted(*root);
  expectWellFormed(document, "converted");
  // The bytes C3 A9 are legal ISO-8859-1 too, so xmllint alone would not notice a declaration left
  // at the old encoding.
  EXPECT_NE(document.find("encoding=\"utf-8\""), std::string::npos) << document;
  EXPECT_NE(document.find("caf\xC3\xA9"), std::string::npos) << document;
}

}  // namespace
