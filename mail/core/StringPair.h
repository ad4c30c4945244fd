#pragma once

#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"

// A name and a value; a null or empty one is kept as absent and reads as "".
class StringPair : public ZuradidObject {
 public:
  StringPair(const char* name, const char* value);
  ~StringPair() override;
  StringPair(const StringPair&) = delete;
  StringPair& operator=(const StringPair&) = delete;

  const char* getKey() const { return name_ != nullptr ? name_->getString() : ""; }
  const char* getValue() const { return value_ != nullptr ? value_->getString() : ""; }

 private:
  StringBuffer* name_;
  StringBuffer* value_;
};
