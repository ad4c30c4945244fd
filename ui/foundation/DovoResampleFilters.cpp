/*
 * Defines the weighting curves for rescaling, each a function of the signed distance from the
 * centre that is 0 beyond its radius, and pairs them with those radii in a table.
 */
#include "ui/foundation/DovoResampleFilters.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Open at one end and closed at the other, so a point midway between two neighbours one unit apart
// counts for just one of them.
double Box(double x) { return (x > -0.5 && x <= 0.5) ? 1.0 : 0.0; }

double Triangle(double x) {
  x = std::fabs(x);
  return x < 1.0 ? 1.0 - x : 0.0;
}

double Hermite(double x) {
  x = std::fabs(x);
  return x < 1.0 ? (2.0 * x - 3.0) * x * x + 1.0 : 0.0;
}

double Bell(double x) {
  // The pieces meet at distance 0.5, where both give 0.5.
  x = std::fabs(x);
  if (x < 0.5) return 0.75 - x * x;
  if (x < 1.5) return 0.5 * (x - 1.5) * (x - 1.5);
  return 0.0;
}

double BSpline(double x) {
  x = std::fabs(x);
  if (x < 1.0) return 0.5 * x * x * x - x * x + 2.0 / 3.0;
  if (x < 2.0) return (2.0 - x) * (2.0 - x) * (2.0 - x) / 6.0;
  return 0.0;
}

double Sinc(double x) {
  // The limit at 0 is 1; the division below would be 0 / 0.
  if (x == 0.0) return 1.0;
  x *= kPi;
  return std::sin(x) / x;
}

double Lanczos3(double x) { return std::fabs(x) < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0; }

double Mitchell(double x) {
  constexpr double b = 1.0 / 3.0;
  constexpr double c = 1.0 / 3.0;
  x = std::fabs(x);
  const double x2 = x * x;
  // The centre weighs 8/9, and both pieces give 1/18 at distance 1; further out the weight turns
  // negative.
  if (x < 1.0) return ((12 - 9 * b - 6 * c) * x2 * x + (-18 + 12 * b + 6 * c) * x2 + (6 - 2 * b)) / 6.0;
  if (x < 2.0) return ((-b - 6 * c) * x2 * x + (6 * b + 30 * c) * x2 + (-12 * b - 48 * c) * x + (8 * b + 24 * c)) / 6.0;
  return 0.0;
}

// The order is the index: kDovoLanczos3Filter and kDovoMitchellFilter rely on places 5 and 6.
const DovoResampleFilter kFilters[kDovoResampleFilterCount] = {
    {Box, 0.5}, {Triangle, 1.0}, {Hermite, 1.0}, {Bell, 1.5}, {BSpline, 2.0}, {Lanczos3, 3.0}, {Mitchell, 2.0},
};

}  // namespace

const DovoResampleFilter& DovoGetResampleFilter(int index) { return kFilters[index]; }
