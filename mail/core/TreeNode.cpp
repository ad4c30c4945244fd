/*
 * Builds, links and frees trees of XML nodes that share one TreeInfo per tree. createRoot makes a
 * node with its own TreeInfo; appendChild grafts a node with its subtree onto another tree, drops
 * the grafted TreeInfo and points the subtree at the new one. The root owns the TreeInfo, and each
 * node owns its texts, attributes and children. References are counted per node and per document,
 * but a count reaching zero frees nothing here; deleting the root does.
 */
#include "mail/core/TreeNode.h"

#include "mail/core/AttributeSet.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/StringPair.h"
#include "mail/core/TreeInfo.h"

#include <cstring>
#include <new>

namespace {

constexpr int contentCapacity = 120;
constexpr int childGrowth = 5;

StringBuffer* newText(const char* text) { return new (std::nothrow) StringBuffer(text); }

}  // namespace

TreeNode::TreeNode(const char* tag, const char* content) {
  if (tag != nullptr && *tag != '\0') setTag(tag);
  if (content != nullptr && *content != '\0') content_ = newText(content);
}

TreeNode::~TreeNode() {
  marker_ = dyingMarker;
  deleteTag();
  delete content_;
  content_ = nullptr;
  delete attributes_;
  attributes_ = nullptr;
  if (children_ != nullptr) {
    // Each child's destructor does the same for its own children, so the recursion is as deep as
    // the tree.
    for (int i = 0; i < children_->getSize(); ++i) {
      TreeNode* child = static_cast<TreeNode*>(children_->elementAt(i));
      if (child != nullptr && child->checkValid()) delete child;
    }
    children_->removeAllNoDelete();
    delete children_;
    children_ = nullptr;
  }
  parent_ = nextSibling_ = previousSibling_ = nullptr;
  refCount_ = 0;
  // Only the root frees the document, and only after the children are gone, because their
  // destructors read document_->root.
  if (document_ != nullptr && document_->root == this && document_->checkValid()) delete document_;
  document_ = nullptr;
}

TreeNode* TreeNode::createRoot(const char* tag) {
  TreeNode* node = new (std::nothrow) TreeNode(tag, nullptr);
  if (node == nullptr) return nullptr;
  node->document_ = new (std::nothrow) TreeInfo();
  if (node->document_ == nullptr) {
    delete node;
    return nullptr;
  }
  node->document_->root = node;
  return node;
}

TreeNode* TreeNode::createChild(TreeNode* parent, const char* tag) {
  if (parent == nullptr) return createRoot(tag);
  TreeNode* node = new (std::nothrow) TreeNode(tag, nullptr);
  if (node != nullptr) parent->appendChild(node);
  return node;
}

bool TreeNode::appendChild(TreeNode* node) {
  if (node == nullptr || (node->parent_ != nullptr && node->parent_ != this)) return false;
  // Saved now because the node's TreeInfo is deleted below; a subtree with 2 references joining a
  // document with 3 makes 5.
  int32_t references = node->document_ != nullptr ? node->document_->refCount : 0;
  // An equal pointer means that the node is already in this tree, or that neither node has a
  // document.
  if (node->document_ == document_) return false;
  if (children_ == nullptr) {
    // The starting capacity follows the previous sibling: after one with 12 children room for 12
    // is requested, otherwise for 5.
    int capacity = previousSibling_ != nullptr && previousSibling_->getNumChildren() > 0
                       ? previousSibling_->getNumChildren()
                       : childGrowth;
    children_ = new (std::nothrow) ExtPtrArray(capacity, childGrowth);
    if (children_ == nullptr) return false;
  }
  if (!children_->appendPtr(node)) return false;
  if (node->document_ != nullptr) {
    // The grafted root loses its declaration, stylesheets and DOCTYPE with this, and its
    // descendants point to freed memory until setTreeInfoRecursive has run.
    if (node->document_->checkValid()) delete node->document_;
    node->document_ = nullptr;
  }
  TreeNode* last =
      children_->getSize() > 1 ? static_cast<TreeNode*>(children_->elementAt(children_->getSize() - 2)) : nullptr;
  if (last != nullptr) last->nextSibling_ = node;
  node->previousSibling_ = last;
  node->nextSibling_ = nullptr;
  node->parent_ = this;
  node->setTreeInfoRecursive(document_);
  if (document_ != nullptr) document_->refCount += references;
  return true;
}

void TreeNode::setTreeInfoRecursive(TreeInfo* document) {
  if (getNumChildren() == 0) {
    document_ = document;
    return;
  }
  // An explicit work list replaces recursion, so a deep tree does not use up the call stack.
  ExtPtrArray work;
  work.appendPtr(this);
  while (work.getSize() > 0) {
    TreeNode* node = static_cast<TreeNode*>(work.pop());
    node->document_ = document;
    for (int i = 0; i < node->getNumChildren(); ++i) work.appendPtr(node->getChild(i));
  }
}

void TreeNode::setTag(const char* tag) {
  if (tag_ != nullptr) {
    tag_->setString(tag != nullptr ? tag : "");
    tag_->minimizeMemory();
  } else if (tag != nullptr) {
    tag_ = newText(tag);
  }
  if (tag_ != nullptr) tag_->keepXmlNameChars();
}

void TreeNode::deleteTag() {
  if (tag_ != nullptr && tag_->checkValid()) delete tag_;
  tag_ = nullptr;
}

// Can be called on any node of the tree and frees that node too, so no pointer into the tree may
// be used afterwards.
void TreeNode::deleteTree() {
  if (document_ == nullptr || document_->root == nullptr || !document_->root->checkValid()) return;
  delete document_->root;
}

