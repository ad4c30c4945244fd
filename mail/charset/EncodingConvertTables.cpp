/*
 * Builds the conversion tables of the code pages from stored texts on first demand and keeps them
 * for the life of the process. A load call finds the slot of the page, decodes the text (Base64,
 * optional bzip2, then a record parser that fills a hash map) and publishes the finished pointer.
 * The getters only read that slot, so they return null until a load for the same page and
 * direction has finished. To Unicode, a single-byte page ends as a flat array; the other tables
 * stay hash maps.
 */
#include "mail/charset/EncodingConvert.h"

#include "mail/charset/HashConvert.h"
#include "mail/charset/StoredTableTexts.h"
#include "mail/charset/UnicodeLookup.h"
#include "mail/charset/ZuradidBzip2.h"
#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdlib>
#include <iterator>
#include <mutex>

namespace {

uint16_t readLittleEndian16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

// The maps hold Unicode units low byte first, as keys and as values: 0x3042 is stored as 42 30. A
// lookup key must be laid out the same way or it will not match.
void putUnit(uint16_t unit, uint8_t* bytes) {
  bytes[0] = static_cast<uint8_t>(unit);
  bytes[1] = static_cast<uint8_t>(unit >> 8);
}

// Single-byte pages: a lookup through a working map of this many buckets to
// Unicode, a map of the other count from Unicode.
constexpr uint32_t singleByteToUnicodeBuckets = 283;
constexpr uint32_t singleByteFromUnicodeBuckets = 269;
constexpr uint32_t macJapaneseBuckets = 4919;

// appendText writes the page's stored text into a buffer. The two bucket counts size the hash map
// of each direction.
struct MultiByteSource {
  int codePage;
  uint32_t toUnicodeBuckets;
  uint32_t fromUnicodeBuckets;
  void (*appendText)(StringBuffer&);
};

// The position of an entry is also its slot number behind the single-byte pages, because findSlots
// counts through this array. The search is linear, so the order is free as long as each page
// appears once.
const MultiByteSource multiByteSources[] = {
    {932, 4919, 7669, appendStoredText932},     {936, 7649, 7649, appendStoredText936},
    {949, 7669, 7669, appendStoredText949},     {950, 7649, 7649, appendStoredText950},
    {1361, 7669, 7669, appendStoredText1361},   {51932, 4919, 4919, appendStoredText51932},
    {51936, 7649, 7649, appendStoredText51936}, {51949, 7669, 7669, appendStoredText51949},
};

constexpr int macJapanese = 10001;
constexpr int hzGb2312 = 52936;
constexpr int simplifiedChinese = 936;

const MultiByteSource* findMultiByteSource(int codePage) {
  for (const MultiByteSource& source : multiByteSources) {
    if (source.codePage == codePage) return &source;
  }
  return nullptr;
}

// Position of a single-byte page among the stored texts; -1 for another page.
int singleByteIndex(int codePage) {
  const SingleByteStoredText* end = singleByteStoredTexts + singleByteStoredTextCount;
  // The binary search needs singleByteStoredTexts sorted by ascending code page.
  const SingleByteStoredText* found =
      std::lower_bound(singleByteStoredTexts, end, codePage,
                       [](const SingleByteStoredText& entry, int page) { return entry.codePage < page; });
  // lower_bound stops at the first entry that is not smaller, which may belong to a higher page,
  // so the number has to be compared again.
  return found != end && found->codePage == codePage ? static_cast<int>(found - singleByteStoredTexts) : -1;
}

const char* findSingleByteText(int codePage) {
  int index = singleByteIndex(codePage);
  return index < 0 ? nullptr : singleByteStoredTexts[index].text;
}

// One slot per page and direction. The pointer is published once its table
// is complete; the once-flag makes racing first requests build it only once.
struct Slot {
  std::once_flag once;
  std::atomic<void*> table{nullptr};
};

struct PageSlots {
  Slot toUnicode;
  Slot fromUnicode;
};

// Slots of every stored page: the single-byte pages, then the multibyte ones
// and 10001. 52936 uses the slots of 936.
// Like the tables they hold, the slots are never released.
PageSlots* allPageSlots() {
  // The extra element is the slot of 10001. With eight multibyte sources it has the index
  // singleByteStoredTextCount + 8. A function-local static is initialised once even when threads
  // race for it.
  static PageSlots* const slots = new PageSlots[singleByteStoredTextCount + std::size(multiByteSources) + 1];
  return slots;
}

int slotPage(int codePage) { return codePage == hzGb2312 ? simplifiedChinese : codePage; }

// Returns null for a page without stored text, which makes loads of such a page do nothing and its
// getters return null.
PageSlots* findSlots(int codePage) {
  codePage = slotPage(codePage);
  int singleByte = singleByteIndex(codePage);
  if (singleByte >= 0) return &allPageSlots()[singleByte];
  size_t index = singleByteStoredTextCount;
  for (const MultiByteSource& source : multiByteSources) {
    if (source.codePage == codePage) return &allPageSlots()[index];
    ++index;
  }
  // The loop has moved index past the last multibyte page, which is where the slot of 10001 lies.
  return codePage == macJapanese ? &allPageSlots()[index] : nullptr;
}

// The capacity has to be set before decoding, since hcInsert drops entries while there are no
// buckets. The text buffer can go at the end because the map copies the bytes it is given.
HashConvert* buildMultiByteMap(const MultiByteSource& source, bool fromUnicode) {
  auto* map = new HashConvert;
  map->setCapacity(fromUnicode ? source.fromUnicodeBuckets : source.toUnicodeBuckets);
  StringBuffer text;
  source.appendText(text);
  EncodingConvert::decodeStoredTable(text.getString(), *map, fromUnicode ? 1 : 0);
  return map;
}

HashConvert* buildSingleByteFromUnicode(const char* text) {
  auto* map = new HashConvert;
  map->setCapacity(singleByteFromUnicodeBuckets);
  EncodingConvert::decodeStoredTable(text, *map, 1);
  return map;
}

// The hash map is only a stage here: it collects the decoded records, fillSingleByteTable spreads
// them over the array, and it is released on return.
UnicodeLookup* buildSingleByteToUnicode(const char* text) {
  auto* lookup = new UnicodeLookup;
  HashConvert working;
  working.setCapacity(singleByteToUnicodeBuckets);
  EncodingConvert::decodeStoredTable(text, working, 0);
  EncodingConvert::fillSingleByteTable(working, *lookup);
  return lookup;
}

// Starts from the from-Unicode entries of 932 and applies the text of 10001 on top. The order
// matters, since a difference text removes and replaces entries that must already be there. The
// table flag that remains is the one set by the second text.
HashConvert* buildMacJapaneseFromUnicode() {
  auto* map = new HashConvert;
  map->setCapacity(macJapaneseBuckets);
  StringBuffer text;
  appendStoredText932(text);
  EncodingConvert::decodeStoredTable(text.getString(), *map, 1);
  EncodingConvert::decodeStoredTable(storedText10001, *map, 1);
  return map;
}

// Derived by turning the from-Unicode map around, so that table has to be loaded first. The nested
// load uses the once-flag of the other slot and therefore does not wait on the one being held.
// copyReversed moves entries only, hence the separate copy of the flag. If several units share a
// code, the one visited first is the one lookups find.
HashConvert* buildMacJapaneseToUnicode() {
  EncodingConvert::loadFromUnicodeTable(macJapanese);
  const HashConvert* fromUnicode = EncodingConvert::fromUnicodeMap(macJapanese);
  auto* map = new HashConvert;
  map->setCapacity(macJapaneseBuckets);
  map->setTableFlag(fromUnicode->getTableFlag());
  fromUnicode->copyReversed(*map);
  return map;
}

// The result type depends on the arguments: a UnicodeLookup for a single-byte page towards
// Unicode, a HashConvert otherwise. toUnicodeLookup and toUnicodeMap cast back by the same page
// test, so the three must change together.
void* buildTable(int codePage, bool fromUnicode) {
  if (const char* text = findSingleByteText(codePage)) {
    if (fromUnicode) return buildSingleByteFromUnicode(text);
    return buildSingleByteToUnicode(text);
  }
  if (const MultiByteSource* source = findMultiByteSource(codePage)) return buildMultiByteMap(*source, fromUnicode);
  // 10001 is the one page with a slot that neither search above finds.
  return fromUnicode ? buildMacJapaneseFromUnicode() : buildMacJapaneseToUnicode();
}

void loadSlot(int codePage, bool fromUnicode) {
  PageSlots* slots = findSlots(codePage);
  if (slots == nullptr) return;
  Slot& slot = fromUnicode ? slots->fromUnicode : slots->toUnicode;
  // Fast path for a finished table. The acquire load pairs with the release store below, so a
  // thread that sees the pointer also sees the complete table.
  if (slot.table.load(std::memory_order_acquire) != nullptr) return;
  int page = slotPage(codePage);
  // Racing callers wait here until the first one has built the table. If the build throws, the
  // flag stays unset and the pointer null, so a later load tries again.
  std::call_once(slot.once, [&] { slot.table.store(buildTable(page, fromUnicode), std::memory_order_release); });
}

void* slotTable(int codePage, bool fromUnicode) {
  PageSlots* slots = findSlots(codePage);
  if (slots == nullptr) return nullptr;
  return (fromUnicode ? slots->fromUnicode : slots->toUnicode).table.load(std::memory_order_acquire);
}

bool isSingleBytePage(int codePage) { return singleByteIndex(codePage) >= 0; }

}  // namespace

