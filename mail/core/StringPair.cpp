/*
 * Makes and frees the two optional text copies; a failed allocation also leaves null, which the
 * getters read as "".
 */
#include "mail/core/StringPair.h"

#include <new>

namespace {

StringBuffer* ownedCopy(const char* text) {
  if (text == nullptr || *text == '\0') return nullptr;
  return new (std::nothrow) StringBuffer(text);
}

}  // namespace

StringPair::StringPair(const char* name, const char* value) : name_(ownedCopy(name)), value_(ownedCopy(value)) {}

StringPair::~StringPair() {
  delete name_;
  delete value_;
}
