#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pst/PstBytes.h"

// One property: its tag (identifier in the high word, type in the low word) and
// its value as the file stores it, little-endian, text in UTF-16LE.
struct PstProperty {
  uint32_t tag = 0;
  PstBytes value;

  uint16_t id() const { return static_cast<uint16_t>(tag >> 16); }
  uint16_t type() const { return static_cast<uint16_t>(tag); }
  uint64_t number() const { return getLittle(value.data(), static_cast<int>(std::min<size_t>(value.size(), 8))); }
  std::string text() const;

  static PstProperty integer(uint32_t tag, uint32_t value);
  static PstProperty boolean(uint32_t tag, bool value);
  // A time as 100-nanosecond steps since 1601.
  static PstProperty time(uint32_t tag, uint64_t fileTime);
  static PstProperty text(uint32_t tag, const std::string& utf8);
  static PstProperty binary(uint32_t tag, const PstBytes& bytes);

  // The size of a fixed-size type's value, or 0 for types of variable size.
  static size_t fixedSize(uint16_t type);
};

using PstPropertyList = std::vector<PstProperty>;

const PstProperty* findProperty(const PstPropertyList& properties, uint32_t tag);
// Replaces the property of that tag, or adds it.
void setProperty(PstPropertyList& properties, const PstProperty& property);
