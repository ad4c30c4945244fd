/*
 * Implements P-256 point arithmetic on top of MontgomeryField, with one shared curve object.
 * Points enter through decodePoint, which checks the curve equation, and stay projective as (X : Y
 * : Z) with x = X/Z and y = Y/Z. The scalar ladder needs just add, because that formula also
 * doubles and accepts the neutral point. The costly inversion is put off until a result is
 * encoded. Scalars stay plain big-endian bytes and are compared with the group order separately,
 * as multiply does not check them.
 */
#include "mail/crypto/P256Curve.h"

namespace {

const uint8_t prime[32] = {0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff,
                           0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
const uint8_t coefficientB[32] = {0x5a, 0xc6, 0x35, 0xd8, 0xaa, 0x3a, 0x93, 0xe7, 0xb3, 0xeb, 0xbd,
                                  0x55, 0x76, 0x98, 0x86, 0xbc, 0x65, 0x1d, 0x06, 0xb0, 0xcc, 0x53,
                                  0xb0, 0xf6, 0x3b, 0xce, 0x3c, 0x3e, 0x27, 0xd2, 0x60, 0x4b};
const uint8_t order[32] = {0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff,
                           0xff, 0xff, 0xff, 0xff, 0xff, 0xbc, 0xe6, 0xfa, 0xad, 0xa7, 0x17,
                           0x9e, 0x84, 0xf3, 0xb9, 0xca, 0xc2, 0xfc, 0x63, 0x25, 0x51};
const uint8_t generatorXY[64] = {0x6b, 0x17, 0xd1, 0xf2, 0xe1, 0x2c, 0x42, 0x47, 0xf8, 0xbc, 0xe6, 0xe5, 0x63,
                                 0xa4, 0x40, 0xf2, 0x77, 0x03, 0x7d, 0x81, 0x2d, 0xeb, 0x33, 0xa0, 0xf4, 0xa1,
                                 0x39, 0x45, 0xd8, 0x98, 0xc2, 0x96, 0x4f, 0xe3, 0x42, 0xe2, 0xfe, 0x1a, 0x7f,
                                 0x9b, 0x8e, 0xe7, 0xeb, 0x4a, 0x7c, 0x0f, 0x9e, 0x16, 0x2b, 0xce, 0x33, 0x57,
                                 0x6b, 0x31, 0x5e, 0xce, 0xcb, 0xb6, 0x40, 0x68, 0x37, 0xbf, 0x51, 0xf5};

}  // namespace

const P256Curve& P256Curve::instance() {
  // A function-local static is built once, on first use, even when threads race for it.
  static const P256Curve curve;
  return curve;
}

P256Curve::P256Curve() : field_(prime), b_(), generator_() {
  // The order matters: decodePoint tests the generator against b_, so b_ must be set first.
  field_.fromBytes(coefficientB, b_);
  decodePoint(generatorXY, generator_);
}

bool P256Curve::decodePoint(const uint8_t* xy, Point& out) const {
  Element x, y;
  if (!field_.fromBytes(xy, x) || !field_.fromBytes(xy + coordinateLength, y)) return false;
  // Computes x^3 - 3x as x * (x^2 - 3), which saves a multiplication.
  Element x3MinusThreeX = field_.multiply(x, field_.subtract(field_.square(x), field_.fromWord(3)));
  if (!MontgomeryField::equalMask(field_.square(y), field_.add(x3MinusThreeX, b_))) return false;
  // out is written only after the checks pass; z = 1 makes the affine pair projective.
  out = {x, y, field_.fromWord(1)};
  return true;
}

bool P256Curve::toAffine(const Point& point, Element& x, Element& y) const {
  // Z = 0 marks the neutral point. It must be caught here, since invert turns zero into zero and
  // the result would look like the point (0, 0).
  if (MontgomeryField::zeroMask(point.z)) return false;
  Element inverse = field_.invert(point.z);
  x = field_.multiply(point.x, inverse);
  y = field_.multiply(point.y, inverse);
  return true;
}

bool P256Curve::encodePoint(const Point& point, uint8_t* xy) const {
  Element x, y;
  if (!toAffine(point, x, y)) return false;
  field_.toBytes(x, xy);
  field_.toBytes(y, xy + coordinateLength);
  return true;
}

bool P256Curve::encodeX(const Point& point, uint8_t* x) const {
  Element affineX, affineY;
  if (!toAffine(point, affineX, affineY)) return false;
  field_.toBytes(affineX, x);
  return true;
}

// The complete addition for a = -3, step by step as published (12
// multiplications, 2 by b).
P256Curve::Point P256Curve::add(const Point& p, const Point& q) const {
  // The operands are read-only and the result is a new point, so p and q may be the same object,
  // as in the ladder's doubling.
  const MontgomeryField& f = field_;
  Element t0 = f.multiply(p.x, q.x);
  Element t1 = f.multiply(p.y, q.y);
  Element t2 = f.multiply(p.z, q.z);
  Element t3 = f.multiply(f.add(p.x, p.y), f.add(q.x, q.y));
  // Leaves X1*Y2 + X2*Y1 with one multiplication instead of two; t4 and y3 get the Y,Z and X,Z
  // cross terms in the same way.
  t3 = f.subtract(t3, f.add(t0, t1));
  Element t4 = f.multiply(f.add(p.y, p.z), f.add(q.y, q.z));
  t4 = f.subtract(t4, f.add(t1, t2));
  Element x3 = f.multiply(f.add(p.x, p.z), f.add(q.x, q.z));
  Element y3 = f.subtract(x3, f.add(t0, t2));
  Element z3 = f.multiply(b_, t2);
  x3 = f.subtract(y3, z3);
  // Tripling is done with two additions, here and below, to avoid a multiplication.
  x3 = f.add(x3, f.add(x3, x3));
  z3 = f.subtract(t1, x3);
  x3 = f.add(t1, x3);
  y3 = f.multiply(b_, y3);
  t2 = f.add(t2, f.add(t2, t2));
  y3 = f.subtract(f.subtract(y3, t2), t0);
  y3 = f.add(y3, f.add(y3, y3));
  t0 = f.subtract(f.add(t0, f.add(t0, t0)), t2);
  t1 = f.multiply(t4, y3);
  t2 = f.multiply(t0, y3);
  y3 = f.add(f.multiply(x3, z3), t2);
  x3 = f.subtract(f.multiply(t3, x3), t1);
  z3 = f.add(f.multiply(t4, z3), f.multiply(t3, t0));
  // For the neutral point (0 : 1 : 0) added to itself, t1 is 1 and the cross terms are 0, so this
  // gives (0 : 1 : 0) again.
  return {x3, y3, z3};
}

void P256Curve::swapPoints(uint32_t mask, Point& a, Point& b) const {
  MontgomeryField::swap(mask, a.x, b.x);
  MontgomeryField::swap(mask, a.y, b.y);
  MontgomeryField::swap(mask, a.z, b.z);
}

// Montgomery ladder: the same two additions for every bit, the bit only
// choosing, by masks, which register is which.
P256Curve::Point P256Curve::multiply(const uint8_t* scalar, const Point& point) const {
  // Throughout the ladder, high - low equals point. It starts with the neutral point (0 : 1 : 0)
  // in low, so leading zero bits leave both registers as they are.
  Point low = {field_.fromWord(0), field_.fromWord(1), field_.fromWord(0)};
  Point high = point;
  for (int bit = 255; bit >= 0; --bit) {
    // Byte 0 is the most significant, so bit 255 is the top bit of scalar[0]. For scalar 5 (binary
    // 101), low and high go P and 2P, then 2P and 3P, then 5P and 6P.
    uint32_t mask = 0 - uint32_t((scalar[31 - bit / 8] >> (bit % 8)) & 1);
    swapPoints(mask, low, high);
    // high must be computed first, because the next line overwrites the low it needs.
    high = add(low, high);
    low = add(low, low);
    swapPoints(mask, low, high);
  }
  return low;
}

bool P256Curve::isValidScalar(const uint8_t* scalar) {
  uint32_t borrow = 0;
  uint8_t bits = 0;
  for (int i = 31; i >= 0; --i) {
    // Subtracts the order from the last byte up. A final borrow means scalar < order; a scalar
    // equal to the order leaves 0 and is refused.
    borrow = (uint32_t(scalar[i]) - order[i] - borrow) >> 31;
    bits |= scalar[i];
  }
  // Zero also borrows, so the collected bits are needed to exclude it.
  return (borrow & uint32_t(bits != 0)) != 0;
}
