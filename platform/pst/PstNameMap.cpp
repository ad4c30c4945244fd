/*
 * Converts between a list of property names and the streams and hash buckets in which a store
 * keeps them. A name's position in the list is its identity: position plus 0x8000 is the
 * identifier, so names are only ever appended after parsing, never moved. Parsing rebuilds the
 * list from the entry, set and string streams; writing goes through the list and produces those
 * streams again together with the buckets.
 */
#include "platform/pst/PstNameMap.h"

#include <algorithm>

#include "platform/pst/PstCrc.h"
#include "platform/pst/PstTags.h"
#include "platform/pst/PstText.h"

namespace {

constexpr uint16_t kFirstNamedId = 0x8000;
// The bucket number is added to the upper 16 bits, so bucket 1 has the tag 0x10010102.
constexpr uint32_t kFirstBucketTag = 0x10000102;
constexpr size_t kEntrySize = 8;
// Property sets with fixed indexes that never enter the set stream.
constexpr uint16_t kFirstStreamSet = 3;
const std::array<uint8_t, 16> kStandardSet = {0x28, 0x03, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
const std::array<uint8_t, 16> kPublicStrings = {0x29, 0x03, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};

PstBytes valueOf(const PstPropertyList& properties, uint32_t tag) {
  const PstProperty* property = findProperty(properties, tag);
  return property ? property->value : PstBytes();
}

}  // namespace

// Stops at the first entry it cannot resolve and returns false, with the names read before it
// still in the list. A missing stream counts as empty, so a list without entries parses to an
// empty map.
bool PstNameMap::parse(const PstPropertyList& properties) {
  PstBytes sets = valueOf(properties, pst::kTagNameIdStreamGuid);
  PstBytes entries = valueOf(properties, pst::kTagNameIdStreamEntry);
  PstBytes strings = valueOf(properties, pst::kTagNameIdStreamString);
  names_.clear();
  for (size_t at = 0; at + kEntrySize <= entries.size(); at += kEntrySize) {
    uint32_t key = static_cast<uint32_t>(getLittle(entries.data() + at, 4));
    uint16_t kind = static_cast<uint16_t>(getLittle(entries.data() + at + 4, 2));
    size_t index = getLittle(entries.data() + at + 6, 2);
    PstPropertyName name;
    // The low bit marks a string name and the rest is the set number: kind 7 is a string in set 3,
    // the first 16 bytes of the set stream. Set 0 is refused.
    uint16_t set = kind >> 1;
    if (set == 1)
      name.propertySet = kStandardSet;
    else if (set == 2)
      name.propertySet = kPublicStrings;
    else if (set >= kFirstStreamSet && 16u * (set - kFirstStreamSet + 1u) <= sets.size())
      std::copy_n(sets.begin() + 16 * (set - kFirstStreamSet), 16, name.propertySet.begin());
    else
      return false;
    name.isString = kind & 1;
    if (name.isString) {
      if (key + 4 > strings.size() || key + 4 + getLittle(strings.data() + key, 4) > strings.size()) return false;
      // For a string the key is an offset into the string stream, where a four-byte length
      // precedes the UTF-16 text.
      auto begin = strings.begin() + key + 4;
      name.name = PstText::toUtf8(PstBytes(begin, begin + getLittle(strings.data() + key, 4)));
    } else {
      name.number = key;
    }
    // Entries may come in any order, so the list grows to the index needed; skipped positions hold
    // default names, and a repeated index keeps the last entry.
    if (names_.size() <= index) names_.resize(index + 1);
    names_[index] = name;
  }
  return true;
}

bool PstNameMap::find(const PstPropertyName& name, uint16_t& id) const {
  auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return false;
  // The third name in the list, at position 2, gets 0x8002.
  id = static_cast<uint16_t>(kFirstNamedId + (found - names_.begin()));
  return true;
}

uint16_t PstNameMap::idOf(const PstPropertyName& name) {
  uint16_t id = 0;
  if (find(name, id)) return id;
  names_.push_back(name);
  // Tells the owner, through changed(), that the map must be saved again before the new identifier
  // means anything in the file.
  changed_ = true;
  return static_cast<uint16_t>(kFirstNamedId + names_.size() - 1);
}

namespace {

// The index of the name's property set, adding the set to the stream when new.
uint16_t setIndex(const std::array<uint8_t, 16>& propertySet, PstBytes& sets) {
  if (propertySet == kStandardSet) return 1;
  if (propertySet == kPublicStrings) return 2;
  for (size_t at = 0; at < sets.size(); at += 16)
    if (std::equal(propertySet.begin(), propertySet.end(), sets.begin() + at))
      return static_cast<uint16_t>(kFirstStreamSet + at / 16);
  sets.insert(sets.end(), propertySet.begin(), propertySet.end());
  // The size already includes the set just added: the first one makes 16 bytes, so 3 + 1 - 1 = 3.
  return static_cast<uint16_t>(kFirstStreamSet + sets.size() / 16 - 1);
}

void putEntry(PstBytes& out, uint32_t key, uint16_t kind, size_t index) {
  putLittle(out, key, 4);
  putLittle(out, kind, 2);
  putLittle(out, index, 2);
}

}  // namespace

// The entries in three streams, and every entry again in the hash bucket of its key;
// a string name is found in the buckets by the checksum of its text.
PstPropertyList PstNameMap::properties(uint32_t bucketCount) const {
  // `bucketCount` must not be zero, since the bucket is chosen by a remainder.
  PstBytes sets, entries, strings;
  std::vector<PstBytes> buckets(bucketCount);
  for (size_t index = 0; index < names_.size(); ++index) {
    const PstPropertyName& name = names_[index];
    uint16_t kind = static_cast<uint16_t>((setIndex(name.propertySet, sets) << 1) | (name.isString ? 1 : 0));
    uint32_t key = name.number;
    uint32_t hashKey = name.number;
    if (name.isString) {
      PstBytes text = PstText::toUtf16(name.name);
      // The offset is taken before the text is appended, so it points at the length.
      key = static_cast<uint32_t>(strings.size());
      hashKey = pstCrc(text.data(), text.size());
      putLittle(strings, text.size(), 4);
      putBytes(strings, text);
      // Padding keeps every offset a multiple of four and is not part of the stored length: 4 + 6
      // bytes grow to 12.
      strings.resize(alignUp(strings.size(), 4), 0);
    }
    putEntry(entries, key, kind, index);
    // A numeric name 5 in set 3 has kind 6, and 5 ^ 6 = 3 puts it in bucket 3.
    putEntry(buckets[(hashKey ^ kind) % bucketCount], hashKey, kind, index);
  }
  PstPropertyList properties = {
      PstProperty::integer(pst::kTagNameIdBucketCount, bucketCount),
      PstProperty::binary(pst::kTagNameIdStreamGuid, sets),
      PstProperty::binary(pst::kTagNameIdStreamEntry, entries),
      PstProperty::binary(pst::kTagNameIdStreamString, strings),
  };
  // Empty buckets are listed too, so the number of bucket properties matches the count stored
  // above.
  for (uint32_t bucket = 0; bucket < bucketCount; ++bucket)
    properties.push_back(PstProperty::binary(kFirstBucketTag + (bucket << 16), buckets[bucket]));
  return properties;
}