// The first character of the text is a marker and not Base64: 'x' means the decoded bytes are the
// table itself, another character means they are bzip2 data. In the table, byte 0 equal to 'a'
// sets the table flag, and byte 1 equal to 'd' selects the difference format instead of the delta
// format. A text that cannot be decoded leaves the map unchanged.
void EncodingConvert::decodeStoredTable(const char* text, HashConvert& map, uint8_t direction) {
  if (text == nullptr || text[0] == '\0') return;
  bool compressed = text[0] != 'x';
  int count = 0;
  uint8_t* decoded = decodeBase64(text + 1, static_cast<int>(std::strlen(text + 1)), &count);
  if (decoded == nullptr || count <= 0) {
    std::free(decoded);
    return;
  }
  DataBuffer block(decoded, static_cast<uint32_t>(count));
  DataBuffer table;
  if (compressed) {
    ZuradidBzip2 bzip2;
    if (!bzip2.unBzipWithHeader(block, table)) return;
  } else {
    table.moveFrom(block);
  }
  if (table.getSize() == 0) return;
  const uint8_t* bytes = table.getData();
  map.setTableFlag(bytes[0] == 'a' ? 1 : 0);
  if (table.getSize() < 2) return;
  if (bytes[1] == 'd') {
    // A difference table describes changes to a from-Unicode map only, so the other direction
    // ignores its records.
    if (direction != 0) parseDifferenceTable(bytes + 2, table.getSize() - 2, map);
    return;
  }
  parseDeltaTable(bytes + 2, table.getSize() - 2, map, direction);
}

