/*
 * Checks that the 64-bit ordinals used for ranking cells agree with the direct comparison of two
 * values of the same type. Lists of edge values are built for each type, and each pair from a list
 * is compared both ways. A second test covers types that have no ordinal, among which only texts
 * can still be compared.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "ui/grid/GridValueOrder.h"

namespace {

VARIANT Value(VARTYPE type) {
  VARIANT value;
  ::VariantInit(&value);
  V_VT(&value) = type;
  return value;
}

// Values of one type; each type keeps its data at the start of the union.
template <typename T>
std::vector<VARIANT> Values(VARTYPE type, std::initializer_list<T> data) {
  // The copy below writes into the eight bytes of V_I8, and a larger type would run past them.
  static_assert(sizeof(T) <= sizeof(LONGLONG), "no larger than the union's widest number");
  std::vector<VARIANT> values;
  for (const T number : data) {
    values.push_back(Value(type));
    std::memcpy(&V_I8(&values.back()), &number, sizeof number);
  }
  return values;
}

// The result is matched as a number, so both comparisons must return the same value and not merely
// the same sign.
int OrderOf(uint64_t left, uint64_t right) { return GridValueOrder::CompareValues(left, right); }

// The sort ranks cells by their ordinals: for every pair of one type they
// must order as the cells' own comparison does.
TEST(GridValueOrderTest, OrdinalsOrderValuesOfOneTypeAsTheirComparison) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const float nanFloat = std::numeric_limits<float>::quiet_NaN();
  // Unsigned types include values beyond the signed range: 4000000000 read as a signed 32-bit
  // number would be -294967296 and sort before 1. The floating-point lists hold both zeros and
  // NaNs of both signs, whose bits differ even where the comparison may hold them equal.
  const std::vector<std::vector<VARIANT>> types = {
      Values<SHORT>(VT_I2, {-32768, -1, 0, 1, 32767}),
      Values<LONG>(VT_I4, {std::numeric_limits<LONG>::min(), -5, 0, 5, std::numeric_limits<LONG>::max()}),
      Values<INT>(VT_INT, {-7, 0, 7}),
      Values<LONGLONG>(VT_I8, {std::numeric_limits<LONGLONG>::min(), -1, 0, std::numeric_limits<LONGLONG>::max()}),
      Values<BYTE>(VT_UI1, {0, 127, 200}),
      Values<USHORT>(VT_UI2, {0, 40000}),
      Values<ULONG>(VT_UI4, {1, 4000000000u}),
      Values<UINT>(VT_UINT, {0, 3000000000u}),
      Values<ULONGLONG>(VT_UI8, {0, 1, uint64_t{1} << 63, ~0ull}),
      Values<VARIANT_BOOL>(VT_BOOL, {VARIANT_FALSE, VARIANT_TRUE, 1}),
      Values<float>(VT_R4, {-2.5f, -0.0f, 0.0f, 0.25f, nanFloat, std::numeric_limits<float>::infinity()}),
      Values<double>(VT_R8, {-infinity, -1e300, -1e-300, -0.0, 0.0, 1e-300, 1.0, infinity, nan, -nan}),
      Values<double>(VT_DATE, {-1.5, 0.0, 40000.5, nan}),
  };
  for (const std::vector<VARIANT>& values : types) {
    for (const VARIANT& left : values) {
      for (const VARIANT& right : values) {
        // No order is 2, so a result that was never written shows up in the check.
        int expected = 2;
        ASSERT_TRUE(GridValueOrder::CompareSameType(left, right, expected));
        uint64_t leftOrdinal = 0;
        uint64_t rightOrdinal = 0;
        ASSERT_TRUE(GridValueOrder::OrdinalOf(left, leftOrdinal)) << "type " << V_VT(&left);
        ASSERT_TRUE(GridValueOrder::OrdinalOf(right, rightOrdinal)) << "type " << V_VT(&left);
        EXPECT_EQ(OrderOf(leftOrdinal, rightOrdinal), expected)
            << "type " << V_VT(&left) << ", values " << (&left - values.data()) << " and " << (&right - values.data());
      }
    }
  }
}

// The types compared by value are the texts and the types with ordinals.
TEST(GridValueOrderTest, TextsAndTypesComparedByTextHaveNoOrdinal) {
  for (const VARTYPE type : {VT_BSTR, VT_EMPTY, VT_NULL, VT_CY, VT_I1, VT_DISPATCH}) {
    VARIANT value = Value(type);
    uint64_t ordinal = 0;
    EXPECT_FALSE(GridValueOrder::OrdinalOf(value, ordinal)) << "type " << type;
    int order = 2;
    // Only the return value counts here, whether the type can be compared at all; the order itself
    // is not looked at.
    EXPECT_EQ(GridValueOrder::CompareSameType(value, value, order), type == VT_BSTR) << "type " << type;
  }
}

}  // namespace
