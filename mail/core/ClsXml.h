#pragma once

#include "mail/core/ClsBase.h"
#include "mail/core/ZuradidCritSec.h"

class DataBuffer;
class ExtPtrArray;
class LogBase;
class TreeNode;
class XString;
namespace zuradid {
class StringBuffer;
}
using zuradid::StringBuffer;

// A cursor onto an XML document. Several cursors may share one document; each
// holds a reference on it and the last one to let go deletes it. Reading
// operations answer false, 0 or "" when the current element is gone.
class ClsXml : public ClsBase, public ZuradidCritSec {
 public:
  // A cursor on a new document whose root is tagged "unnamed".
  ClsXml();
  ~ClsXml() override;

  // Loading replaces the document; on failure the old one is kept. Text is
  // always parsed as text, never taken as a file name.
  bool LoadXml(const char* text, bool trim);
  bool LoadXmlFile(const char* path, bool trim);
  bool newDocument();
  void releaseNode();

  // New cursors, the caller's; each keeps the document alive.
  static ClsXml* cursorOn(TreeNode* node);
  ClsXml* cloneCursor();
  ClsXml* getChildCursor(int index);

  bool moveToChild(int index);
  bool moveToFirstChild();
  bool moveToNextSibling();
  bool moveToParent();
  void moveToRoot();

  int getNumChildren();
  bool tagEquals(const char* text) const;
  bool contentEquals(const char* text) const;
  const char* getContent();
  int getContentSize() const;
  // The output is only set when the content is not empty.
  bool getContentSb(StringBuffer& out) const;
  int getContentInt() const;
  int getAttrValueInt(const char* name) const;
  bool hasAttrWithValue(const char* name, const char* value) const;
  bool childContentEquals(const char* tag, const char* text) const;
  bool getChildContent(const char* tag, StringBuffer& out) const;
  bool getXml(StringBuffer& out);
  void accumulateBinary(DataBuffer& out, const ExtPtrArray* externalParts);

  // Walks the path's steps from the current element and carries out its
  // final command ("*" content, "$" move here, "(name)" attribute value).
  bool ZuradidPath(const char* path, XString& out, LogBase& log);
  // The same under the lock, recorded in the component's log.
  bool ZuradidPath(const char* path, XString& out);

  // The content decoded from base64, then inflated when asked.
  bool GetBinaryContent(DataBuffer& out, bool inflate);

 private:
  TreeNode* validCurrent() const;
  // Moves the current element, keeping the document's count unchanged.
  void moveTo(TreeNode* node);
  // False, nothing moved, for a missing or invalid node.
  bool moveIfValid(TreeNode* node);
  bool adoptRoot(TreeNode* root);

  TreeNode* current_ = nullptr;
};
