#include "mail/core/Utf16Case.h"

#include <algorithm>

namespace {

uint16_t lookUp(const CaseMapping* table, size_t size, uint16_t unit) {
  const CaseMapping* end = table + size;
  const CaseMapping* found =
      std::lower_bound(table, end, unit, [](const CaseMapping& entry, uint16_t value) { return entry.from < value; });
  return found != end && found->from == unit ? found->to : unit;
}

}  // namespace

// ASCII and the Latin-1 letters are answered without the tables; U+00DF has
// no upper-case letter of its own and U+00FF's is U+0178, so both are left
// to the tables.
uint16_t utf16ToLower(uint16_t unit) {
  if (unit < 0x80) return unit >= 'A' && unit <= 'Z' ? static_cast<uint16_t>(unit + 0x20) : unit;
  if (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7) return static_cast<uint16_t>(unit + 0x20);
  return lookUp(lowerCaseMappings, lowerCaseMappingsSize, unit);
}

uint16_t utf16ToUpper(uint16_t unit) {
  if (unit < 0x80) return unit >= 'a' && unit <= 'z' ? static_cast<uint16_t>(unit - 0x20) : unit;
  if (unit >= 0xE0 && unit <= 0xFE && unit != 0xF7) return static_cast<uint16_t>(unit - 0x20);
  return lookUp(upperCaseMappings, upperCaseMappingsSize, unit);
}
