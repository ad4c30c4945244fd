#pragma once

#include "mail/crypto/MontgomeryField.h"

#include <cstddef>
#include <cstdint>

// The NIST P-256 curve (y^2 = x^3 - 3x + b over its 256-bit prime) in
// projective coordinates, with the complete addition law of Renes, Costello
// and Batina: one formula for every pair of points, the neutral point and
// doubling included, so the scalar ladder has no exceptional case to branch on.
class P256Curve {
 public:
  using Element = MontgomeryField::Element;
  struct Point {
    Element x;
    Element y;
    Element z;
  };
  static constexpr size_t coordinateLength = 32;

  static const P256Curve& instance();

  // x then y, 32 big-endian bytes each. False when a coordinate is not
  // below the prime or the point is not on the curve.
  bool decodePoint(const uint8_t* xy, Point& out) const;
  // False for the neutral point, which has no affine form.
  bool encodePoint(const Point& point, uint8_t* xy) const;
  const Point& generator() const { return generator_; }
  // The x-coordinate alone; false for the neutral point.
  bool encodeX(const Point& point, uint8_t* x) const;

  Point add(const Point& a, const Point& b) const;
  // scalar * point, 32 big-endian bytes of scalar; constant time in the scalar.
  Point multiply(const uint8_t* scalar, const Point& point) const;
  // 1 <= scalar < the group order, in constant time.
  static bool isValidScalar(const uint8_t* scalar);

 private:
  P256Curve();
  void swapPoints(uint32_t mask, Point& a, Point& b) const;
  bool toAffine(const Point& point, Element& x, Element& y) const;

  MontgomeryField field_;
  Element b_;
  Point generator_;
};
