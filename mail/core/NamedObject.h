#pragma once

#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

// A name and an owned value; the entry of a HashMap.
class NamedObject : public ZuradidObject {
 public:
  // Takes over value.
  NamedObject(const char* name, ZuradidObject* value);
  ~NamedObject() override;
  NamedObject(const NamedObject&) = delete;
  NamedObject& operator=(const NamedObject&) = delete;

  const char* getName() const { return name_ != nullptr ? name_->getString() : ""; }
  ZuradidObject* getValue() const { return value_; }
  // Takes over value and deletes the one it replaces.
  void setValue(ZuradidObject* value);

 private:
  StringBuffer* name_;
  ZuradidObject* value_;
};
