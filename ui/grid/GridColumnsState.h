#pragma once
#include <utility>
#include <vector>

// The arrangement of a grid's columns that the grid keeps in the registry:
// per column (index order) its shown flag and stored width, the display
// order of the shown columns (empty: index order), the group-by columns
// (outermost first) and the sort columns with their directions (1
// ascending, -1 descending).
struct GridColumnsState {
  std::vector<int> shown;
  std::vector<int> widths;
  std::vector<int> order;
  std::vector<int> groups;
  std::vector<std::pair<int, int>> sort;
};
