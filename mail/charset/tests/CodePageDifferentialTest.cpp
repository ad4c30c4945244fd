/*
 * Compares the stored code page tables, in both directions, with mappings read from reference text
 * files. For each pair from storedPages, readReference fills a Reference, the engine loads its
 * tables, and checkToUnicode and checkFromUnicode walk the range of possible keys rather than the
 * reference's entries, so surplus mappings show up as well as missing ones. The load calls must
 * come first, since the checks only fetch what is already there. Differences gather in a
 * Mismatches object, so a bad page gives one failure with a few examples instead of thousands.
 */
#include "mail/charset/EncodingConvert.h"
#include "mail/charset/HashConvert.h"
#include "mail/charset/StoredTableTexts.h"
#include "mail/charset/UnicodeLookup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

// Every stored table against what a second source on the build machine says
// of its page (tools/codepages/reference.py writes that, with the known
// differences applied).
namespace {

// A code as the reference writes it: two hex digits for a byte, four for a
// two-byte code.
struct Code {
  uint32_t value;
  bool doubleByte;
  // Single bytes sort before two-byte codes whatever their value, and byte 41 stays distinct from
  // code 0041. checkFromUnicode relies on this order to choose between several codes for one unit.
  bool operator<(const Code& other) const {
    return std::make_pair(doubleByte, value) < std::make_pair(other.doubleByte, other.value);
  }
};

// Pairs in toUnicode count for both directions, those in fromUnicodeOnly just for writing the
// page.
struct Reference {
  std::map<Code, uint16_t> toUnicode;
  std::set<std::pair<uint16_t, Code>> fromUnicodeOnly;
};

Code parseCode(const std::string& text) {
  // The number of digits carries meaning: "41" is a byte, "0041" a two-byte code. stoul throws if
  // the text does not start with a hex number.
  return {static_cast<uint32_t>(std::stoul(text, nullptr, 16)), text.size() == 4};
}

bool readReference(int codePage, Reference& reference) {
  std::ifstream file(std::string(CODEPAGE_REFERENCE_DIR) + "/" + std::to_string(codePage) + ".txt");
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string kind, first, second;
    fields >> kind >> first >> second;
    // A "t" line gives the code and then the unit, an "f" line the unit and then the code. Lines
    // of another kind are skipped.
    if (kind == "t") {
      reference.toUnicode[parseCode(first)] = static_cast<uint16_t>(std::stoul(second, nullptr, 16));
    } else if (kind == "f") {
      reference.fromUnicodeOnly.insert({static_cast<uint16_t>(std::stoul(first, nullptr, 16)), parseCode(second)});
    }
  }
  return true;
}

bool lookUp(const HashConvert& map, const uint8_t* key, uint32_t keyLength, uint32_t& value, bool& doubleByte) {
  uint8_t bytes[4];
  uint32_t length = 0;
  map.hcLookup(key, keyLength, bytes, length);
  if (length == 0) return false;
  doubleByte = length == 2;
  // A two-byte code comes lead byte first, so 88 9F becomes 0x889F. UTF-16 units in the same maps
  // are stored low byte first.
  value = length == 2 ? static_cast<uint32_t>(bytes[0] << 8 | bytes[1]) : bytes[0];
  return true;
}

std::string describe(const Code& code) {
  char text[16];
  std::snprintf(text, sizeof text, code.doubleByte ? "%04X" : "%02X", code.value);
  return text;
}

// Collects mismatches of one page and reports the first few.
class Mismatches {
 public:
  void add(const std::string& what) {
    // Counting goes on after the eighth mismatch; only the examples stop, which keeps the message
    // short.
    if (count_++ < 8) examples_ += "\n  " + what;
  }
  int count() const { return count_; }
  const std::string& examples() const { return examples_; }

 private:
  int count_ = 0;
  std::string examples_;
};

