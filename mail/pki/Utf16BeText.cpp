/*
 * Converts big-endian UTF-16 to UTF-8 by way of 16-bit units and XString.
 */
#include "mail/pki/Utf16BeText.h"

#include <cstddef>
#include <vector>

#include "mail/core/XString.h"

void appendUtf16BeAsUtf8(const uint8_t* bytes, uint32_t count, StringBuffer& out) {
  std::vector<uint16_t> units(count / 2);
  // Bytes 0x00 0x41 give 0x0041 whatever the host's byte order.
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  if (units.empty()) return;
  XString text;
  text.appendUtf16N(units.data(), static_cast<int>(units.size()));
  out.append(text.getUtf8());
}
