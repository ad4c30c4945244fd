/*
 * Works out which source positions feed each destination position along one axis, and with what
 * weight. Create samples the chosen filter around the matching source point, folds indices beyond
 * the limits back inside, and scales each list to a sum of 1.
 */
#include "ui/foundation/CDovoZoomKernel.h"

#include <cmath>

#include "ui/foundation/DovoResampleFilters.h"

namespace {

// Folds an index back at either end; limit must not be 0. With limit 4, -1 becomes 1 and 4 becomes
// 3.
int Reflect(int index, int limit) {
  if (index < 0) return -(index % limit);
  if (index >= limit) return limit - (index % limit) - 1;
  return index;
}

// Adds the weight to an existing entry of the index when there is one.
bool MergeInto(std::vector<CDovoZoomKernel::Contribution>& list, int index, double weight) {
  for (CDovoZoomKernel::Contribution& entry : list) {
    if (entry.index == index) {
      entry.weight += weight;
      return true;
    }
  }
  return false;
}

}  // namespace

void CDovoZoomKernel::Create(int sourceSize, int destinationSize, int indexOffset, int indexLimit, int filterIndex) {
  Clear();
  if (sourceSize <= 0 || destinationSize <= 0) return;
  const DovoResampleFilter& filter = DovoGetResampleFilter(filterIndex);
  const double scale = static_cast<double>(destinationSize) / sourceSize;
  double support = filter.radius;
  double width = 1.0;
  double shift = -0.25;
  // When shrinking, the filter is stretched so that no source position is skipped. From 100 to 50
  // the scale is 0.5, so a radius of 1 reaches 2 source positions each way.
  if (scale < 1.0) {
    support = filter.radius / scale;
    width = scale;
    shift = 0.25;
  }
  m_positions.resize(destinationSize);
  for (int i = 0; i < destinationSize; ++i) {
    std::vector<Contribution>& list = m_positions[i];
    const double centre = i / scale;
    const int left = static_cast<int>(std::floor(centre - support));
    const int right = static_cast<int>(std::ceil(centre + support));
    list.reserve(right - left + 1);
    bool reflected = false;
    double sum = 0.0;
    for (int j = left; j <= right; ++j) {
      const double weight = width * filter.function((centre - j + shift) * width);
      // Zero weights before the first entry are skipped; the first one after it ends the list.
      if (weight == 0.0) {
        if (list.empty()) continue;
        break;
      }
      const int raw = indexOffset + j;
      const int index = Reflect(raw, indexLimit);
      reflected = reflected || index != raw;
      // Indices can repeat only once one has been folded, so the search starts then and stays on:
      // with limit 4, -1 is stored as 1 and the later 1 must join it.
      if (!(reflected && MergeInto(list, index, weight))) list.push_back({index, weight});
      sum += weight;
    }
    if (sum != 0.0) {
      for (Contribution& entry : list) entry.weight /= sum;
    }
  }
}

void CDovoZoomKernel::Clear() { m_positions.clear(); }
