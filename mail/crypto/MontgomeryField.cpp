/*
 * Does 256-bit modular arithmetic on eight 32-bit limbs, holding an element x as x * 2^256 mod p.
 * Values enter this form by a multiplication with rSquared_ and leave it by one with plain 1. Add,
 * subtract and multiply take operands below p and bring the result back below p by masked
 * selection instead of a branch. The constructor derives the constants the rest relies on: add
 * needs prime_, multiply also inverseLow_, and conversion also rSquared_.
 */
#include "mail/crypto/MontgomeryField.h"

namespace {

using Element = MontgomeryField::Element;
constexpr int limbCount = MontgomeryField::limbCount;

// a - b into out; returns the final borrow (0 or 1).
uint32_t subtractLimbs(const Element& a, const Element& b, Element& out) {
  uint32_t borrow = 0;
  for (int i = 0; i < limbCount; ++i) {
    // A negative result wraps around 2^64 and so has its top bit set: 0 - 1 gives limb 0xFFFFFFFF
    // and borrow 1.
    uint64_t difference = uint64_t(a.limb[i]) - b.limb[i] - borrow;
    out.limb[i] = uint32_t(difference);
    borrow = uint32_t(difference >> 63);
  }
  return borrow;
}

// a + b into out; returns the final carry (0 or 1).
uint32_t addLimbs(const Element& a, const Element& b, Element& out) {
  uint64_t carry = 0;
  for (int i = 0; i < limbCount; ++i) {
    carry += uint64_t(a.limb[i]) + b.limb[i];
    out.limb[i] = uint32_t(carry);
    carry >>= 32;
  }
  return uint32_t(carry);
}

Element rawWord(uint32_t value) {
  Element out = {};
  out.limb[0] = value;
  return out;
}

}  // namespace

MontgomeryField::MontgomeryField(const uint8_t* primeBigEndian) : prime_(limbsFromBytes(primeBigEndian)) {
  subtractLimbs(prime_, rawWord(2), primeMinusTwo_);
  // Newton's iteration doubles the correct low bits each step; an odd
  // number is its own inverse modulo 8.
  uint32_t inverse = prime_.limb[0];
  // Correct bits grow 3, 6, 12, 24, 48, which covers the 32-bit word; the unsigned wraparound is
  // the reduction mod 2^32.
  for (int step = 0; step < 5; ++step) inverse *= 2 - prime_.limb[0] * inverse;
  inverseLow_ = 0 - inverse;
  // R^2 mod p = 2^512 mod p, by doubling 1 that many times.
  rSquared_ = rawWord(1);
  // Doubling uses add, which needs prime_ alone, so this works before any conversion is possible.
  for (int bit = 0; bit < 512; ++bit) rSquared_ = add(rSquared_, rSquared_);
}

MontgomeryField::Element MontgomeryField::limbsFromBytes(const uint8_t* bigEndian) {
  Element out;
  for (int i = 0; i < limbCount; ++i) {
    // Limb 0 comes from bytes 28 to 31, limb 7 from bytes 0 to 3.
    const uint8_t* word = bigEndian + 4 * (limbCount - 1 - i);
    out.limb[i] = uint32_t(word[0]) << 24 | uint32_t(word[1]) << 16 | uint32_t(word[2]) << 8 | word[3];
  }
  return out;
}

bool MontgomeryField::fromBytes(const uint8_t* bigEndian, Element& out) const {
  Element raw = limbsFromBytes(bigEndian);
  Element difference;
  // No borrow means raw >= p; out is then left untouched.
  if (!subtractLimbs(raw, prime_, difference)) return false;
  out = toMontgomery(raw);
  return true;
}

MontgomeryField::Element MontgomeryField::fromBytesReduced(const uint8_t* bigEndian) const {
  // With p above 2^255, any 32-byte value is below 2p, so one subtraction is enough.
  return toMontgomery(subtractPrimeIfAbove(limbsFromBytes(bigEndian), 0));
}

void MontgomeryField::toBytes(const Element& value, uint8_t* bigEndian) const {
  // Multiplying by plain 1 leaves just the factor 2^-256, which cancels the Montgomery factor.
  Element raw = multiply(value, rawWord(1));
  for (int i = 0; i < limbCount; ++i) {
    uint8_t* word = bigEndian + 4 * (limbCount - 1 - i);
    word[0] = uint8_t(raw.limb[i] >> 24);
    word[1] = uint8_t(raw.limb[i] >> 16);
    word[2] = uint8_t(raw.limb[i] >> 8);
    word[3] = uint8_t(raw.limb[i]);
  }
}

MontgomeryField::Element MontgomeryField::fromWord(uint32_t value) const {
  return toMontgomery(subtractPrimeIfAbove(rawWord(value), 0));
}

