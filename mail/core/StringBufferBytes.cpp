#include "mail/core/StringBuffer.h"

#include "mail/core/DataBuffer.h"

#include <cstdint>
#include <cstdlib>

namespace zuradid {

namespace {

// Deliberately lenient: a byte that is no hex digit still yields a value by
// the same arithmetic, as producers of this text have always relied on.
uint8_t hexDigitValue(char c) {
  if (static_cast<signed char>(c) <= 0x39) return static_cast<uint8_t>(c - 0x30);
  if (c >= 'a' && c <= 'f') c = static_cast<char>(c - ('a' - 'A'));
  return static_cast<uint8_t>(c - 0x37);
}

}  // namespace

bool StringBuffer::appendDataBuffer(const DataBuffer& bytes) {
  if (bytes.getSize() > static_cast<uint32_t>(INT32_MAX)) return false;
  return appendBytes(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

bool StringBuffer::takeFromDataBuffer(DataBuffer& bytes) {
  clear();
  uint32_t size = bytes.getSize();
  if (size == 0 || (size == 1 && bytes.firstByte() == 0)) return true;
  // The text is the content up to its closing zero byte; a block we cannot
  // own or address in 32-bit signed sizes is copied instead of adopted.
  if (bytes.isBorrowed() || bytes.getCapacity() > static_cast<uint32_t>(INT32_MAX)) {
    if (!appendDataBuffer(bytes)) return false;
    if (bytes.lastByte() == 0) shorten(1);
    return true;
  }
  if (bytes.lastByte() != 0 && !bytes.appendChar(0)) return false;
  if (ownsBlock()) std::free(data_);
  data_ = reinterpret_cast<char*>(bytes.getData());
  length_ = static_cast<int32_t>(bytes.getSize() - 1);
  capacity_ = static_cast<int32_t>(bytes.getCapacity());
  growthStep_ = 1024;
  bytes.dropData();
  return true;
}

bool StringBuffer::decodeHexToDb(DataBuffer& out) const { return hexDecodeTo(data_, length_, out); }

bool StringBuffer::hexDecodeTo(const char* hex, int count, DataBuffer& out) {
  if (hex == nullptr || count <= 0) return true;
  uint8_t chunk[500];
  int used = 0;
  int at = 0;
  if (count % 2 == 1) chunk[used++] = hexDigitValue(hex[at++]);
  for (; at + 1 < count; at += 2) {
    if (used == static_cast<int>(sizeof chunk)) {
      if (!out.appendBytes(chunk, static_cast<uint32_t>(used))) return false;
      used = 0;
    }
    chunk[used++] = static_cast<uint8_t>(hexDigitValue(hex[at]) * 16 + hexDigitValue(hex[at + 1]));
  }
  return out.appendBytes(chunk, static_cast<uint32_t>(used));
}

}  // namespace zuradid
