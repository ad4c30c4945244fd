#include "mail/core/NamedObject.h"

#include <new>

NamedObject::NamedObject(const char* name, ZuradidObject* value)
    : name_(new (std::nothrow) StringBuffer(name)), value_(value) {
  // Map entries live long; a default-sized block per name would waste most of it.
  if (name_ != nullptr) name_->minimizeMemory();
}

NamedObject::~NamedObject() {
  delete value_;
  delete name_;
}

void NamedObject::setValue(ZuradidObject* value) {
  if (value == value_) return;
  delete value_;
  value_ = value;
}
