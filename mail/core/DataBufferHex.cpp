/*
 * Writes bytes as upper-case hex, two digits each and high half first, so 0x3A gives "3A"; an
 * empty buffer succeeds and appends nothing.
 */
#include "mail/core/DataBuffer.h"

bool DataBuffer::toHexString(StringBuffer& out) const {
  checkAlive();
  if (data_ == nullptr) return true;
  return appendHexUpper(data_, length_, out);
}

bool appendHexUpper(const uint8_t* bytes, uint32_t count, StringBuffer& out) {
  static const char digits[] = "0123456789ABCDEF";
  if (bytes == nullptr || count == 0) return true;
  // Staged so that a large buffer costs one append per chunk.
  char chunk[500];
  int used = 0;
  for (uint32_t i = 0; i < count; ++i) {
    // One test per byte is enough for two writes: 500 is even, so used reaches it exactly after
    // 250 bytes.
    if (used == static_cast<int>(sizeof chunk)) {
      if (!out.appendN(chunk, used)) return false;
      used = 0;
    }
    chunk[used++] = digits[bytes[i] >> 4];
    chunk[used++] = digits[bytes[i] & 0x0F];
  }
  return out.appendN(chunk, used);
}
