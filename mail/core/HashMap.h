#pragma once

#include <cstdint>

#include "mail/core/CK_List.h"
#include "mail/core/StringBuffer.h"

// String-keyed map of owned StringBuffer values with a fixed number of buckets. Keys compare exactly;
// entries are added or have their value replaced, never removed.
class HashMap {
 public:
  // 0 buckets means 100.
  explicit HashMap(uint32_t bucketCount);
  virtual ~HashMap();
  HashMap(const HashMap&) = delete;
  HashMap& operator=(const HashMap&) = delete;

  uint32_t getBucketCount() const { return bucketCount_; }
  uint32_t hashFunc(const StringBuffer& key) const;
  // The entry of the key or null; bucketIndex is written either way.
  NamedObject* findNamedObject(const StringBuffer& key, uint32_t& bucketIndex) const;
  ZuradidObject* lookup(const StringBuffer& key) const;
  // Empties out; appends the value's text and returns true when the key is present.
  bool lookupString(const char* key, StringBuffer& out) const;

  // These take over value in every case: it is deleted when it cannot be stored (null key, no memory).
  bool insert(const StringBuffer& key, StringBuffer* value);
  bool insertOwned(const char* key, StringBuffer* value);
  bool insertString(const char* key, const char* value);

 private:
  uint32_t bucketCount_;
  CK_List* buckets_;
};
