#pragma once

#include <cstdint>

namespace zuradid {
class StringBuffer;
}

int64_t join64(uint32_t low, int32_t high);
void split64(int64_t value, uint32_t& low, int32_t& high);
// True for every negative value and every value of 2^32 or more.
bool hasHigh32(int64_t value);
// The low 32 bits as a signed value when the high half is zero, otherwise -1.
int32_t toInt32OrMinusOne(int64_t value);

// Writes the digits in base 2 to 36 (lower-case letters) and a NUL into buffer, which holds at least
// 65 bytes; returns buffer. Only base 10 writes a sign.
char* int64ToString(int64_t value, char* buffer, int base);
bool appendInt64(int64_t value, zuradid::StringBuffer& out);
