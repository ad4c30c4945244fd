/*
 * Links items in at the head and frees them all in one walk.
 */
#include "mail/core/CK_List.h"

#include <new>

bool CK_List::addNamedObject(NamedObject* object) {
  if (object == nullptr) return false;
  CK_ListItem* item = new (std::nothrow) CK_ListItem;
  if (item == nullptr) {
    // The caller has already given the object up, so it is deleted here rather than leaked.
    delete object;
    return false;
  }
  item->setObject(object);
  appendItem(item);
  return true;
}

void CK_List::appendItem(CK_ListItem* item) {
  if (item == nullptr) return;
  if (head_ != nullptr) {
    item->setNext(head_);
    head_->setPrev(item);
  } else {
    // The first item is also the tail; later ones go in front, so tail_ stays put.
    item->setNext(nullptr);
    tail_ = item;
  }
  item->setPrev(nullptr);
  head_ = item;
  ++count_;
}

void CK_List::removeAll() {
  CK_ListItem* item = head_;
  while (item != nullptr) {
    // Read before the delete, which destroys the link.
    CK_ListItem* next = item->getNext();
    delete item;
    item = next;
  }
  head_ = tail_ = nullptr;
  count_ = 0;
}
