/*
 * Finds a key's bucket from the CRC-32 of its MD5 digest and then walks that bucket's list
 * comparing names. The insert functions end in insert, which searches first, so a key has at most
 * one entry. If the bucket array could not be allocated the bucket count is 0, and then lookups
 * find nothing and inserts fail.
 */
#include "mail/core/HashMap.h"

#include <new>

#include "mail/core/Md5.h"
#include "mail/core/ZipCRC.h"

HashMap::HashMap(uint32_t bucketCount) {
  uint32_t wanted = bucketCount != 0 ? bucketCount : 100;
  buckets_ = new (std::nothrow) CK_List[wanted];
  bucketCount_ = buckets_ != nullptr ? wanted : 0;
}

HashMap::~HashMap() { delete[] buckets_; }

uint32_t HashMap::hashFunc(const StringBuffer& key) const {
  if (bucketCount_ == 0) return 0;
  uint8_t digest[Md5::digestLength];
  Md5().digestString(key, digest);
  return crc32Buffer(digest, sizeof digest) % bucketCount_;
}

NamedObject* HashMap::findNamedObject(const StringBuffer& key, uint32_t& bucketIndex) const {
  bucketIndex = hashFunc(key);
  // The index 0 written above names no real bucket in this case.
  if (bucketCount_ == 0) return nullptr;
  for (CK_ListItem* item = buckets_[bucketIndex].getHead(); item != nullptr; item = item->getNext()) {
    NamedObject* entry = item->getObject();
    if (entry != nullptr && key.equals(entry->getName())) return entry;
  }
  return nullptr;
}

ZuradidObject* HashMap::lookup(const StringBuffer& key) const {
  uint32_t bucketIndex = 0;
  NamedObject* entry = findNamedObject(key, bucketIndex);
  return entry != nullptr ? entry->getValue() : nullptr;
}

bool HashMap::lookupString(const char* key, StringBuffer& out) const {
  // Emptied before the key is checked, so a failed lookup never leaves old text behind.
  out.clear();
  if (key == nullptr) return false;
  StringBuffer keyText(key);
  // Every value the map stores is a StringBuffer.
  auto* value = static_cast<StringBuffer*>(lookup(keyText));
  if (value == nullptr) return false;
  out.appendSb2(*value);
  return true;
}

bool HashMap::insert(const StringBuffer& key, StringBuffer* value) {
  uint32_t bucketIndex = 0;
  NamedObject* entry = findNamedObject(key, bucketIndex);
  if (entry != nullptr) {
    entry->setValue(value);
    return true;
  }
  // Must come before buckets_ is indexed, since the array is null here; the search above reports a
  // missing key without touching it.
  if (bucketCount_ == 0) {
    delete value;
    return false;
  }
  auto* created = new (std::nothrow) NamedObject(key.getString(), value);
  if (created == nullptr) {
    delete value;
    return false;
  }
  return buckets_[bucketIndex].addNamedObject(created);
}

bool HashMap::insertOwned(const char* key, StringBuffer* value) {
  if (key == nullptr) {
    delete value;
    return false;
  }
  StringBuffer keyText(key);
  return insert(keyText, value);
}

bool HashMap::insertString(const char* key, const char* value) {
  if (key == nullptr) return false;
  auto* copy = new (std::nothrow) StringBuffer(value);
  if (copy == nullptr) return false;
  return insertOwned(key, copy);
}
