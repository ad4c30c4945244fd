/*
 * Builds properties in the byte form the file stores and finds or replaces them in a list. The
 * builders pair a tag with its encoded value and do not check that the tag's type fits, so the
 * caller must choose a matching tag.
 */
#include "platform/pst/PstProperty.h"

#include <algorithm>

#include "platform/pst/PstText.h"

std::string PstProperty::text() const { return PstText::toUtf8(value); }

// The value is stored low byte first: 0x89 becomes 89 00 00 00.
PstProperty PstProperty::integer(uint32_t tag, uint32_t value) {
  PstProperty property{tag, {}};
  putLittle(property.value, value, 4);
  return property;
}

PstProperty PstProperty::boolean(uint32_t tag, bool value) { return {tag, {static_cast<uint8_t>(value ? 1 : 0)}}; }

PstProperty PstProperty::time(uint32_t tag, uint64_t fileTime) {
  PstProperty property{tag, {}};
  putLittle(property.value, fileTime, 8);
  return property;
}

PstProperty PstProperty::text(uint32_t tag, const std::string& utf8) { return {tag, PstText::toUtf16(utf8)}; }

PstProperty PstProperty::binary(uint32_t tag, const PstBytes& bytes) { return {tag, bytes}; }

// PstPropertyContext relies on these sizes to tell values of up to 4 bytes, kept in the record,
// from the rest, so a wrong size would change how a value is stored and read.
size_t PstProperty::fixedSize(uint16_t type) {
  switch (type) {
    case 0x000B:  // boolean
      return 1;
    case 0x0002:  // 16-bit integer
      return 2;
    case 0x0003:  // 32-bit integer
    case 0x0004:  // float
    case 0x000A:  // error code
      return 4;
    case 0x0005:  // double
    case 0x0006:  // currency
    case 0x0007:  // application time
    case 0x0014:  // 64-bit integer
    case 0x0040:  // file time
      return 8;
    default:
      return 0;
  }
}

// Compares the whole tag, type included. The pointer leads into the list and is no longer valid
// once the list grows.
const PstProperty* findProperty(const PstPropertyList& properties, uint32_t tag) {
  auto found = std::find_if(properties.begin(), properties.end(), [tag](const PstProperty& p) { return p.tag == tag; });
  return found == properties.end() ? nullptr : &*found;
}

// Compares the identifier only, so setting 0x3001001F replaces an existing 0x3001001E, tag and
// value together.
void setProperty(PstPropertyList& properties, const PstProperty& property) {
  auto found =
      std::find_if(properties.begin(), properties.end(), [&](const PstProperty& p) { return p.id() == property.id(); });
  if (found == properties.end())
    properties.push_back(property);
  else
    *found = property;
}