// Reads 3-byte records (byte step, unit step) up to a zero byte, then 4-byte records (code step,
// unit step) up to a zero code step or the end of the data. Steps add up and wrap, so a unit can
// also go down: 80 AC 20 gives 0x80 = U+20AC, and a following 01 FF FF gives 0x81 = U+20AB.
void EncodingConvert::parseDeltaTable(const uint8_t* bytes, uint32_t length, HashConvert& map, uint8_t direction) {
  uint32_t position = 0;
  uint8_t byte = 0;
  uint16_t unit = 0;
  uint8_t unitBytes[2];
  while (position + 3 <= length && bytes[position] != 0) {
    byte = static_cast<uint8_t>(byte + bytes[position]);
    unit = static_cast<uint16_t>(unit + readLittleEndian16(bytes + position + 1));
    putUnit(unit, unitBytes);
    if (direction == 0)
      map.hcInsert(&byte, 1, unitBytes, 2);
    else
      map.hcInsert(unitBytes, 2, &byte, 1);
    position += 3;
  }
  // Without the closing zero byte the data was cut inside the first section, and there is no
  // second one to read.
  if (position >= length || bytes[position] != 0) return;
  ++position;
  uint16_t code = 0;
  // The running unit starts again from zero for the two-byte codes and does not continue from the
  // last single byte.
  unit = 0;
  while (position + 4 <= length) {
    uint16_t codeDelta = readLittleEndian16(bytes + position);
    if (codeDelta == 0) return;
    code = static_cast<uint16_t>(code + codeDelta);
    unit = static_cast<uint16_t>(unit + readLittleEndian16(bytes + position + 2));
    // Codes are stored in text order, lead byte first, unlike the units: 0x8140 becomes 81 40.
    uint8_t codeBytes[2] = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
    putUnit(unit, unitBytes);
    if (direction == 0)
      map.hcInsert(codeBytes, 2, unitBytes, 2);
    else
      map.hcInsert(unitBytes, 2, codeBytes, 2);
    position += 4;
  }
}