const char* TreeNode::getTag() const { return tag_ != nullptr ? tag_->getString() : ""; }

const char* TreeNode::getContent() const { return content_ != nullptr ? content_->getString() : ""; }

int TreeNode::getContentSize() const { return content_ != nullptr ? content_->getSize() : 0; }

int TreeNode::getContentIntValue() const { return content_ != nullptr ? content_->intValue() : 0; }

// getOrCreateContent can leave an empty buffer behind, so the pointer alone does not prove
// content.
bool TreeNode::hasContent() const { return content_ != nullptr && content_->getSize() > 0; }

StringBuffer* TreeNode::getOrCreateContent() {
  if (content_ == nullptr) content_ = new (std::nothrow) StringBuffer(contentCapacity);
  return content_;
}

int TreeNode::getNumChildren() const { return children_ != nullptr ? children_->getSize() : 0; }

TreeNode* TreeNode::getChild(int index) const {
  if (index < 0 || index >= getNumChildren()) return nullptr;
  return static_cast<TreeNode*>(children_->elementAt(index));
}

TreeNode* TreeNode::getRoot() const { return document_ != nullptr ? document_->root : nullptr; }

void TreeNode::addAttribute(const char* name, const char* value) {
  if (name == nullptr || *name == '\0') return;
  StringBuffer filtered(name);
  filtered.keepXmlNameChars();
  if (filtered.getSize() == 0) return;
  // A name may not start like a number; judged after filtering, so that
  // what is written reads back as the same name.
  char first = filtered.charAtSafe(0);
  // "2nd" is stored as "A2nd"; the lookups below pass names on unchanged, so they need the stored
  // form.
  if ((first >= '0' && first <= '9') || first == '-' || first == '.') filtered.prepend("A");
  if (attributes_ == nullptr) attributes_ = new (std::nothrow) AttributeSet();
  if (attributes_ != nullptr) attributes_->addAttribute(filtered.getString(), value);
}

void TreeNode::removeAttribute(const char* name) {
  if (attributes_ != nullptr) attributes_->removeAttribute(name);
}

bool TreeNode::getAttributeValue(const char* name, StringBuffer& out) const {
  return attributes_ != nullptr && attributes_->getAttributeValue(name, out);
}

bool TreeNode::hasAttributeWithValue(const char* name, const char* value) const {
  return attributes_ != nullptr && attributes_->hasAttributeWithValue(name, value);
}

bool TreeNode::hasAttributePair(const StringPair& pair) const {
  return hasAttributeWithValue(pair.getKey(), pair.getValue());
}

bool TreeNode::hasAttributeMatching(const char* name, const char* pattern) const {
  return attributes_ != nullptr && attributes_->hasAttributeMatching(name, pattern);
}

int32_t TreeNode::getTreeRefCount() const {
  return document_ != nullptr && document_->checkValid() ? document_->refCount : 0;
}

bool TreeNode::incTreeRefCount() {
  // The node's own count rises even when there is no valid document and the result is false.
  ++refCount_;
  if (document_ == nullptr || !document_->checkValid()) return false;
  ++document_->refCount;
  return true;
}

bool TreeNode::decTreeRefCount() {
  // The two counts fall independently and stop at zero: with 1 on the document and 0 on the node,
  // the document drops to 0 and the result is false. A missing document alone does not make it
  // false.
  bool result = true;
  if (document_ != nullptr) {
    if (document_->checkValid() && document_->refCount > 0)
      --document_->refCount;
    else
      result = false;
  }
  if (refCount_ == 0)
    result = false;
  else
    --refCount_;
  return result;
}

void TreeNode::getPrologAttribute(const char* name, StringBuffer& out, bool& present) const {
  // present is set in every case, while out stays untouched if there is no document or
  // declaration.
  present = document_ != nullptr && document_->prolog != nullptr && document_->prolog->getAttributeValue(name, out);
}

void TreeNode::getEncoding(StringBuffer& out, bool& present) const { getPrologAttribute("encoding", out, present); }

void TreeNode::getStandalone(StringBuffer& out, bool& present) const { getPrologAttribute("standalone", out, present); }

void TreeNode::setEncoding(const char* charset) {
  if (document_ == nullptr) return;
  if (document_->prolog == nullptr) {
    // The declaration is a root with a TreeInfo of its own, so it stays apart from this tree's
    // children.
    document_->prolog = createRoot("xml");
    if (document_->prolog == nullptr) return;
    document_->prolog->addAttribute("version", "1.0");
  }
  // Removing first keeps a single encoding, whatever addAttribute does with an existing name.
  document_->prolog->removeAttribute("encoding");
  document_->prolog->addAttribute("encoding", charset);
}

namespace {

void replaceText(StringBuffer*& target, const char* text) {
  // The old text is freed before the new one is copied, so text must not point into it. Null or
  // empty text leaves the target null.
  delete target;
  target = text != nullptr && *text != '\0' ? new (std::nothrow) StringBuffer(text) : nullptr;
}

}  // namespace

void TreeNode::setDocTypeText(const char* text) {
  if (document_ != nullptr) replaceText(document_->docTypeText, text);
}

void TreeNode::setExtraPiText(const char* text) {
  if (document_ != nullptr) replaceText(document_->extraPiText, text);
}

// The pointers move over in order and the source ends empty, with no object deleted. The two
// arrays must differ, since the loop rereads the source's size.
void transferPointers(ExtPtrArray& source, ExtPtrArray& destination) {
  for (int i = 0; i < source.getSize(); ++i) destination.appendPtr(source.elementAt(i));
  source.removeAllNoDelete();
}
