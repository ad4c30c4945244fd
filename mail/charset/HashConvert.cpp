/*
 * Stores each bucket as one heap block that is rebuilt on every insertion or removal and walked
 * entry by entry on lookup. setCapacity has to come first: without buckets, insertions and
 * removals do nothing and lookups report length 0. The key length doubles as the end mark of a
 * block, so a key must not be empty, and a length has to fit in one byte.
 */
#include "mail/charset/HashConvert.h"

#include <cstring>
#include <new>

namespace {

// Bytes of a block up to its final zero, which is not counted.
uint32_t entriesLength(const uint8_t* block) {
  const uint8_t* position = block;
  while (*position != 0) {
    // The first step passes the key, the second the value. For 01 41 02 61 00 00 the position goes
    // 0, 2, 5 and the result is 5; the zero inside the value is not taken for the end.
    position += 1 + position[0];
    position += 1 + position[0];
  }
  return static_cast<uint32_t>(position - block);
}

bool keyEquals(const uint8_t* entry, const uint8_t* key, uint32_t keyLength) {
  return entry[0] == keyLength && std::memcmp(entry + 1, key, keyLength) == 0;
}

uint32_t entryLength(const uint8_t* entry) {
  uint32_t keyPart = 1 + entry[0];
  return keyPart + 1 + entry[keyPart];
}

}  // namespace

HashConvert::~HashConvert() { clear(); }

void HashConvert::clear() {
  for (uint32_t i = 0; i < bucketCount_; ++i) delete[] buckets_[i];
  delete[] buckets_;
  buckets_ = nullptr;
  bucketCount_ = 0;
}

void HashConvert::setCapacity(uint32_t bucketCount) {
  clear();
  if (bucketCount == 0) return;
  // The parentheses set every pointer to null, which is how an empty bucket is recognised.
  buckets_ = new uint8_t*[bucketCount]();
  bucketCount_ = bucketCount;
}

// Takes the first four bytes, lowest first, modulo the bucket count: 42 30 is 0x3042 = 12354,
// which falls into bucket 249 of 269. The count must not be zero, and callers check that first.
uint32_t HashConvert::bucketIndex(const uint8_t* key, uint32_t keyLength) const {
  uint32_t hash = 0;
  for (uint32_t i = 0; i < keyLength && i < 4; ++i) hash |= static_cast<uint32_t>(key[i]) << (8 * i);
  return hash % bucketCount_;
}

void HashConvert::hcInsert(const uint8_t* key, uint32_t keyLength, const uint8_t* value, uint32_t valueLength) {
  if (bucketCount_ == 0) return;
  uint8_t*& bucket = buckets_[bucketIndex(key, keyLength)];
  uint32_t oldLength = bucket == nullptr ? 0 : entriesLength(bucket);
  // The new block replaces the old one only once it is complete, so a
  // failed allocation leaves the bucket as it was.
  uint8_t* block = new uint8_t[oldLength + keyLength + valueLength + 3];
  // The closing zero of the old block is not copied, because the key length of the new entry takes
  // its place.
  if (oldLength != 0) std::memcpy(block, bucket, oldLength);
  uint8_t* position = block + oldLength;
  *position++ = static_cast<uint8_t>(keyLength);
  std::memcpy(position, key, keyLength);
  position += keyLength;
  *position++ = static_cast<uint8_t>(valueLength);
  std::memcpy(position, value, valueLength);
  position[valueLength] = 0;
  delete[] bucket;
  bucket = block;
}

// No buffer size is passed, so value must have room for the longest value the map can hold for the
// key.
void HashConvert::hcLookup(const uint8_t* key, uint32_t keyLength, uint8_t* value, uint32_t& valueLength) const {
  valueLength = 0;
  if (bucketCount_ == 0) return;
  const uint8_t* entry = buckets_[bucketIndex(key, keyLength)];
  if (entry == nullptr) return;
  for (; *entry != 0; entry += entryLength(entry)) {
    if (keyEquals(entry, key, keyLength)) {
      const uint8_t* stored = entry + 1 + entry[0];
      std::memcpy(value, stored + 1, stored[0]);
      valueLength = stored[0];
      return;
    }
  }
}

// Drops every entry of the key, not just the first, so no hidden duplicate comes to light
// afterwards.
void HashConvert::hcRemove(const uint8_t* key, uint32_t keyLength) {
  if (bucketCount_ == 0) return;
  uint8_t*& bucket = buckets_[bucketIndex(key, keyLength)];
  if (bucket == nullptr) return;
  uint32_t length = entriesLength(bucket);
  uint8_t* kept = new uint8_t[length + 1];
  uint32_t keptLength = 0;
  for (const uint8_t* entry = bucket; *entry != 0; entry += entryLength(entry)) {
    if (!keyEquals(entry, key, keyLength)) {
      std::memcpy(kept + keptLength, entry, entryLength(entry));
      keptLength += entryLength(entry);
    }
  }
  delete[] bucket;
  // An emptied bucket goes back to null, the same state as one never filled.
  if (keptLength == 0) {
    delete[] kept;
    bucket = nullptr;
    return;
  }
  kept[keptLength] = 0;
  bucket = kept;
}

uint32_t HashConvert::bucketSize(uint32_t bucketIndex) const {
  if (bucketIndex >= bucketCount_ || buckets_[bucketIndex] == nullptr) return 0;
  return entriesLength(buckets_[bucketIndex]) + 1;
}

// The destination needs its own buckets beforehand and must be another map, since inserting
// replaces the blocks being walked here. When several keys share a value, the first one visited
// wins later lookups.
void HashConvert::copyReversed(HashConvert& destination) const {
  for (uint32_t i = 0; i < bucketCount_; ++i) {
    const uint8_t* entry = buckets_[i];
    if (entry == nullptr) continue;
    for (; *entry != 0; entry += entryLength(entry)) {
      const uint8_t* stored = entry + 1 + entry[0];
      destination.hcInsert(stored + 1, stored[0], entry + 1, entry[0]);
    }
  }
}
