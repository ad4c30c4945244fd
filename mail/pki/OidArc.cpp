/*
 * Arithmetic on an arc held as 32-bit limbs. Parsing grows the value through multiplyAdd, and the
 * two append methods write it out without changing it. Zero is the empty limb list, which the
 * trimming in subtract preserves.
 */
#include "mail/pki/OidArc.h"

namespace {

constexpr uint32_t decimalChunk = 1000000000;
constexpr int decimalChunkDigits = 9;

}  // namespace

bool OidArc::multiplyAdd(uint32_t factor, uint32_t addend) {
  uint64_t carry = addend;
  for (uint32_t& limb : limbs_) {
    // The 64-bit product plus carry cannot overflow, and the carry left over fits one new limb.
    uint64_t value = uint64_t(limb) * factor + carry;
    limb = uint32_t(value);
    carry = value >> 32;
  }
  if (carry != 0) limbs_.push_back(uint32_t(carry));
  return bitLength() <= maxBits;
}

void OidArc::subtract(uint32_t amount) {
  uint64_t borrow = amount;
  for (size_t i = 0; i < limbs_.size() && borrow != 0; ++i) {
    uint64_t limb = limbs_[i];
    limbs_[i] = uint32_t(limb - borrow);
    // Taking 1 from limbs {0, 1} borrows, giving {0xFFFFFFFF, 0}, and the zero top limb is then
    // dropped.
    borrow = limb < borrow ? 1 : 0;
  }
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

size_t OidArc::bitLength() const {
  if (limbs_.empty()) return 0;
  size_t bits = (limbs_.size() - 1) * 32;
  for (uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
  return bits;
}

// Nine decimal digits at a time, from the least significant.
void OidArc::appendDecimal(std::string& text) const {
  std::vector<uint32_t> rest = limbs_;
  std::vector<uint32_t> chunks;
  while (!rest.empty()) {
    uint64_t remainder = 0;
    for (size_t i = rest.size(); i-- > 0;) {
      uint64_t value = (remainder << 32) | rest[i];
      rest[i] = uint32_t(value / decimalChunk);
      remainder = value % decimalChunk;
    }
    chunks.push_back(uint32_t(remainder));
    while (!rest.empty() && rest.back() == 0) rest.pop_back();
  }
  // Zero has no limbs and so yields no chunk, yet must print as "0".
  if (chunks.empty()) chunks.push_back(0);
  text += std::to_string(chunks.back());
  for (size_t i = chunks.size() - 1; i-- > 0;) {
    std::string digits = std::to_string(chunks[i]);
    // Inner chunks need their leading zeros: 1000000005 splits into 1 and 5 and prints as 1
    // followed by 000000005.
    text.append(decimalChunkDigits - digits.size(), '0');
    text += digits;
  }
}

void OidArc::appendGroups(std::vector<uint8_t>& out) const {
  // Rounds up to whole groups: 300 has 9 bits, so 2 groups, written as 0x82 0x2C.
  size_t groups = bitLength() == 0 ? 1 : (bitLength() + 6) / 7;
  for (size_t i = groups; i-- > 0;) {
    uint32_t group = 0;
    for (size_t bit = 0; bit < 7; ++bit) {
      size_t at = i * 7 + bit;
      if (at / 32 < limbs_.size() && ((limbs_[at / 32] >> (at % 32)) & 1) != 0) group |= 1u << bit;
    }
    out.push_back(uint8_t(group | (i != 0 ? 0x80 : 0)));
  }
}
