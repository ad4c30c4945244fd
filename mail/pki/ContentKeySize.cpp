/*
 * Looks a content cipher up by its OID in one table of key size limits, then uses the entry to
 * check a recovered key or to size a new one.
 */
#include "mail/pki/ContentKeySize.h"

#include <cstring>

namespace contentKeySize {

namespace {

struct KeySize {
  const char* oid;
  uint32_t minimum;
  uint32_t maximum;
};

const KeySize keySizes[] = {
    {"2.16.840.1.101.3.4.1.2", 16, 16},  {"2.16.840.1.101.3.4.1.22", 24, 24},
    {"2.16.840.1.101.3.4.1.42", 32, 32}, {"1.3.14.3.2.7", 8, 8},
    {"1.2.840.113549.3.7", 24, 24},      {"1.2.840.113549.3.2", 1, 128},
    {"1.2.840.113549.3.4", 1, 256},
};

const KeySize* find(const char* oid) {
  for (const KeySize& entry : keySizes) {
    if (std::strcmp(entry.oid, oid) == 0) return &entry;
  }
  return nullptr;
}

}  // namespace

bool fits(const char* oid, uint32_t size) {
  const KeySize* entry = find(oid);
  return entry != nullptr && size >= entry->minimum && size <= entry->maximum;
}

uint32_t forNewKey(const char* oid, int32_t keyLengthBits) {
  const KeySize* entry = find(oid);
  if (entry == nullptr) return 0;
  // Equal limits mean a single key size, so the requested length is ignored.
  if (entry->minimum == entry->maximum) return entry->minimum;
  // Bits become whole bytes, rounded down; zero or less asks for 16. For 1.2.840.113549.3.2, 2048
  // bits give 256 bytes, cut to 128, and 4 bits give 0, raised to 1.
  uint32_t wanted = keyLengthBits > 0 ? static_cast<uint32_t>(keyLengthBits) / 8 : 16;
  return wanted < entry->minimum ? entry->minimum : wanted > entry->maximum ? entry->maximum : wanted;
}

}  // namespace contentKeySize
