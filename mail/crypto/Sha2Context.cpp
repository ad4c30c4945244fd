/*
 * Implements SHA-256, SHA-384 and SHA-512, and also SHA-1, behind one context whose type selects
 * the state, block size and digest length. SHA-1 and SHA-256 work on 32-bit words in shortState_,
 * the two long types on 64-bit words in longState_. Data runs from update through block_ into the
 * compression function for the type, and final pads, writes the digest and resets the context. The
 * context does nothing until init has set a type. The free functions at the end hash a whole
 * message with a local context and append the digest to a buffer.
 */
#include "mail/crypto/Sha2Context.h"

#include "mail/core/DataBuffer.h"
#include "mail/crypto/ByteOrderIo.h"
#include "mail/crypto/Sha1.h"

#include <cstring>
#include <new>

namespace {

// FIPS 180 constants: the first 32 or 64 bits of the fractional parts of the
// cube roots (round constants) and square roots (initial values) of the primes.
constexpr uint32_t sha256RoundConstants[64] = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

// Used for both SHA-384 and SHA-512, one constant for each of the 80 rounds.
constexpr uint64_t sha512RoundConstants[80] = {
    0x428A2F98D728AE22ull, 0x7137449123EF65CDull, 0xB5C0FBCFEC4D3B2Full, 0xE9B5DBA58189DBBCull, 0x3956C25BF348B538ull,
    0x59F111F1B605D019ull, 0x923F82A4AF194F9Bull, 0xAB1C5ED5DA6D8118ull, 0xD807AA98A3030242ull, 0x12835B0145706FBEull,
    0x243185BE4EE4B28Cull, 0x550C7DC3D5FFB4E2ull, 0x72BE5D74F27B896Full, 0x80DEB1FE3B1696B1ull, 0x9BDC06A725C71235ull,
    0xC19BF174CF692694ull, 0xE49B69C19EF14AD2ull, 0xEFBE4786384F25E3ull, 0x0FC19DC68B8CD5B5ull, 0x240CA1CC77AC9C65ull,
    0x2DE92C6F592B0275ull, 0x4A7484AA6EA6E483ull, 0x5CB0A9DCBD41FBD4ull, 0x76F988DA831153B5ull, 0x983E5152EE66DFABull,
    0xA831C66D2DB43210ull, 0xB00327C898FB213Full, 0xBF597FC7BEEF0EE4ull, 0xC6E00BF33DA88FC2ull, 0xD5A79147930AA725ull,
    0x06CA6351E003826Full, 0x142929670A0E6E70ull, 0x27B70A8546D22FFCull, 0x2E1B21385C26C926ull, 0x4D2C6DFC5AC42AEDull,
    0x53380D139D95B3DFull, 0x650A73548BAF63DEull, 0x766A0ABB3C77B2A8ull, 0x81C2C92E47EDAEE6ull, 0x92722C851482353Bull,
    0xA2BFE8A14CF10364ull, 0xA81A664BBC423001ull, 0xC24B8B70D0F89791ull, 0xC76C51A30654BE30ull, 0xD192E819D6EF5218ull,
    0xD69906245565A910ull, 0xF40E35855771202Aull, 0x106AA07032BBD1B8ull, 0x19A4C116B8D2D0C8ull, 0x1E376C085141AB53ull,
    0x2748774CDF8EEB99ull, 0x34B0BCB5E19B48A8ull, 0x391C0CB3C5C95A63ull, 0x4ED8AA4AE3418ACBull, 0x5B9CCA4F7763E373ull,
    0x682E6FF3D6B2B8A3ull, 0x748F82EE5DEFB2FCull, 0x78A5636F43172F60ull, 0x84C87814A1F0AB72ull, 0x8CC702081A6439ECull,
    0x90BEFFFA23631E28ull, 0xA4506CEBDE82BDE9ull, 0xBEF9A3F7B2C67915ull, 0xC67178F2E372532Bull, 0xCA273ECEEA26619Cull,
    0xD186B8C721C0C207ull, 0xEADA7DD6CDE0EB1Eull, 0xF57D4F7FEE6ED178ull, 0x06F067AA72176FBAull, 0x0A637DC5A2C898A6ull,
    0x113F9804BEF90DAEull, 0x1B710B35131C471Bull, 0x28DB77F523047D84ull, 0x32CAAB7B40C72493ull, 0x3C9EBE0A15C9BEBCull,
    0x431D67C49C100D4Cull, 0x4CC5D4BECB3E42B6ull, 0x597F299CFC657E2Aull, 0x5FCB6FAB3AD6FAECull, 0x6C44198C4A475817ull,
};

// SHA-1 borrows the block function from Sha1.h, but its starting state, buffering and padding are
// handled here.
constexpr uint32_t sha1InitialState[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

constexpr uint32_t sha256InitialState[8] = {
    0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A, 0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19,
};

// SHA-384 runs the same compression as SHA-512. It differs in these starting words and in giving
// out only the first 48 bytes of the state.
constexpr uint64_t sha384InitialState[8] = {
    0xCBBB9D5DC1059ED8ull, 0x629A292A367CD507ull, 0x9159015A3070DD17ull, 0x152FECD8F70E5939ull,
    0x67332667FFC00B31ull, 0x8EB44A8768581511ull, 0xDB0C2E0D64F98FA7ull, 0x47B5481DBEFA4FA4ull,
};

constexpr uint64_t sha512InitialState[8] = {
    0x6A09E667F3BCC908ull, 0xBB67AE8584CAA73Bull, 0x3C6EF372FE94F82Bull, 0xA54FF53A5F1D36F1ull,
    0x510E527FADE682D1ull, 0x9B05688C2B3E6C1Full, 0x1F83D9ABFB41BD6Bull, 0x5BE0CD19137E2179ull,
};

void sha256Compress(uint32_t state[8], const uint8_t block[64]) {
  uint32_t w[64];
  for (int t = 0; t < 16; ++t) w[t] = loadBigEndian32(block + 4 * t);
  // Each further word depends on the words 2, 7, 15 and 16 places back, so the schedule has to be
  // filled in rising order.
  for (int t = 16; t < 64; ++t) {
    uint32_t s0 = rotateRight32(w[t - 15], 7) ^ rotateRight32(w[t - 15], 18) ^ (w[t - 15] >> 3);
    uint32_t s1 = rotateRight32(w[t - 2], 17) ^ rotateRight32(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int t = 0; t < 64; ++t) {
    uint32_t sum1 = rotateRight32(e, 6) ^ rotateRight32(e, 11) ^ rotateRight32(e, 25);
    // Each bit of e picks the bit of f where it is 1 and the bit of g where it is 0.
    uint32_t choice = (e & f) | (g & ~e);
    uint32_t temp1 = h + sum1 + choice + sha256RoundConstants[t] + w[t];
    uint32_t sum0 = rotateRight32(a, 2) ^ rotateRight32(a, 13) ^ rotateRight32(a, 22);
    // Each bit takes the value held by at least two of a, b and c.
    uint32_t majority = (c & (a | b)) | (a & b);
    uint32_t temp2 = sum0 + majority;
    // The shift runs from h back to a, so each variable is read before it is overwritten. Both
    // temporaries are computed beforehand because they need the old values.
    h = g;
    g = f;
    f = e;
    e = d + temp1;
    d = c;
    c = b;
    b = a;
    a = temp1 + temp2;
  }
  // The working variables are added to the state the block started from, with sums wrapping modulo
  // 2^32.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

void sha512Compress(uint64_t state[8], const uint8_t block[128]) {
  uint64_t w[80];
  // Words are read big-endian, so the result does not depend on the byte order of the machine.
  for (int t = 0; t < 16; ++t) w[t] = loadBigEndian64(block + 8 * t);
  for (int t = 16; t < 80; ++t) {
    // The structure is that of SHA-256, but the rotation and shift amounts belong to the 64-bit
    // variant and cannot be shared.
    uint64_t s0 = rotateRight64(w[t - 15], 1) ^ rotateRight64(w[t - 15], 8) ^ (w[t - 15] >> 7);
    uint64_t s1 = rotateRight64(w[t - 2], 19) ^ rotateRight64(w[t - 2], 61) ^ (w[t - 2] >> 6);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  uint64_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint64_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int t = 0; t < 80; ++t) {
    uint64_t sum1 = rotateRight64(e, 14) ^ rotateRight64(e, 18) ^ rotateRight64(e, 41);
    // Selects f where e is 1 and g where it is 0: with e = 1 the two g terms cancel and leave f,
    // with e = 0 only g remains.
    uint64_t choice = ((f ^ g) & e) ^ g;
    uint64_t temp1 = h + sum1 + choice + sha512RoundConstants[t] + w[t];
    uint64_t sum0 = rotateRight64(a, 28) ^ rotateRight64(a, 34) ^ rotateRight64(a, 39);
    uint64_t majority = (a & b) | ((a | b) & c);
    uint64_t temp2 = sum0 + majority;
    h = g;
    g = f;
    f = e;
    e = d + temp1;
    d = c;
    c = b;
    b = a;
    a = temp1 + temp2;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
  state[5] += f;
  state[6] += g;
  state[7] += h;
}

std::unique_ptr<Sha2Context> newContext(int type) {
  // The non-throwing new gives null when memory runs out, and that null is handed on, so callers
  // must test the pointer.
  std::unique_ptr<Sha2Context> context(new (std::nothrow) Sha2Context());
  if (context) context->init(type);
  return context;
}

bool oneShot(int type, const void* bytes, size_t length, DataBuffer& out) {
  Sha2Context context;
  context.init(type);
  context.update(bytes, length);
  // Sized for the longest digest, SHA-512; only digestLength() bytes of it are appended.
  uint8_t digest[64];
  context.final(digest);
  return out.appendBytes(digest, static_cast<uint32_t>(context.digestLength()));
}

}  // namespace

std::unique_ptr<Sha2Context> Sha2Context::newSha256() { return newContext(typeSha256); }
std::unique_ptr<Sha2Context> Sha2Context::newSha384() { return newContext(typeSha384); }
std::unique_ptr<Sha2Context> Sha2Context::newSha512() { return newContext(typeSha512); }

// Type -1 has digest length 0, which makes update and final return at once until init is called.
Sha2Context::Sha2Context() : type_(-1), shortState_{}, longState_{}, bitCountLow_(0), bitCountHigh_(0), block_{} {}

void Sha2Context::init(int type) {
  // The type must be set first, since wipe chooses the starting state by it.
  type_ = type;
  wipe();
}

// Puts the context back to the start of a message of the same type. The contents of block_ can
// stay, because the fill position is derived from the bit count and the next message writes from
// offset 0. An unknown type changes nothing.
void Sha2Context::wipe() {
  switch (type_) {
    case typeSha1:
      std::memcpy(shortState_, sha1InitialState, sizeof sha1InitialState);
      break;
    case typeSha256:
      std::memcpy(shortState_, sha256InitialState, sizeof sha256InitialState);
      break;
    case typeSha384:
      std::memcpy(longState_, sha384InitialState, sizeof sha384InitialState);
      break;
    case typeSha512:
      std::memcpy(longState_, sha512InitialState, sizeof sha512InitialState);
      break;
    default:
      return;
  }
  bitCountLow_ = 0;
  bitCountHigh_ = 0;
}

// Gives the digest size in bytes. Zero marks a context without a valid type, and update and final
// rely on that as their test.
size_t Sha2Context::digestLength() const {
  switch (type_) {
    case typeSha1:
      return 20;
    case typeSha256:
      return 32;
    case typeSha384:
      return 48;
    case typeSha512:
      return 64;
    default:
      return 0;
  }
}

void Sha2Context::compress() {
  switch (type_) {
    case typeSha1:
      sha1CompressBlock(shortState_, block_);
      break;
    case typeSha256:
      sha256Compress(shortState_, block_);
      break;
    // Covers SHA-384 and SHA-512. An unset type does not get here, because update and final return
    // before compressing.
    default:
      sha512Compress(longState_, block_);
      break;
  }
}

void Sha2Context::update(const void* bytes, size_t length) {
  // An empty piece is simply ignored, so hashing an empty message still works: final then pads a
  // block with no data.
  if (bytes == nullptr || length == 0 || digestLength() == 0) return;
  const uint8_t* input = static_cast<const uint8_t*>(bytes);
  size_t size = blockSize();
  // No separate fill counter is kept. A count of 1000 bits is 125 bytes, which with 64-byte blocks
  // means 61 bytes are waiting. It must be read before the count is raised below.
  size_t fill = static_cast<size_t>((bitCountLow_ >> 3) % size);

  uint64_t addedBits = uint64_t(length) << 3;
  bitCountLow_ += addedBits;
  // An unsigned sum smaller than one of its addends has wrapped, so a carry goes to the high word.
  if (bitCountLow_ < addedBits) ++bitCountHigh_;
  // Restores the top three bits of the length, which the shift by 3 pushed out.
  bitCountHigh_ += uint64_t(length) >> 61;

  if (fill != 0) {
    size_t room = size - fill;
    // With 61 of 64 bytes waiting, room is 3: two new bytes are only stored, while three complete
    // the block and compress it.
    if (length < room) {
      std::memcpy(block_ + fill, input, length);
      return;
    }
    std::memcpy(block_ + fill, input, room);
    compress();
    input += room;
    length -= room;
  }
  while (length >= size) {
    std::memcpy(block_, input, size);
    compress();
    input += size;
    length -= size;
  }
  // Fewer than a block's worth remains, possibly nothing, and it waits at the start of block_ for
  // the next update or final.
  std::memcpy(block_, input, length);
}

void Sha2Context::final(uint8_t* digest) {
  size_t length = digestLength();
  if (length == 0 || digest == nullptr) return;
  size_t size = blockSize();
  // The message length sits at the very end of the last block, in 16 bytes for the long types and
  // 8 for the short ones, so it starts at offset 112 or 56.
  size_t countOffset = size - (isLongType() ? 16 : 8);
  size_t fill = static_cast<size_t>((bitCountLow_ >> 3) % size);

  // There is room for the marker, because update compresses a block as soon as it is full and fill
  // is therefore below size.
  block_[fill] = 0x80;
  // With 64-byte blocks, a fill of 55 puts the marker at 55 and the length right after it. At 56
  // the marker takes the place of the length, so this block is zeroed to its end and compressed,
  // and the length goes into a further block.
  if (fill < countOffset) {
    std::memset(block_ + fill + 1, 0, countOffset - fill - 1);
  } else {
    std::memset(block_ + fill + 1, 0, size - fill - 1);
    compress();
    std::memset(block_, 0, countOffset);
  }
  if (isLongType()) {
    // High word first, as the length is one 128-bit big-endian number.
    storeBigEndian64(block_ + 112, bitCountHigh_);
    storeBigEndian64(block_ + 120, bitCountLow_);
  } else {
    // The short types have a 64-bit length field, so the high word is left out.
    storeBigEndian64(block_ + 56, bitCountLow_);
  }
  compress();

  if (isLongType()) {
    // Writes 6 words for SHA-384 and 8 for SHA-512, so the last two state words of SHA-384 are
    // dropped.
    for (size_t i = 0; i < length / 8; ++i) storeBigEndian64(digest + 8 * i, longState_[i]);
  } else {
    // Writes 5 words for SHA-1 and 8 for SHA-256.
    for (size_t i = 0; i < length / 4; ++i) storeBigEndian32(digest + 4 * i, shortState_[i]);
  }
  // The context can take a new message of the same type without another init.
  wipe();
}

// Adds 32 bytes after whatever out already holds; the SHA-384 and SHA-512 versions add 48 and 64.
bool sha256DigestBytes(const void* bytes, size_t length, DataBuffer& out) {
  return oneShot(Sha2Context::typeSha256, bytes, length, out);
}

bool sha384DigestBytes(const void* bytes, size_t length, DataBuffer& out) {
  return oneShot(Sha2Context::typeSha384, bytes, length, out);
}

bool sha512DigestBytes(const void* bytes, size_t length, DataBuffer& out) {
  return oneShot(Sha2Context::typeSha512, bytes, length, out);
}

bool sha256Digest(const DataBuffer& in, DataBuffer& out) { return sha256DigestBytes(in.getData(), in.getSize(), out); }

bool sha384Digest(const DataBuffer& in, DataBuffer& out) { return sha384DigestBytes(in.getData(), in.getSize(), out); }

bool sha512Digest(const DataBuffer& in, DataBuffer& out) { return sha512DigestBytes(in.getData(), in.getSize(), out); }
