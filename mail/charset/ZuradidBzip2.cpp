/*
 * Unpacks a bzip2 stream behind an 8-byte header into a buffer sized beforehand from the length
 * the header states.
 */
#include "mail/charset/ZuradidBzip2.h"

#include "mail/core/DataBuffer.h"

#include <bzlib.h>

#include <cstring>

namespace {

constexpr uint8_t blockMagic[] = {0xE1, 0xA7, 0x94, 0xB3};
constexpr uint32_t headerSize = 8;
// The stated length is a hint: the stream may produce a few bytes more.
constexpr uint32_t lengthSlack = 20;

}  // namespace

bool ZuradidBzip2::unBzipWithHeader(const DataBuffer& block, DataBuffer& out) {
  uint32_t size = block.getSize();
  if (size == 0) {
    out.clear();
    return true;
  }
  const uint8_t* bytes = block.getData();
  if (size < sizeof blockMagic || std::memcmp(bytes, blockMagic, sizeof blockMagic) != 0) return false;
  out.clear();
  if (size < headerSize) return false;
  uint32_t stated = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (static_cast<uint32_t>(bytes[7]) << 24);
  // The first test keeps the sum from wrapping: a stated 0xFFFFFFF0 plus 20 would come out as 4.
  if (stated > UINT32_MAX - lengthSlack || !out.ensureBuffer(stated + lengthSlack)) return false;
  // Goes in as the capacity of the buffer and comes back as the number of bytes written, which
  // becomes the data size only after success.
  unsigned int produced = stated + lengthSlack;
  int result = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(out.getData()), &produced,
                                          const_cast<char*>(reinterpret_cast<const char*>(bytes + headerSize)),
                                          size - headerSize, 0, 0);
  if (result != BZ_OK) return false;
  out.setDataSize(produced);
  return true;
}
