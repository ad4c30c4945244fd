#pragma once

#include "mail/core/StringBuffer.h"

// One charset: a Windows code page and its canonical name. Code page 0 means no
// charset; a page known only by an alias (50930, "cp930") keeps an empty name.
class _mkCharset {
 public:
  _mkCharset() = default;
  virtual ~_mkCharset() = default;

  void copyFrom(const _mkCharset& other);
  int getCodePage() const { return codePage_; }
  const char* getName() const { return name_.getString(); }
  void clear();
  // A page without a canonical name clears the charset.
  void setByCodePage(int codePage);
  // Takes any accepted form of a name and keeps the canonical one; "default"
  // and "x-user-defined" (exactly so) and unknown names clear; null changes
  // nothing.
  void setByName(const char* name);

 private:
  StringBuffer name_;
  int codePage_ = 0;
};
