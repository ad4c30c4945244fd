/*
 * Swaps a node's owned object; setting the same pointer again must not delete it.
 */
#include "mail/core/CK_ListItem.h"

void CK_ListItem::setObject(NamedObject* object) {
  if (object == object_) return;
  delete object_;
  object_ = object;
}
