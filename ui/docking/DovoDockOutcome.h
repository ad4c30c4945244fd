#pragma once
#include <afxwin.h>

// The answers of the docking steps a moving floating frame asks. They keep
// the values the frame classes' hooks answer with (TRUE when nothing
// docked), under names that cannot be read the wrong way round.
enum DovoMoveOutcome : BOOL {
  // Nothing docked: the frame goes on moving.
  kFrameMayMove = TRUE,
  // The bar docked: the frame stops, and may be gone already.
  kFrameDockedAway = FALSE,
  // The target refused the bar: the frame stays where it is this time.
  kFrameHeld = FALSE
};

// How a dragged pane relates to the pane under the cursor.
enum DovoDockingStatus : int {
  kDockingStatusNone = 0,
  // Docks beside the target pane.
  kDockingStatusBeside = 2,
  // Becomes a tab of the target pane.
  kDockingStatusTab = 3
};
