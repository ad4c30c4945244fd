/*
 * Moves a cursor over a shared element tree and reads from the element it stands on. The cursor
 * holds one reference on the whole tree, taken when it gets a node and given back by releaseNode,
 * which deletes the tree when the count reaches zero. Readers and moves first ask validCurrent for
 * the element, so a cursor whose element is gone gets a harmless default instead of using it.
 * Loading parses into a separate tree and hands it to adoptRoot, the point where the old document
 * is let go.
 */
#include "mail/core/ClsXml.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/TreeNode.h"
#include "mail/core/XmlParser.h"
#include "mail/core/ZuradidDeflate.h"

#include <cstdlib>
#include <cstring>

namespace {

const char* const unnamedTag = "unnamed";

// Names given by callers may carry stray blanks; values are compared as given.
void trimmedName(const char* name, StringBuffer& out) {
  // A null name becomes an empty one, so callers can pass the result on without a check.
  out.setString(name != nullptr ? name : "");
  out.trim2();
}

}  // namespace

ClsXml::ClsXml() {
  current_ = TreeNode::createRoot(unnamedTag);
  // When no root could be made, current_ stays null and the cursor behaves like one whose element
  // is gone.
  if (current_ != nullptr) current_->incTreeRefCount();
}

ClsXml::~ClsXml() {
  CritSecExitor lock(*this);
  releaseNode();
}

TreeNode* ClsXml::validCurrent() const { return current_ != nullptr && current_->checkValid() ? current_ : nullptr; }

void ClsXml::releaseNode() {
  TreeNode* node = validCurrent();
  // Cleared before the count is touched, so the cursor no longer points into a tree that may be
  // deleted below. A node that fails checkValid is dropped without changing any count.
  current_ = nullptr;
  if (node == nullptr) return;
  node->decTreeRefCount();
  if (node->getTreeRefCount() == 0) node->deleteTree();
}

void ClsXml::moveTo(TreeNode* node) {
  // The new reference is taken before the old one is given back. Both nodes normally belong to one
  // tree, so a count of 1 goes to 2 and back to 1 and does not pass through 0.
  node->incTreeRefCount();
  if (current_ != nullptr && current_->checkValid()) current_->decTreeRefCount();
  current_ = node;
}

bool ClsXml::adoptRoot(TreeNode* root) {
  // Tested before anything is released, which is what keeps the old document when parsing gave no
  // root.
  if (root == nullptr) return false;
  releaseNode();
  current_ = root;
  current_->incTreeRefCount();
  return true;
}

bool ClsXml::LoadXml(const char* text, bool trim) {
  CritSecExitor lock(*this);
  log_.clearLog();
  log_.enterContext("LoadXml");
  StringBuffer source(text != nullptr ? text : "");
  TreeNode* root = nullptr;
  // The outcome is read from root alone: it stays null unless the parser sets it.
  parseXmlString(source, &log_, nullptr, &root, trim);
  bool success = adoptRoot(root);
  log_.leaveContext();
  return success;
}

bool ClsXml::LoadXmlFile(const char* path, bool trim) {
  CritSecExitor lock(*this);
  log_.clearLog();
  log_.enterContext("LoadXmlFile");
  StringBuffer trimmedPath(path != nullptr ? path : "");
  // Logged before trimming, so the log shows the path as the caller gave it, stray blanks
  // included.
  log_.logData("filename", trimmedPath.getString());
  trimmedPath.trim2();
  TreeNode* root = nullptr;
  parseXmlFile(trimmedPath.getString(), &log_, nullptr, &root, trim);
  bool success = adoptRoot(root);
  logSuccessFailure(success);
  log_.leaveContext();
  return success;
}

bool ClsXml::newDocument() {
  CritSecExitor lock(*this);
  // A cursor that has lost its element is not revived here; LoadXml and LoadXmlFile can still give
  // it a document.
  if (validCurrent() == nullptr) return false;
  return adoptRoot(TreeNode::createRoot(unnamedTag));
}

ClsXml* ClsXml::cursorOn(TreeNode* node) {
  // The constructor has already made an unnamed document, which releaseNode deletes once the
  // cursor is to stand on node. With a null or invalid node the cursor keeps that empty document,
  // so the result is not null.
  ClsXml* cursor = new ClsXml();
  if (node != nullptr && node->checkValid()) {
    cursor->releaseNode();
    cursor->current_ = node;
    node->incTreeRefCount();
  }
  return cursor;
}

ClsXml* ClsXml::cloneCursor() {
  CritSecExitor lock(*this);
  TreeNode* node = validCurrent();
  // Checked here because cursorOn would answer a missing element with a fresh document, where the
  // caller should get null.
  return node != nullptr ? cursorOn(node) : nullptr;
}

ClsXml* ClsXml::getChildCursor(int index) {
  CritSecExitor lock(*this);
  TreeNode* node = validCurrent();
  TreeNode* child = node != nullptr ? node->getChild(index) : nullptr;
  return child != nullptr && child->checkValid() ? cursorOn(child) : nullptr;
}

bool ClsXml::moveIfValid(TreeNode* node) {
  // A refused move leaves the cursor where it was, so a loop over moveToNextSibling ends standing
  // on the last sibling.
  if (node == nullptr || !node->checkValid()) return false;
  moveTo(node);
  return true;
}