MontgomeryField::Element MontgomeryField::subtractPrimeIfAbove(const Element& value, uint32_t carry) const {
  Element difference;
  uint32_t borrow = subtractLimbs(value, prime_, difference);
  // The difference is taken when there was no borrow, or when carry stands for bit 256, which
  // absorbs the borrow. The input, carry included, must be below 2p, as p is subtracted once at
  // most.
  return select(0 - (carry | (borrow ^ 1)), value, difference);
}

MontgomeryField::Element MontgomeryField::add(const Element& a, const Element& b) const {
  Element sum;
  uint32_t carry = addLimbs(a, b, sum);
  return subtractPrimeIfAbove(sum, carry);
}

MontgomeryField::Element MontgomeryField::subtract(const Element& a, const Element& b) const {
  Element difference, corrected;
  uint32_t borrow = subtractLimbs(a, b, difference);
  // After a borrow, difference is a - b + 2^256; adding p wraps to a - b + p, so the carry out is
  // dropped. The sum is computed in either case and select picks.
  addLimbs(difference, prime_, corrected);
  return select(0 - borrow, difference, corrected);
}

// Word-by-word Montgomery multiplication: a * b * 2^-256 mod p.
MontgomeryField::Element MontgomeryField::multiply(const Element& a, const Element& b) const {
  uint32_t t[limbCount + 2] = {};
  for (int i = 0; i < limbCount; ++i) {
    uint64_t carry = 0;
    for (int j = 0; j < limbCount; ++j) {
      // Cannot overflow: (2^32 - 1)^2 + 2 * (2^32 - 1) is exactly 2^64 - 1.
      uint64_t sum = uint64_t(a.limb[j]) * b.limb[i] + t[j] + carry;
      t[j] = uint32_t(sum);
      carry = sum >> 32;
    }
    uint64_t top = uint64_t(t[limbCount]) + carry;
    t[limbCount] = uint32_t(top);
    t[limbCount + 1] = uint32_t(top >> 32);

    // This factor makes t + factor * p divisible by 2^32. The low word becomes zero, and storing
    // at j - 1 drops it, so each round divides by 2^32 and eight rounds by 2^256.
    uint32_t factor = t[0] * inverseLow_;
    carry = (uint64_t(factor) * prime_.limb[0] + t[0]) >> 32;
    for (int j = 1; j < limbCount; ++j) {
      uint64_t sum = uint64_t(factor) * prime_.limb[j] + t[j] + carry;
      t[j - 1] = uint32_t(sum);
      carry = sum >> 32;
    }
    top = uint64_t(t[limbCount]) + carry;
    t[limbCount - 1] = uint32_t(top);
    t[limbCount] = t[limbCount + 1] + uint32_t(top >> 32);
  }
  Element result;
  for (int i = 0; i < limbCount; ++i) result.limb[i] = t[i];
  // For operands below p the total is below 2p, with t[limbCount] as bit 256, which is what the
  // single subtraction requires.
  return subtractPrimeIfAbove(result, t[limbCount]);
}

// The exponent is public, so its bits may steer the loop.
MontgomeryField::Element MontgomeryField::invert(const Element& a) const {
  Element result = fromWord(1);
  // Square and multiply from the top bit down; result starts as 1 in Montgomery form, not as the
  // raw word 1.
  for (int bit = 32 * limbCount - 1; bit >= 0; --bit) {
    result = square(result);
    if ((primeMinusTwo_.limb[bit / 32] >> (bit % 32)) & 1) result = multiply(result, a);
  }
  return result;
}

uint32_t MontgomeryField::zeroMask(const Element& a) {
  uint32_t bits = 0;
  for (uint32_t limb : a.limb) bits |= limb;
  // For nonzero bits, either bits or its negation has the top bit set, giving 1 - 1 = 0; for zero,
  // 0 - 1 gives all ones. Zero is also zero in Montgomery form, so no conversion is needed.
  return ((bits | (0 - bits)) >> 31) - 1;
}

uint32_t MontgomeryField::equalMask(const Element& a, const Element& b) {
  Element difference;
  // Comparing limbs is enough because reduced elements have one representation each.
  for (int i = 0; i < limbCount; ++i) difference.limb[i] = a.limb[i] ^ b.limb[i];
  return zeroMask(difference);
}

MontgomeryField::Element MontgomeryField::select(uint32_t mask, const Element& a, const Element& b) {
  Element out;
  // The mask must be 0 or all ones; another value would mix bits of both operands.
  for (int i = 0; i < limbCount; ++i) out.limb[i] = a.limb[i] ^ (mask & (a.limb[i] ^ b.limb[i]));
  return out;
}

void MontgomeryField::swap(uint32_t mask, Element& a, Element& b) {
  for (int i = 0; i < limbCount; ++i) {
    uint32_t difference = mask & (a.limb[i] ^ b.limb[i]);
    a.limb[i] ^= difference;
    b.limb[i] ^= difference;
  }
}
