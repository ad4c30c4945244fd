#pragma once

#include "mail/core/CK_ListItem.h"

// Doubly linked list that owns its items; new items go in at the head, so a walk from the head through
// next sees the newest first.
class CK_List {
 public:
  CK_List() = default;
  virtual ~CK_List() { removeAll(); }
  CK_List(const CK_List&) = delete;
  CK_List& operator=(const CK_List&) = delete;

  int getCount() const { return count_; }
  CK_ListItem* getHead() const { return head_; }
  CK_ListItem* getTail() const { return tail_; }

  // Takes over object; false (the object deleted) when no item can be made for it.
  bool addNamedObject(NamedObject* object);
  // Takes over item.
  void appendItem(CK_ListItem* item);
  void removeAll();

 private:
  int count_ = 0;
  CK_ListItem* head_ = nullptr;
  CK_ListItem* tail_ = nullptr;
};
