/*
 * Keeps a singly linked list that grows at the tail and shrinks at the head, so objects leave in
 * the order they came. Deleting an entry leaves its object alone.
 */
#include "mail/core/_mkQueue.h"

#include <new>

_mkQueue::~_mkQueue() {
  while (hasObjects()) dropFirst();
}

bool _mkQueue::push(ZuradidObject* object) {
  QueuedObject* entry = new (std::nothrow) QueuedObject(object);
  if (entry == nullptr) return false;
  if (tail_ != nullptr)
    tail_->setNext(entry);
  else
    head_ = entry;
  tail_ = entry;
  return true;
}

ZuradidObject* _mkQueue::pop() {
  if (head_ == nullptr) return nullptr;
  ZuradidObject* object = head_->getObject();
  dropFirst();
  return object;
}

void _mkQueue::dropFirst() {
  if (head_ == nullptr) return;
  QueuedObject* first = head_;
  head_ = first->getNext();
  // Otherwise tail_ would still point to the deleted entry, and the next push would write to it.
  if (head_ == nullptr) tail_ = nullptr;
  delete first;
}
