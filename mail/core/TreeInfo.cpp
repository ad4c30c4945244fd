/*
 * Frees a document's texts, declaration and stylesheet nodes; the array is then emptied without
 * deleting, because the loop has already dealt with its elements.
 */
#include "mail/core/TreeInfo.h"

#include "mail/core/StringBuffer.h"
#include "mail/core/TreeNode.h"

TreeInfo::TreeInfo() = default;

TreeInfo::~TreeInfo() {
  marker_ = dyingMarker;
  delete docTypeText;
  delete extraPiText;
  if (prolog != nullptr && prolog->checkValid()) delete prolog;
  for (int i = 0; i < stylesheets.getSize(); ++i) {
    TreeNode* node = static_cast<TreeNode*>(stylesheets.elementAt(i));
    if (node != nullptr && node->checkValid()) delete node;
  }
  stylesheets.removeAllNoDelete();
}
