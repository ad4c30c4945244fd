/*
 * Appends numbers, raw bytes and system error messages as text, and reads a number back from the
 * start of the string. Digits are built in small local arrays and passed on through appendN. The
 * hexadecimal methods treat null bytes or a count below 1 as nothing to do and return true.
 */
#include "mail/core/StringBuffer.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/WindowsErrorText.h"

#include <cstdint>
#include <cstdio>

namespace zuradid {

namespace {

const char digitTable[] = "0123456789abcdefghijklmnopqrstuvwxyz";
const char upperHexDigits[] = "0123456789ABCDEF";
const char lowerHexDigits[] = "0123456789abcdef";

// Writes the decimal digits of magnitude, most significant first, and returns
// their count; out must hold at least 10 bytes.
int decimalDigits(uint32_t magnitude, char* out) {
  int count = 0;
  // The test comes last so that 0 still yields one digit. Digits appear lowest first, 120 as
  // "021", and the loop below reverses them.
  do {
    out[count++] = digitTable[magnitude % 10];
    magnitude /= 10;
  } while (magnitude != 0);
  for (int low = 0, high = count - 1; low < high; ++low, --high) {
    char swapped = out[low];
    out[low] = out[high];
    out[high] = swapped;
  }
  return count;
}

bool isScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

bool StringBuffer::appendInt(int32_t value) {
  char text[12];
  int length = 0;
  // The magnitude is taken unsigned so that the most negative value has one.
  uint32_t magnitude = static_cast<uint32_t>(value);
  if (value < 0) {
    text[length++] = '-';
    // Unsigned subtraction wraps as needed: -5 is held as 4294967291, and 0 minus that is 5.
    magnitude = 0u - magnitude;
  }
  length += decimalDigits(magnitude, text + length);
  return appendN(text, length);
}

bool StringBuffer::appendUint(uint32_t value) {
  char text[10];
  return appendN(text, decimalDigits(value, text));
}

int StringBuffer::intValue() const {
  // Reads white space, one optional sign and then digits up to the first other character: " -42kg"
  // gives -42, and a text without digits gives 0.
  const char* at = data_;
  while (isScanSpace(*at)) ++at;
  bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  // Accumulated wide and clamped, so that an overlong number cannot overflow.
  int64_t value = 0;
  for (; *at >= '0' && *at <= '9'; ++at) {
    // Once value exceeds 2147483648 further digits are skipped. It can reach 21474836489 at most,
    // which fits in 64 bits and is still clamped below.
    if (value <= int64_t(INT32_MAX) + 1) value = value * 10 + (*at - '0');
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int>(value);
}

bool StringBuffer::appendHexBytesSpaced(const uint8_t* bytes, int count) {
  checkAlive();
  if (bytes == nullptr || count <= 0) return true;
  int64_t needed = int64_t(count) * 3;
  // Room for all the pairs is reserved once, so a lack of memory shows before anything is written.
  // The last pair also gets its space: bytes 10 and 255 give "0a ff ".
  if (needed > INT32_MAX || !expectNumBytes(static_cast<int>(needed))) return false;
  for (int i = 0; i < count; ++i) {
    const char pair[3] = {lowerHexDigits[bytes[i] >> 4], lowerHexDigits[bytes[i] & 0x0F], ' '};
    appendN(pair, 3);
  }
  return true;
}

bool StringBuffer::appendHexData(const uint8_t* bytes, int count) {
  checkAlive();
  if (bytes == nullptr || count <= 0) return true;
  return appendHexUpper(bytes, static_cast<uint32_t>(count), *this);
}

bool StringBuffer::appendHexDump(const uint8_t* bytes, int count) {
  checkAlive();
  if (bytes == nullptr || count <= 0) return true;
  // Staged in a small chunk so that a long dump costs few appends.
  char chunk[128];
  int used = 0;
  for (int i = 0; i < count; ++i) {
    // One byte adds up to three characters, two digits and a separator, so the chunk is emptied
    // while fewer than three places are left.
    if (used > static_cast<int>(sizeof chunk) - 3) {
      if (!appendN(chunk, used)) return false;
      used = 0;
    }
    chunk[used++] = upperHexDigits[bytes[i] >> 4];
    chunk[used++] = upperHexDigits[bytes[i] & 0x0F];
    // Bytes are grouped in twos, sixteen to a line: 1, 2, 3 give "0102 03", and the sixteenth byte
    // is followed by a line break in place of the space.
    int positionInLine = i % 16;
    if (positionInLine == 15)
      chunk[used++] = '\n';
    else if (positionInLine % 2 == 1)
      chunk[used++] = ' ';
  }
  return appendN(chunk, used);
}

bool StringBuffer::padToEvenLength() {
  checkAlive();
  // A zero in front keeps the value of a hexadecimal number: "abc" becomes "0abc".
  return length_ % 2 == 0 || prepend("0");
}

bool StringBuffer::appendWindowsErrorText(uint32_t errorCode) {
  checkAlive();
  StringBuffer message;
  if (!windowsErrorMessage(errorCode, message)) return false;
  if (!appendSb2(message)) return false;
  // This trims the whole string, so white space at the start of the earlier text goes too.
  trim2();
  return true;
}

// The error code is fetched before appendWindowsErrorText runs, so nothing done there can change
// it.
bool StringBuffer::appendLastWindowsError() { return appendWindowsErrorText(lastWindowsError()); }

}  // namespace zuradid

const char* intToStaticString(int32_t value) {
  thread_local char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return text;
}
