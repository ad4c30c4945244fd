#pragma once
#include <vector>

// The weights of one axis of a resize: for each destination position, the
// source positions that contribute to it and how much. Built once per axis
// and reused for every row and every image of a strip.
class CDovoZoomKernel {
 public:
  struct Contribution {
    int index;
    double weight;
  };

  virtual ~CDovoZoomKernel() = default;

  // Source indices are offset, then reflected into 0 .. limit - 1 so that
  // a position near an edge never reads outside its own image.
  void Create(int sourceSize, int destinationSize, int indexOffset, int indexLimit, int filterIndex);
  void Clear();

  int GetSize() const { return static_cast<int>(m_positions.size()); }
  const std::vector<Contribution>& GetContributions(int position) const { return m_positions[position]; }

 private:
  std::vector<std::vector<Contribution>> m_positions;
};
