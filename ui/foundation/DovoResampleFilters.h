#pragma once

// The seven filters that smooth rescaling chooses from, by index: box,
// triangle, Hermite, bell, B-spline, Lanczos3 and Mitchell.
struct DovoResampleFilter {
  double (*function)(double x);
  double radius;
};

constexpr int kDovoResampleFilterCount = 7;
constexpr int kDovoLanczos3Filter = 5;
constexpr int kDovoMitchellFilter = 6;

const DovoResampleFilter& DovoGetResampleFilter(int index);