bool ClsXml::moveToChild(int index) {
  TreeNode* node = validCurrent();
  return node != nullptr && moveIfValid(node->getChild(index));
}

bool ClsXml::moveToFirstChild() { return moveToChild(0); }

bool ClsXml::moveToNextSibling() {
  TreeNode* node = validCurrent();
  return node != nullptr && moveIfValid(node->getNextSibling());
}

bool ClsXml::moveToParent() {
  TreeNode* node = validCurrent();
  return node != nullptr && moveIfValid(node->getParent());
}

void ClsXml::moveToRoot() {
  TreeNode* node = validCurrent();
  if (node != nullptr) moveIfValid(node->getRoot());
}

int ClsXml::getNumChildren() {
  CritSecExitor lock(*this);
  TreeNode* node = validCurrent();
  return node != nullptr ? node->getNumChildren() : 0;
}

bool ClsXml::tagEquals(const char* text) const {
  TreeNode* node = validCurrent();
  // A null text is compared as an empty string, and a missing element equals nothing, not even
  // that.
  return node != nullptr && std::strcmp(node->getTag(), text != nullptr ? text : "") == 0;
}

bool ClsXml::contentEquals(const char* text) const {
  TreeNode* node = validCurrent();
  return node != nullptr && std::strcmp(node->getContent(), text != nullptr ? text : "") == 0;
}

const char* ClsXml::getContent() {
  CritSecExitor lock(*this);
  TreeNode* node = validCurrent();
  return node != nullptr ? node->getContent() : "";
}

int ClsXml::getContentSize() const {
  TreeNode* node = validCurrent();
  return node != nullptr ? node->getContentSize() : 0;
}

bool ClsXml::getContentSb(StringBuffer& out) const {
  TreeNode* node = validCurrent();
  // An empty content leaves out as it was, so a caller that reuses the buffer has to clear it
  // first.
  if (node != nullptr && node->getContentSize() > 0) out.setString(node->getContent());
  return true;
}

int ClsXml::getContentInt() const {
  TreeNode* node = validCurrent();
  return node != nullptr ? node->getContentIntValue() : 0;
}

int ClsXml::getAttrValueInt(const char* name) const {
  TreeNode* node = validCurrent();
  StringBuffer attribute;
  trimmedName(name, attribute);
  StringBuffer value;
  // The result 0 can mean no element, no such attribute, or a value that does not start with a
  // number. A value such as 12px gives 12, because atoi stops at the first character that is not a
  // digit.
  if (node == nullptr || !node->getAttributeValue(attribute.getString(), value)) return 0;
  return std::atoi(value.getString());
}

bool ClsXml::hasAttrWithValue(const char* name, const char* value) const {
  TreeNode* node = validCurrent();
  StringBuffer attribute;
  trimmedName(name, attribute);
  return node != nullptr && node->hasAttributeWithValue(attribute.getString(), value);
}

bool ClsXml::childContentEquals(const char* tag, const char* text) const {
  TreeNode* node = validCurrent();
  StringBuffer childTag;
  // Only the tag is trimmed; text has to match the child's content exactly, blanks included.
  trimmedName(tag, childTag);
  TreeNode* child = node != nullptr ? node->getChildWithTag(childTag.getString(), nullptr) : nullptr;
  return child != nullptr && std::strcmp(child->getContent(), text != nullptr ? text : "") == 0;
}

bool ClsXml::getChildContent(const char* tag, StringBuffer& out) const {
  // Cleared first, so out is empty when there is no such child. The tag is looked up as given,
  // without the trimming done in childContentEquals.
  out.clear();
  TreeNode* node = validCurrent();
  TreeNode* child = node != nullptr ? node->getChildWithTag(tag, nullptr) : nullptr;
  if (child == nullptr) return false;
  out.append(child->getContent());
  return true;
}

bool ClsXml::getXml(StringBuffer& out) {
  CritSecExitor lock(*this);
  TreeNode* node = validCurrent();
  // Appends nothing when the element is gone, and the result is true in that case too.
  if (node != nullptr) node->emitXml(out, 0, 0, false);
  return true;
}

void ClsXml::accumulateBinary(DataBuffer& out, const ExtPtrArray* externalParts) {
  TreeNode* node = validCurrent();
  if (node != nullptr) node->appendDecodedContents(out, externalParts);
}

bool ClsXml::GetBinaryContent(DataBuffer& out, bool inflate) {
  TreeNode* node = validCurrent();
  if (node == nullptr) return false;
  // An element without content counts as success and returns before the log and out are cleared,
  // so both keep what they held.
  if (!node->hasContent()) return true;
  log_.clearLog();
  log_.enterContext("GetBinaryContent");
  out.clear();
  ContentCoding::decodeBase64ToDb(node->getContent(), node->getContentSize(), out);
  if (inflate) {
    // Inflating needs a second buffer, since out is its input; the result replaces the compressed
    // bytes only afterwards.
    DataBuffer inflated;
    ZuradidDeflate inflater;
    inflater.inflateDb(out, inflated, log_);
    out.clear();
    out.append(inflated);
  }
  log_.leaveContext();
  return true;
}
