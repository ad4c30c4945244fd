#pragma once
#include <afxwin.h>

// How a toolbar's layout learns the size of its buttons: a window measures
// them with its font, a test with fixed sizes.
class CDovoToolBarMeasure {
 public:
  virtual ~CDovoToolBarMeasure() = default;

  // The size button `index` takes, given the bar's column width and row height
  // as `defaultSize`, on a horizontal or a vertical bar.
  virtual CSize MeasureButton(int index, CSize defaultSize, BOOL horizontal) = 0;
};
