#pragma once

#include <cstdint>

// Arithmetic modulo an odd prime below 2^256 in Montgomery form, for the
// elliptic-curve code. Every operation runs in the same time whatever the
// values: no branch and no memory index depends on an element.
class MontgomeryField {
 public:
  static constexpr int limbCount = 8;
  // Least significant 32-bit limb first.
  struct Element {
    uint32_t limb[limbCount];
  };

  // The prime as 32 big-endian bytes; it must be odd and above 2^255.
  explicit MontgomeryField(const uint8_t* primeBigEndian);

  // Big-endian bytes to an element; false when the value is not below the
  // prime. The check depends on public data only.
  bool fromBytes(const uint8_t* bigEndian, Element& out) const;
  // A value below twice the prime, reduced once.
  Element fromBytesReduced(const uint8_t* bigEndian) const;
  void toBytes(const Element& value, uint8_t* bigEndian) const;
  Element fromWord(uint32_t value) const;

  Element add(const Element& a, const Element& b) const;
  Element subtract(const Element& a, const Element& b) const;
  Element multiply(const Element& a, const Element& b) const;
  Element square(const Element& a) const { return multiply(a, a); }
  // a^(p-2): the inverse, and zero for zero.
  Element invert(const Element& a) const;

  // All ones when a is zero, else 0.
  static uint32_t zeroMask(const Element& a);
  // All ones when equal, else 0.
  static uint32_t equalMask(const Element& a, const Element& b);
  // b where mask is all ones, a where it is 0.
  static Element select(uint32_t mask, const Element& a, const Element& b);
  // Exchanges a and b where mask is all ones.
  static void swap(uint32_t mask, Element& a, Element& b);

 private:
  static Element limbsFromBytes(const uint8_t* bigEndian);
  // Montgomery form of a value below the prime.
  Element toMontgomery(const Element& raw) const { return multiply(raw, rSquared_); }
  // value - p when that does not go below zero (with carry as bit 256).
  Element subtractPrimeIfAbove(const Element& value, uint32_t carry) const;

  Element prime_;
  Element primeMinusTwo_;
  Element rSquared_;
  // -p^-1 mod 2^32.
  uint32_t inverseLow_;
};
