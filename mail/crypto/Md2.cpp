/*
 * Computes MD2 by gathering input into 16-byte blocks, each of which is mixed into the state and
 * then into a running checksum. final pads the last block and feeds the checksum through as one
 * more block; the first 16 state bytes are the digest. init must run before each new message,
 * because final leaves state and checksum as they are, and the one-shot forms call it themselves.
 */
#include "mail/crypto/Md2.h"

#include "mail/core/DataBuffer.h"

#include <cstring>

namespace {

// RFC 1319's permutation of 0..255 built from the digits of pi.
constexpr uint8_t piSubstitution[256] = {
    41,  46,  67,  201, 162, 216, 124, 1,   61,  54,  84,  161, 236, 240, 6,   19,  98,  167, 5,   243, 192, 199,
    115, 140, 152, 147, 43,  217, 188, 76,  130, 202, 30,  155, 87,  60,  253, 212, 224, 22,  103, 66,  111, 24,
    138, 23,  229, 18,  190, 78,  196, 214, 218, 158, 222, 73,  160, 251, 245, 142, 187, 47,  238, 122, 169, 104,
    121, 145, 21,  178, 7,   63,  148, 194, 16,  137, 11,  34,  95,  33,  128, 127, 93,  154, 90,  144, 50,  39,
    53,  62,  204, 231, 191, 247, 151, 3,   255, 25,  48,  179, 72,  165, 181, 209, 215, 94,  146, 42,  172, 86,
    170, 198, 79,  184, 56,  210, 150, 164, 125, 182, 118, 252, 107, 226, 156, 116, 4,   241, 69,  157, 112, 89,
    100, 113, 135, 32,  134, 91,  207, 101, 230, 45,  168, 2,   27,  96,  37,  173, 174, 176, 185, 246, 28,  70,
    97,  105, 52,  64,  126, 15,  85,  71,  163, 35,  221, 81,  175, 58,  195, 92,  249, 206, 186, 197, 234, 38,
    44,  83,  13,  110, 133, 40,  132, 9,   211, 223, 205, 244, 65,  129, 77,  82,  106, 220, 55,  200, 108, 193,
    171, 250, 36,  225, 123, 8,   12,  189, 177, 74,  120, 136, 149, 139, 227, 99,  232, 109, 233, 203, 213, 254,
    59,  0,   29,  57,  242, 239, 183, 14,  102, 88,  208, 228, 166, 119, 114, 248, 235, 117, 75,  10,  49,  68,
    80,  180, 143, 237, 31,  26,  219, 153, 141, 51,  159, 17,  131, 20,
};

}  // namespace

Md2::Md2() : checksum_{}, state_{}, block_{}, blockLength_(0) {}

Md2::~Md2() = default;

void Md2::init() {
  std::memset(checksum_, 0, sizeof checksum_);
  std::memset(state_, 0, sizeof state_);
  std::memset(block_, 0, sizeof block_);
  blockLength_ = 0;
}

// Bytes 0 to 15 of the state carry the hash from block to block; the other 32 are rebuilt here
// from the block and its xor with them. t runs on through all 18 passes, so each byte depends on
// the one before it.
void Md2::transform(const uint8_t block[16]) {
  for (int i = 0; i < 16; ++i) {
    state_[16 + i] = block[i];
    state_[32 + i] = state_[i] ^ block[i];
  }
  uint8_t t = 0;
  for (int pass = 0; pass < 18; ++pass) {
    for (int k = 0; k < 48; ++k) {
      state_[k] ^= piSubstitution[t];
      t = state_[k];
    }
    t = static_cast<uint8_t>(t + pass);
  }
}

void Md2::updateChecksum(const uint8_t block[16]) {
  // Continues from the last checksum byte of the previous block, which makes the order of blocks
  // count.
  uint8_t last = checksum_[15];
  for (int i = 0; i < 16; ++i) {
    // The table value is xored into the old byte; storing it instead would give a different
    // digest.
    checksum_[i] ^= piSubstitution[block[i] ^ last];
    last = checksum_[i];
  }
}

void Md2::update(const void* bytes, size_t length) {
  if (bytes == nullptr) return;
  const uint8_t* input = static_cast<const uint8_t*>(bytes);
  while (length > 0) {
    // blockLength_ is below 16 here, so take is at least 1 and the loop ends. With an empty block,
    // 20 bytes process one block and leave 4 waiting.
    size_t take = 16 - blockLength_;
    if (take > length) take = length;
    std::memcpy(block_ + blockLength_, input, take);
    input += take;
    length -= take;
    blockLength_ += static_cast<uint32_t>(take);
    if (blockLength_ == 16) {
      transform(block_);
      updateChecksum(block_);
      blockLength_ = 0;
    }
  }
}

bool Md2::final(DataBuffer& out) {
  // Padding is always added, each byte holding the pad length: 13 waiting bytes get three bytes of
  // 3, and none waiting gets a full block of 16s.
  uint8_t padValue = static_cast<uint8_t>(16 - blockLength_);
  std::memset(block_ + blockLength_, padValue, padValue);
  transform(block_);
  updateChecksum(block_);
  // The checksum must already cover the padding block, so it is copied only after updateChecksum.
  std::memcpy(block_, checksum_, 16);
  transform(block_);
  blockLength_ = 0;
  return out.appendBytes(state_, digestLength);
}

bool Md2::digestData(const DataBuffer& in, DataBuffer& out) { return digestBytes(in.getData(), in.getSize(), out); }

bool Md2::digestBytes(const void* bytes, size_t length, DataBuffer& out) {
  init();
  update(bytes, length);
  return final(out);
}
