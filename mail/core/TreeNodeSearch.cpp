/*
 * Finds nodes by tag, attribute or content and gathers decoded contents. Lookups among direct
 * children are simple loops, while subtree searches and the gathering share one level-order walk
 * that hands each node to a callback until the callback returns true. The public searches differ
 * only in the match kind they pass on. No position is kept between calls: a search resumes when
 * the caller passes the previous hit as after.
 */
#include "mail/core/TreeNode.h"

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/StringPair.h"
#include "mail/core/TextMatch.h"
#include "mail/core/_mkQueue.h"

#include <cstring>

namespace {

// Shorter contents may be an index into the caller's table instead of base64.
constexpr int shortestBase64Content = 8;

// Each node's text is decoded on its own, so the padding that ends one text never runs into the
// start of the next.
void appendBase64(const StringBuffer& text, DataBuffer& out) {
  DataBuffer decoded;
  ContentCoding::decodeBase64ToDb(text.getString(), text.getSize(), decoded);
  out.append(decoded);
}

// Calls visit for every node of the subtree in level order, root first, until it returns true.
template <typename Visit>
void walkLevelOrder(TreeNode* root, Visit visit) {
  _mkQueue toVisit;
  _mkQueue toExpand;
  toVisit.push(root);
  while (toVisit.hasObjects()) {
    TreeNode* node = static_cast<TreeNode*>(toVisit.pop());
    if (visit(node)) return;
    if (node->getNumChildren() > 0) toExpand.push(node);
    // One parent is expanded whenever the visit queue runs dry. For a root with children A and B,
    // holding A1 and B1, the order is root, A, B, A1, B1. Only nodes with children enter toExpand,
    // so one refill always brings something to visit.
    if (!toVisit.hasObjects() && toExpand.hasObjects()) {
      TreeNode* parent = static_cast<TreeNode*>(toExpand.pop());
      for (int i = 0; i < parent->getNumChildren(); ++i) toVisit.push(parent->getChild(i));
    }
  }
}

}  // namespace

TreeNode* TreeNode::getChildWithTag(const char* tag, const StringPair* attribute) const {
  if (tag == nullptr) return nullptr;
  for (int i = 0; i < getNumChildren(); ++i) {
    TreeNode* child = getChild(i);
    if (std::strcmp(child->getTag(), tag) == 0 && (attribute == nullptr || child->hasAttributePair(*attribute)))
      return child;
  }
  return nullptr;
}

TreeNode* TreeNode::getNthChildWithTag(int n, const char* tag) const {
  if (tag == nullptr) return nullptr;
  for (int i = 0; i < getNumChildren(); ++i) {
    TreeNode* child = getChild(i);
    // n counts from 0 and drops only on a tag match, because && skips the decrement otherwise.
    // With n = 1 and children a, b, a, the first a lowers n to 0 and the second is returned.
    if (std::strcmp(child->getTag(), tag) == 0 && n-- == 0) return child;
  }
  return nullptr;
}

TreeNode* TreeNode::getNthChildWithContent(int n, const char* text) const {
  if (text == nullptr) return nullptr;
  for (int i = 0; i < getNumChildren(); ++i) {
    TreeNode* child = getChild(i);
    // Compares the whole content exactly, unlike searchForContent, which takes a pattern.
    if (std::strcmp(child->getContent(), text) == 0 && n-- == 0) return child;
  }
  return nullptr;
}

bool TreeNode::matches(Match kind, const char* tag, const char* name, const char* pattern) const {
  if (std::strcmp(getTag(), tag) != 0) return false;
  switch (kind) {
    case Match::attribute:
      return hasAttributeMatching(name, pattern);
    case Match::content:
      // A missing pattern is matched as an empty one.
      return wildcardMatch(getContent(), pattern != nullptr ? pattern : "", true);
    case Match::tag:
      break;
  }
  return true;
}

TreeNode* TreeNode::searchBreadthFirst(const TreeNode* after, Match kind, const char* tag, const char* name,
                                       const char* pattern) {
  if (tag == nullptr) return nullptr;
  bool started = after == nullptr;
  TreeNode* found = nullptr;
  walkLevelOrder(this, [&](TreeNode* node) {
    if (started && node->matches(kind, tag, name, pattern)) {
      found = node;
      return true;
    }
    // Tested after the match, so after itself is never returned and passing the last hit yields
    // the next one. If after is not in this subtree, started stays false and the result is null.
    if (!started && node == after) started = true;
    return false;
  });
  return found;
}

TreeNode* TreeNode::searchForTag(const TreeNode* after, const char* tag) {
  return searchBreadthFirst(after, Match::tag, tag, nullptr, nullptr);
}

TreeNode* TreeNode::searchForAttribute(const TreeNode* after, const char* tag, const char* name, const char* pattern) {
  return searchBreadthFirst(after, Match::attribute, tag, name, pattern);
}

TreeNode* TreeNode::searchForContent(const TreeNode* after, const char* tag, const char* pattern) {
  return searchBreadthFirst(after, Match::content, tag, nullptr, pattern);
}

void TreeNode::appendDecodedContents(DataBuffer& out, const ExtPtrArray* table) {
  walkLevelOrder(this, [&](TreeNode* node) {
    if (!node->hasContent()) return false;
    if (node->getContentSize() < shortestBase64Content && table != nullptr &&
        node->hasAttributeWithValue("src", "ext")) {
      int index = node->getContentIntValue();
      // An index outside the table or a null entry adds nothing, and the content is not tried as
      // base64 instead. With a table of 3, content "2" appends the last entry and "5" is skipped.
      if (index >= 0 && index < table->getSize() && table->elementAt(index) != nullptr)
        out.append(*static_cast<const DataBuffer*>(table->elementAt(index)));
    } else {
      appendBase64(*node->content_, out);
    }
    return false;
  });
}
