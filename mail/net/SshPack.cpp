/*
 * Appends values in SSH wire form to a buffer; strings and big numbers all end up in
 * packBinaryString, which writes the length first.
 */
#include "mail/net/SshPack.h"

#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/net/SshBignum.h"

void packByte(uint8_t value, DataBuffer& out) { out.appendChar(value); }

void packBool(bool value, DataBuffer& out) { out.appendChar(value ? 1 : 0); }

void packUint32(uint32_t value, DataBuffer& out) {
  // Most significant byte first: 258 becomes 00 00 01 02.
  const uint8_t bytes[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
  out.appendBytes(bytes, 4);
}

void packString(const char* text, DataBuffer& out) {
  // The text ends at its first zero byte, so data that may contain zeros needs packBinaryString.
  packBinaryString(reinterpret_cast<const uint8_t*>(text), uint32_t(strlen(text)), out);
}

void packBinaryString(const uint8_t* bytes, uint32_t count, DataBuffer& out) {
  packUint32(count, out);
  out.appendBytes(bytes, count);
}

void packBinaryString(const DataBuffer& bytes, DataBuffer& out) {
  packBinaryString(bytes.getData(), bytes.getSize(), out);
}

// Zero has an empty body and is written as four zero length bytes.
void packMpInt(const SshBignum& number, DataBuffer& out) {
  DataBuffer body;
  number.appendMpIntBytes(body);
  packBinaryString(body, out);
}
