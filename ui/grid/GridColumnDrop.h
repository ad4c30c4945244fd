#pragma once
#include <afxwin.h>

// Where a dragged column would land under the pointer and what dropping it
// there would do.
struct GridColumnDrop {
  enum Place {
    kNowhere,        // outside every target: the column would be removed
    kChooser,        // over the column chooser window
    kHeader,         // over a header item (or an empty header)
    kGroupByBox,     // inside the group-by box's item area
    kGroupByMargin,  // in the group-by strip, left of or above its items
  };
  Place place = kNowhere;
  // The new display position (header) or group-by index (group-by box).
  int position = -1;
  // Where the drop arrows stand, client coordinates.
  CPoint marker;
  // Dropping would change the columns' order, grouping or visibility.
  BOOL changes = FALSE;
  // The grid lets the column land there.
  BOOL allowed = FALSE;
};
