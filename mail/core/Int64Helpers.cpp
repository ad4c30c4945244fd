/*
 * Handles 64-bit integers by their 32-bit halves and writes them as text, working on unsigned
 * values because their shifts and wrap-around are well defined.
 */
#include "mail/core/Int64Helpers.h"

#include <algorithm>

#include "mail/core/StringBuffer.h"

int64_t join64(uint32_t low, int32_t high) { return int64_t((uint64_t(uint32_t(high)) << 32) | low); }

void split64(int64_t value, uint32_t& low, int32_t& high) {
  low = uint32_t(uint64_t(value));
  high = int32_t(uint32_t(uint64_t(value) >> 32));
}

bool hasHigh32(int64_t value) { return (uint64_t(value) >> 32) != 0; }

int32_t toInt32OrMinusOne(int64_t value) { return hasHigh32(value) ? -1 : int32_t(uint32_t(value)); }

char* int64ToString(int64_t value, char* buffer, int base) {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  if (base < 2 || base > 36) base = 10;
  char* out = buffer;
  uint64_t magnitude = uint64_t(value);
  // In the other bases a negative value shows its bit pattern: -1 in base 16 gives sixteen f
  // digits.
  if (base == 10 && value < 0) {
    *out++ = '-';
    magnitude = 0 - magnitude;  // unsigned negation keeps the most negative value whole
  }
  char* firstDigit = out;
  // Runs at least once, so zero gives "0".
  do {
    *out++ = digits[magnitude % unsigned(base)];
    magnitude /= unsigned(base);
  } while (magnitude != 0);
  // Digits arrive lowest first; a sign stays in front.
  std::reverse(firstDigit, out);
  *out = '\0';
  return buffer;
}

bool appendInt64(int64_t value, zuradid::StringBuffer& out) {
  char digits[65];
  return out.append(int64ToString(value, digits, 10));
}
