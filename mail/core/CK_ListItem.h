#pragma once

#include "mail/core/NamedObject.h"

// A node of CK_List; owns its NamedObject.
class CK_ListItem {
 public:
  CK_ListItem() = default;
  virtual ~CK_ListItem() { delete object_; }
  CK_ListItem(const CK_ListItem&) = delete;
  CK_ListItem& operator=(const CK_ListItem&) = delete;

  // Takes over object and deletes the one it replaces.
  void setObject(NamedObject* object);
  NamedObject* getObject() const { return object_; }
  CK_ListItem* getNext() const { return next_; }
  CK_ListItem* getPrev() const { return prev_; }
  void setNext(CK_ListItem* next) { next_ = next; }
  CK_ListItem* setPrev(CK_ListItem* prev) {
    prev_ = prev;
    return this;
  }

 private:
  NamedObject* object_ = nullptr;
  CK_ListItem* next_ = nullptr;  // toward the tail
  CK_ListItem* prev_ = nullptr;  // toward the head
};
