/*
 * Appends a node and its subtree to a StringBuffer as indented XML. emitXml drives the work and
 * recurses: a document's root first puts out the prologue, then a node writes its open tag,
 * content, children one level deeper and close tag. The open tag's return value steers this, since
 * true means the element was closed within that tag and nothing may follow. The close tag in turn
 * looks at the last character written to choose its indentation.
 */
#include "mail/core/TreeNode.h"

#include "mail/core/AttributeSet.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TreeInfo.h"

#include <cstring>

namespace {

constexpr int indentPerLevel = 4;
constexpr int deepestIndent = 50;
const char* const missingTag = "nothing";
const char* const cdataOpen = "<![CDATA[";
const char* const cdataClose = "]]>";

void indent(StringBuffer& out, int depth) {
  // Deeper nesting keeps the margin of level 50: depth 60 still gives 50 * 4 = 200 spaces.
  if (depth > deepestIndent) depth = deepestIndent;
  if (depth > 0) out.appendCharN(' ', depth * indentPerLevel);
}

// Open and close tags both take their name from here, so an element with an empty tag still comes
// out as a matching pair.
const char* tagOrMissing(const char* tag) { return *tag != '\0' ? tag : missingTag; }

// Copies unescaped stretches in one piece. For a&b the run "a" goes out at index 1, then the
// entity, and runStart moves to 2, which leaves "b" for the append after the loop.
void appendEscapedContent(StringBuffer& out, const char* text, int length) {
  int runStart = 0;
  for (int i = 0; i < length; ++i) {
    const char* entity = nullptr;
    switch (text[i]) {
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '"':
        entity = "&quot;";
        break;
      case '\'':
        entity = "&apos;";
        break;
      case '&':
        entity = "&amp;";
        break;
      default:
        break;
    }
    if (entity != nullptr) {
      out.appendN(text + runStart, i - runStart);
      out.append(entity);
      runStart = i + 1;
    }
  }
  out.appendN(text + runStart, length - runStart);
}

// A section cannot hold its own end marker: each "]]>" is split between two
// sections, "]]" ending one and ">" starting the next.
void appendCdata(StringBuffer& out, const char* text, int length) {
  out.append(cdataOpen);
  int runStart = 0;
  // The bound keeps the three-byte compare inside the text. In "a]]>b" the match at i = 1 writes
  // "a]]" and restarts the run at 3, so the next section holds ">b".
  for (int i = 0; i + 2 < length; ++i) {
    if (std::memcmp(text + i, cdataClose, 3) == 0) {
      out.appendN(text + runStart, i + 2 - runStart);
      out.append(cdataClose);
      out.append(cdataOpen);
      runStart = i + 2;
    }
  }
  out.appendN(text + runStart, length - runStart);
  out.append(cdataClose);
}

}  // namespace

void TreeNode::emitXml(StringBuffer& out, int index, int depth, bool omitDeclaration) {
  if (document_ == nullptr || !document_->checkValid()) return;
  if (document_->root == this) emitPrologue(out, omitDeclaration);
  // A first child still stands on its parent's tag line, while later siblings follow the CR LF
  // that ended the one before.
  if (index == 0) out.append("\r\n");
  if (emitOpenTag(out, depth)) return;
  out.appendChar('>');
  emitContent(out);
  for (int i = 0; i < getNumChildren(); ++i) getChild(i)->emitXml(out, i, depth + 1, false);
  emitCloseTag(out, depth);
}

void TreeNode::emitPrologue(StringBuffer& out, bool omitDeclaration) {
  TreeNode* prolog = document_->prolog;
  if (!omitDeclaration && prolog != nullptr) {
    out.append("<?xml");
    if (prolog->attributes_ != nullptr) {
      StringBuffer standalone;
      if (prolog->getAttributeValue("standalone", standalone)) {
        // XML wants standalone after version and encoding, so it is taken out and added anew. This
        // changes the prolog node itself, not just the output.
        prolog->removeAttribute("standalone");
        prolog->addAttribute("standalone", standalone.getString());
      }
      prolog->attributes_->emitAttributes(out);
    }
    out.append(" ?>\r\n");
  }
  // omitDeclaration drops only the declaration; everything from here on is written either way.
  emitStylesheets(out);
  if (document_->docTypeText != nullptr && document_->docTypeText->getSize() > 0) {
    out.appendSb2(*document_->docTypeText);
    out.append("\r\n");
  }
  if (document_->extraPiText != nullptr && document_->extraPiText->getSize() > 0) {
    out.appendSb2(*document_->extraPiText);
    out.append("\r\n");
  }
}

bool TreeNode::emitOpenTag(StringBuffer& out, int depth) const {
  indent(out, depth);
  out.appendChar('<');
  out.append(tagOrMissing(getTag()));
  if (attributes_ != nullptr) attributes_->emitAttributes(out);
  if (hasContent() || children_ != nullptr) return false;
  out.append(" />\r\n");
  return true;
}

void TreeNode::emitCloseTag(StringBuffer& out, int depth) const {
  // Directly after text that does not end in a line feed there is no indentation, because the
  // spaces would become part of the element's content.
  if (children_ != nullptr || out.lastChar() == '\n') indent(out, depth);
  out.append("</");
  out.append(tagOrMissing(getTag()));
  out.append(">\r\n");
}

bool TreeNode::emitContent(StringBuffer& out) const {
  if (!hasContent()) return false;
  if (cdata_)
    appendCdata(out, content_->getString(), content_->getSize());
  else
    appendEscapedContent(out, content_->getString(), content_->getSize());
  return true;
}

void TreeNode::emitStylesheets(StringBuffer& out) const {
  if (document_ == nullptr) return;
  for (int i = 0; i < document_->stylesheets.getSize(); ++i) {
    const TreeNode* sheet = static_cast<const TreeNode*>(document_->stylesheets.elementAt(i));
    if (sheet == nullptr || sheet->attributes_ == nullptr || sheet->attributes_->getNumAttributes() == 0) continue;
    out.append("<?xml-stylesheet");
    sheet->attributes_->emitAttributes(out);
    out.append(" ?>\r\n");
  }
}