void checkToUnicode(int codePage, const Reference& reference, Mismatches& mismatches) {
  if (const UnicodeLookup* lookup = EncodingConvert::toUnicodeLookup(codePage)) {
    for (uint32_t byte = 1; byte < 256; ++byte) {
      auto expected = reference.toUnicode.find({byte, false});
      // 0 marks an unmapped byte in the lookup, so a byte the reference lacks is expected to read
      // as 0.
      uint16_t unit = expected == reference.toUnicode.end() ? 0 : expected->second;
      if (lookup->units[byte] != unit)
        mismatches.add("byte " + describe({byte, false}) + " reads as " + std::to_string(lookup->units[byte]) +
                       ", expected " + std::to_string(unit));
    }
    return;
  }
  const HashConvert* map = EncodingConvert::toUnicodeMap(codePage);
  // A fatal assertion leaves just this function, and the caller goes on with its next check.
  ASSERT_NE(map, nullptr);
  auto check = [&](const Code& code, const uint8_t* key, uint32_t keyLength) {
    uint8_t unit[4];
    uint32_t length = 0;
    map->hcLookup(key, keyLength, unit, length);
    auto expected = reference.toUnicode.find(code);
    bool wanted = expected != reference.toUnicode.end();
    bool found = length != 0;
    // Wrong are a mapping on one side only, a result that is not one UTF-16 unit, and a different
    // unit.
    if (found != wanted || (found && (length != 2 || (unit[0] | unit[1] << 8) != expected->second)))
      mismatches.add("code " + describe(code) + (found ? " has a mapping" : " has none") +
                     (wanted ? ", expected " + std::to_string(expected->second) : ", expected none"));
  };
  for (uint32_t byte = 0x80; byte < 0x100; ++byte) {
    uint8_t key = static_cast<uint8_t>(byte);
    check({byte, false}, &key, 1);
  }
  // Every pair of bytes is tried, even with a lead byte the page does not use, to catch entries
  // that should not exist.
  for (uint32_t code = 0; code < 0x10000; ++code) {
    uint8_t key[2] = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)};
    check({code, true}, key, 2);
  }
}

void checkFromUnicode(int codePage, const Reference& reference, Mismatches& mismatches) {
  const HashConvert* map = EncodingConvert::fromUnicodeMap(codePage);
  ASSERT_NE(map, nullptr);
  bool asciiIdentity = map->getTableFlag() == 1;
  std::set<std::pair<uint16_t, Code>> pairs = reference.fromUnicodeOnly;
  for (const auto& entry : reference.toUnicode) {
    if (!(asciiIdentity && entry.second < 0x80)) pairs.insert({entry.second, entry.first});
  }
  std::map<uint16_t, Code> expected;
  // insert keeps the first code for a unit, and the set is sorted, so a single byte wins over a
  // two-byte code and then the lower value wins. If 81CA and FA54 shared a unit, 81CA would be
  // expected.
  for (const auto& pair : pairs) expected.insert(pair);
  // Where the page is ASCII below 0x80, the conversion passes those units
  // through without asking the map.
  for (uint32_t unit = asciiIdentity ? 0x80 : 1; unit < 0x10000; ++unit) {
    uint8_t key[2] = {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)};
    uint32_t value = 0;
    bool twoBytes = false;
    bool found = lookUp(*map, key, 2, value, twoBytes);
    auto wanted = expected.find(static_cast<uint16_t>(unit));
    // No mapping on either side is agreement.
    if (!found && wanted == expected.end()) continue;
    if (!found || wanted == expected.end() || wanted->second.value != value || wanted->second.doubleByte != twoBytes) {
      mismatches.add("unit " + std::to_string(unit) +
                     (found ? " converts to " + describe({value, twoBytes}) : " converts to nothing") +
                     (wanted == expected.end() ? ", expected nothing" : ", expected " + describe(wanted->second)));
    }
  }
}

// Each pair holds the page to load and the page whose reference file it is compared with.
std::vector<std::pair<int, int>> storedPages() {
  std::vector<std::pair<int, int>> pages;
  for (size_t i = 0; i < singleByteStoredTextCount; ++i)
    pages.push_back({singleByteStoredTexts[i].codePage, singleByteStoredTexts[i].codePage});
  for (int page : {932, 936, 949, 950, 1361, 51932, 51949, 10001}) pages.push_back({page, page});
  // 51936 has no reference of its own here and must match that of 936.
  pages.push_back({51936, 936});
  return pages;
}

TEST(CodePageDifferential, EveryTableAgreesWithASecondSource) {
  std::vector<std::pair<int, int>> pages = storedPages();
  // Nine multibyte pages are added by hand, so this expects 96 single-byte texts. A new table has
  // to raise the number.
  EXPECT_EQ(pages.size(), 105u);
  for (const auto& [codePage, referencePage] : pages) {
    Reference reference;
    // A missing reference ends the whole test, so a page cannot go unchecked unnoticed.
    ASSERT_TRUE(readReference(referencePage, reference)) << "no reference for " << referencePage;
    EncodingConvert::loadToUnicodeTable(codePage);
    EncodingConvert::loadFromUnicodeTable(codePage);
    Mismatches toUnicode;
    checkToUnicode(codePage, reference, toUnicode);
    EXPECT_EQ(toUnicode.count(), 0) << "to Unicode, page " << codePage << toUnicode.examples();
    Mismatches fromUnicode;
    checkFromUnicode(codePage, reference, fromUnicode);
    EXPECT_EQ(fromUnicode.count(), 0) << "from Unicode, page " << codePage << fromUnicode.examples();
  }
}

}  // namespace
