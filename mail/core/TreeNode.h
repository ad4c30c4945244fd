#pragma once

#include "mail/core/ZuradidObject.h"

#include <cstdint>

class AttributeSet;
class DataBuffer;
class ExtPtrArray;
class StringPair;
class TreeInfo;
namespace zuradid {
class StringBuffer;
}
using zuradid::StringBuffer;

// One element of an XML document. Nodes of one document share its TreeInfo;
// a node owns its tag, content, attributes and children, and the root owns
// the TreeInfo, so a tree is deleted through its root.
class TreeNode : public ZuradidObject {
 public:
  // A non-empty tag is filtered as by setTag; non-empty content is copied.
  TreeNode(const char* tag, const char* content);
  ~TreeNode() override;
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  bool checkValid() const { return marker_ == liveMarker; }

  // Structure.
  // A new node with a document of its own; null when memory runs out.
  static TreeNode* createRoot(const char* tag);
  // Appended under parent; without a parent, a new root. When the append
  // fails the node comes back unattached and is the caller's.
  static TreeNode* createChild(TreeNode* parent, const char* tag);
  // Takes node as the last child; a root of another document leaves that
  // document's prolog, stylesheets and texts behind.
  bool appendChild(TreeNode* node);
  void setTreeInfoRecursive(TreeInfo* document);
  // Keeps only letters, digits, bytes of 0x80 and above and "!-.:_".
  void setTag(const char* tag);
  void deleteTag();
  // Deletes the document's root and with it the whole tree.
  void deleteTree();

  // Accessors.
  const char* getTag() const;
  const char* getContent() const;
  int getContentSize() const;
  int getContentIntValue() const;
  bool hasContent() const;
  // Null only when memory runs out.
  StringBuffer* getOrCreateContent();
  bool isCdata() const { return cdata_; }
  void setCdata(bool cdata) { cdata_ = cdata; }
  int getNumChildren() const;
  TreeNode* getChild(int index) const;
  TreeNode* getFirstChild() const { return getChild(0); }
  TreeNode* getParent() const { return parent_; }
  TreeNode* getNextSibling() const { return nextSibling_; }
  TreeNode* getPreviousSibling() const { return previousSibling_; }
  TreeNode* getRoot() const;
  TreeInfo* getTreeInfo() const { return document_; }
  // Null until the first attribute.
  const AttributeSet* getAttributes() const { return attributes_; }

  // Attributes. A name starting with a digit, '-' or '.' gets an "A" in front.
  void addAttribute(const char* name, const char* value);
  void removeAttribute(const char* name);
  bool getAttributeValue(const char* name, StringBuffer& out) const;
  bool hasAttributeWithValue(const char* name, const char* value) const;
  bool hasAttributePair(const StringPair& pair) const;
  bool hasAttributeMatching(const char* name, const char* pattern) const;

  // Children and searches; searches walk the subtree level by level.
  TreeNode* getChildWithTag(const char* tag, const StringPair* attribute) const;
  TreeNode* getNthChildWithTag(int n, const char* tag) const;
  TreeNode* getNthChildWithContent(int n, const char* text) const;
  TreeNode* searchForTag(const TreeNode* after, const char* tag);
  TreeNode* searchForAttribute(const TreeNode* after, const char* tag, const char* name, const char* pattern);
  TreeNode* searchForContent(const TreeNode* after, const char* tag, const char* pattern);
  // Base64 contents of the subtree, level by level; short contents of nodes
  // with src="ext" index into table instead.
  void appendDecodedContents(DataBuffer& out, const ExtPtrArray* table);

  // Document level.
  int32_t getTreeRefCount() const;
  bool incTreeRefCount();
  bool decTreeRefCount();
  void getEncoding(StringBuffer& out, bool& present) const;
  void getStandalone(StringBuffer& out, bool& present) const;
  void setEncoding(const char* charset);
  void setDocTypeText(const char* text);
  void setExtraPiText(const char* text);

  // Output: four spaces of indentation per level, CR LF line ends.
  void emitXml(StringBuffer& out, int index, int depth, bool omitDeclaration);
  bool emitOpenTag(StringBuffer& out, int depth) const;
  void emitCloseTag(StringBuffer& out, int depth) const;
  bool emitContent(StringBuffer& out) const;
  void emitStylesheets(StringBuffer& out) const;

 private:
  static constexpr uint8_t liveMarker = 0xCE;
  static constexpr uint8_t dyingMarker = 0x31;

  enum class Match { tag, attribute, content };
  TreeNode* searchBreadthFirst(const TreeNode* after, Match kind, const char* tag, const char* name,
                               const char* pattern);
  bool matches(Match kind, const char* tag, const char* name, const char* pattern) const;
  void getPrologAttribute(const char* name, StringBuffer& out, bool& present) const;
  void emitPrologue(StringBuffer& out, bool omitDeclaration);

  TreeInfo* document_ = nullptr;
  StringBuffer* tag_ = nullptr;
  AttributeSet* attributes_ = nullptr;
  StringBuffer* content_ = nullptr;
  int32_t refCount_ = 0;
  bool cdata_ = false;
  ExtPtrArray* children_ = nullptr;
  TreeNode* parent_ = nullptr;
  TreeNode* nextSibling_ = nullptr;
  TreeNode* previousSibling_ = nullptr;
  uint8_t marker_ = liveMarker;
};

// Appends every element of source to destination and empties source without deleting anything.
void transferPointers(ExtPtrArray& source, ExtPtrArray& destination);
