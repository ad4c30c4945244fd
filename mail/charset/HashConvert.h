#pragma once

#include <cstdint>

// Maps short byte sequences (1-255 bytes) to short byte sequences through a
// fixed number of buckets. Each bucket is one block of entries (key length,
// key, value length, value), in insertion order, closed by a zero byte; a
// lookup finds the first entry of its key. Built once, then only read, so it
// may be read from any number of threads.
class HashConvert {
 public:
  HashConvert() = default;
  HashConvert(const HashConvert&) = delete;
  HashConvert& operator=(const HashConvert&) = delete;
  virtual ~HashConvert();

  // Releases every bucket; the table flag stays.
  void clear();
  // Empties the map and gives it bucketCount empty buckets.
  void setCapacity(uint32_t bucketCount);
  // Appends the entry without looking for the key: an earlier entry of the
  // same key keeps being the one that lookups find.
  void hcInsert(const uint8_t* key, uint32_t keyLength, const uint8_t* value, uint32_t valueLength);
  // Copies the value of the key's first entry into value and reports its
  // length; reports 0, leaving value untouched, when the key has none.
  void hcLookup(const uint8_t* key, uint32_t keyLength, uint8_t* value, uint32_t& valueLength) const;
  void hcRemove(const uint8_t* key, uint32_t keyLength);
  // Bytes of the bucket's block, its final zero included; 0 when empty.
  uint32_t bucketSize(uint32_t bucketIndex) const;
  // Inserts every entry into destination with key and value exchanged, bucket
  // by bucket in block order.
  void copyReversed(HashConvert& destination) const;

  // 1 when the bytes 0x01-0x7F and U+0001-U+007F correspond one to one and
  // are not stored.
  uint8_t getTableFlag() const { return tableFlag_; }
  void setTableFlag(uint8_t flag) { tableFlag_ = flag; }

  uint32_t getBucketCount() const { return bucketCount_; }

 private:
  uint32_t bucketIndex(const uint8_t* key, uint32_t keyLength) const;

  uint8_t tableFlag_ = 0;
  uint32_t bucketCount_ = 0;
  uint8_t** buckets_ = nullptr;
};