// Three sections with absolute values: units to remove up to a zero unit, then a byte and its unit
// up to a zero byte, then a two-byte code and its unit up to a zero code or the end. The record 80
// 5C 00 in the second section makes U+005C convert to 0x80.
void EncodingConvert::parseDifferenceTable(const uint8_t* bytes, uint32_t length, HashConvert& map) {
  uint32_t position = 0;
  while (position + 2 <= length) {
    if (readLittleEndian16(bytes + position) == 0) break;
    map.hcRemove(bytes + position, 2);
    position += 2;
  }
  // Steps over the zero unit. If the first loop ended for lack of data, the position now lies
  // beyond the end and both later loops are skipped.
  position += 2;
  while (position + 3 <= length && bytes[position] != 0) {
    const uint8_t* key = bytes + position + 1;
    // hcInsert appends and lookups take the first match, so an old entry left in place would hide
    // the new one.
    map.hcRemove(key, 2);
    map.hcInsert(key, 2, bytes + position, 1);
    position += 3;
  }
  position += 1;
  while (position + 4 <= length && (bytes[position] != 0 || bytes[position + 1] != 0)) {
    const uint8_t* key = bytes + position + 2;
    map.hcRemove(key, 2);
    map.hcInsert(key, 2, bytes + position, 2);
    position += 4;
  }
}

// Pages with the table flag do not store their ASCII part, so it is filled in by value here. Entry
// 0 is not written.
void EncodingConvert::fillSingleByteTable(const HashConvert& map, UnicodeLookup& lookup) {
  bool asciiIdentity = map.getTableFlag() == 1;
  for (int b = 1; b < 256; ++b) {
    if (asciiIdentity && b < 0x80) {
      lookup.units[b] = static_cast<uint16_t>(b);
      continue;
    }
    uint8_t key = static_cast<uint8_t>(b);
    uint8_t value[4];
    uint32_t valueLength = 0;
    map.hcLookup(&key, 1, value, valueLength);
    // A byte without a two-byte mapping gets 0, which stands for unmapped.
    lookup.units[b] = valueLength == 2 ? static_cast<uint16_t>(value[0] | (value[1] << 8)) : 0;
  }
}

void EncodingConvert::loadToUnicodeTable(int codePage) { loadSlot(codePage, false); }

void EncodingConvert::loadFromUnicodeTable(int codePage) { loadSlot(codePage, true); }

const UnicodeLookup* EncodingConvert::toUnicodeLookup(int codePage) {
  if (!isSingleBytePage(codePage)) return nullptr;
  return static_cast<const UnicodeLookup*>(slotTable(codePage, false));
}

// Null for a single-byte page even after loading, because its slot holds a UnicodeLookup that must
// not be read as a HashConvert.
const HashConvert* EncodingConvert::toUnicodeMap(int codePage) {
  if (isSingleBytePage(codePage)) return nullptr;
  return static_cast<const HashConvert*>(slotTable(codePage, false));
}

// Needs no page test: in this direction the slots hold a HashConvert for single-byte and multibyte
// pages alike.
const HashConvert* EncodingConvert::fromUnicodeMap(int codePage) {
  return static_cast<const HashConvert*>(slotTable(codePage, true));
}
