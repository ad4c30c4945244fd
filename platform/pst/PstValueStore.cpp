/*
 * Places a value by its size and hands back an identifier whose type bits later tell load whether
 * to ask the heap or the node's subnodes.
 */
#include "platform/pst/PstValueStore.h"

#include "platform/pst/PstLayout.h"

uint32_t PstValueStore::newSubnodeId() { return pst::makeNodeId(pst::kNodeValue, nextSubnode_++); }

uint32_t PstValueStore::store(const PstBytes& value) {
  if (value.size() <= pst::kHeapMaxItem) return heap_.allocate(value);
  PstSubnode subnode{newSubnodeId(), PstNodeContent::fromStream(value)};
  content_.subnodes.push_back(std::move(subnode));
  return content_.subnodes.back().id;
}

bool PstValueStore::load(const PstHeapReader& heap, const PstNodeContent& content, uint32_t id, PstBytes& value) {
  // Identifier zero stands for an empty value, so load succeeds without looking anything up.
  if (id == 0) {
    value.clear();
    return true;
  }
  if (pst::nodeType(id) == pst::kNodeHeapItem) return heap.item(id, value);
  const PstSubnode* subnode = content.findSubnode(id);
  if (subnode == nullptr) return false;
  value = subnode->content.joined();
  return true;
}
