#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One arc of an object identifier: an unsigned number of any size up to a cap, built from the base-128
// groups of BER or the decimal digits of the dotted form, and written out in either.
class OidArc {
 public:
  // As much as 512 groups of seven bits hold, the longest content an identifier is built with. The cap
  // keeps the decimal conversion, quadratic in an arc's length, linear in the length of the input.
  static constexpr size_t maxBits = 512 * 7;

  // value * 128 + group, or value * 10 + digit; false, the value then undefined, past the cap.
  bool pushGroup(uint8_t group) { return multiplyAdd(128, group); }
  bool pushDigit(uint8_t digit) { return multiplyAdd(10, digit); }

  bool isBelow(uint32_t bound) const { return limbs_.empty() || (limbs_.size() == 1 && limbs_[0] < bound); }
  // The value of an arc below 2^32.
  uint32_t low() const { return limbs_.empty() ? 0 : limbs_[0]; }
  bool add(uint32_t amount) { return multiplyAdd(1, amount); }
  // The amount must not exceed the value.
  void subtract(uint32_t amount);

  void appendDecimal(std::string& text) const;
  // The base-128 groups, most significant first, bit 7 set on all but the last.
  void appendGroups(std::vector<uint8_t>& out) const;

 private:
  bool multiplyAdd(uint32_t factor, uint32_t addend);
  size_t bitLength() const;

  std::vector<uint32_t> limbs_;  // least significant first, no zero limb at the top
};
