#pragma once

#include "mail/core/ExtPtrArray.h"
#include "mail/core/ZuradidObject.h"

#include <cstdint>

class TreeNode;
namespace zuradid {
class StringBuffer;
}
using zuradid::StringBuffer;

// What one XML document holds besides its elements: the declaration, the
// stylesheet lines, the DOCTYPE and other processing instructions, and the
// references callers hold on its nodes. Owned by the document's root node.
class TreeInfo : public ZuradidObject {
 public:
  TreeInfo();
  ~TreeInfo() override;
  TreeInfo(const TreeInfo&) = delete;
  TreeInfo& operator=(const TreeInfo&) = delete;

  bool checkValid() const { return marker_ == liveMarker; }

  // The declaration as a node tagged "xml" whose attributes are its pseudo-attributes; null without one.
  TreeNode* prolog = nullptr;
  // Nodes tagged "xml-stylesheet", owned, in document order.
  ExtPtrArray stylesheets;
  // Verbatim texts; null when there are none.
  StringBuffer* extraPiText = nullptr;
  StringBuffer* docTypeText = nullptr;
  // Not owned: the root owns this.
  TreeNode* root = nullptr;
  int32_t refCount = 0;

  static constexpr uint8_t liveMarker = 0xCE;
  static constexpr uint8_t dyingMarker = 0x31;

 private:
  uint8_t marker_ = liveMarker;
};
