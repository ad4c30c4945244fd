#pragma once

#include "mail/core/ExtIntArray.h"
#include "mail/core/StringBuffer.h"

// Strings kept one after another in one text, each found by its offset and length. Only appending.
class _mkStringTable {
 public:
  _mkStringTable() = default;
  virtual ~_mkStringTable() = default;
  _mkStringTable(const _mkStringTable&) = delete;
  _mkStringTable& operator=(const _mkStringTable&) = delete;

  // A null or empty text, or a length of 0, is ignored.
  void appendN(const char* text, int length);

  int getCount() const { return count_; }
  // Entry i; false when there is none.
  bool getString(int index, StringBuffer& out) const;

 private:
  int count_ = 0;
  StringBuffer text_;
  ExtIntArray offsets_;
  ExtIntArray lengths_;
};
