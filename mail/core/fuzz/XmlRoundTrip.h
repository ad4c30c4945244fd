#pragma once

// The round trip of the XML parser and writer, shared by the fuzz target and
// the regression test that replays its corpus: a document read, written and
// read again gives the same tree, and the same text when written again.

#include "mail/core/AttributeSet.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TreeInfo.h"
#include "mail/core/TreeNode.h"
#include "mail/core/XmlParser.h"

#include <memory>
#include <string>

namespace xmlcheck {

struct TreeDeleter {
  void operator()(TreeNode* node) const {
    if (node != nullptr) node->deleteTree();
  }
};
using Tree = std::unique_ptr<TreeNode, TreeDeleter>;

class ErrorCountingLog : public LogBase {
 public:
  bool logError(const char*) override {
    ++errors;
    return true;
  }
  int errors = 0;
};

inline void describeAttributes(const TreeNode& node, std::string& out) {
  const AttributeSet* attributes = node.getAttributes();
  for (int i = 0; attributes != nullptr && i < attributes->getNumAttributes(); ++i) {
    StringBuffer name;
    StringBuffer value;
    attributes->getAttribute(i, name, value);
    out += " " + std::string(name.getString()) + "=[" + std::string(value.getString(), value.getSize()) + "]";
  }
}

// A node without a tag is written, and so read back, as "nothing".
inline void describeElement(const TreeNode& node, std::string& out) {
  out += "<" + std::string(*node.getTag() != '\0' ? node.getTag() : "nothing");
  describeAttributes(node, out);
  if (node.hasContent())
    out += (node.isCdata() ? " cdata[" : " [") + std::string(node.getContent(), size_t(node.getContentSize())) + "]";
  for (int i = 0; i < node.getNumChildren(); ++i) describeElement(*node.getChild(i), out);
  out += ">";
}

inline std::string describeDocument(const TreeNode* root) {
  if (root == nullptr) return "no root";
  std::string out;
  const TreeInfo* document = root->getTreeInfo();
  if (document->prolog != nullptr) {
    out += "prolog";
    describeAttributes(*document->prolog, out);
    out += "\n";
  }
  for (int i = 0; i < document->stylesheets.getSize(); ++i) {
    const TreeNode* sheet = static_cast<const TreeNode*>(document->stylesheets.elementAt(i));
    // A stylesheet line without attributes is not written.
    if (sheet->getAttributes() != nullptr && sheet->getAttributes()->getNumAttributes() > 0) {
      out += "stylesheet";
      describeAttributes(*sheet, out);
      out += "\n";
    }
  }
  if (document->docTypeText != nullptr) out += "doctype[" + std::string(document->docTypeText->getString()) + "]\n";
  if (document->extraPiText != nullptr) out += "pi[" + std::string(document->extraPiText->getString()) + "]\n";
  describeElement(*root, out);
  return out;
}

// A tag that begins with '!' is written as what reads back as a declaration.
inline bool hasDeclarationLikeTag(const TreeNode& node) {
  if (node.getTag()[0] == '!') return true;
  for (int i = 0; i < node.getNumChildren(); ++i)
    if (hasDeclarationLikeTag(*node.getChild(i))) return true;
  return false;
}

inline std::string emitted(TreeNode& root) {
  StringBuffer out;
  root.emitXml(out, 0, 0, false);
  return std::string(out.getString(), size_t(out.getSize()));
}

// Empty when the round trip holds for the document; otherwise what differs.
// Documents whose first reading logged an error are only read, not compared:
// what the reader made of broken markup need not survive being written. A
// document the reader refuses (no bytes at all) is a right answer too, as long
// as it hands back no tree.
inline std::string roundTripDifference(const std::string& input) {
  DataBuffer bytes;
  bytes.appendBytes(input.data(), uint32_t(input.size()));
  ErrorCountingLog log;
  TreeNode* first = nullptr;
  const bool read = parseXmlDocument(bytes, &log, nullptr, &first, true);
  Tree firstTree(first);
  if (!read) return first == nullptr ? std::string() : "the reader refused the document but handed back a tree";
  if (first == nullptr || log.errors > 0 || hasDeclarationLikeTag(*first)) return std::string();
  std::string written = emitted(*first);
  StringBuffer text;
  text.appendN(written.data(), int(written.size()));
  TreeNode* second = nullptr;
  parseXmlString(text, &log, nullptr, &second, true);
  Tree secondTree(second);
  if (log.errors > 0) return "the written document logged errors when read:\n" + written;
  std::string before = describeDocument(first);
  std::string after = describeDocument(second);
  if (before != after) return "the trees differ:\n" + before + "\nread back as\n" + after + "\nfrom\n" + written;
  if (emitted(*second) != written) return "the second writing differs from the first:\n" + written;
  return std::string();
}

}  // namespace xmlcheck
