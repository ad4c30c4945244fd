#pragma once
#include <afxwin.h>

// One built-in set of smart-docking markers: image resources by slot (left,
// right, top, bottom, centre), lit images where the set has them (0 for
// none), the central group's backdrop (0 for none) and the group's size and
// margin in pixels.
struct DovoSmartDockingTheme {
  UINT markerImages[5];
  UINT litImages[5];
  UINT groupImage;
  int groupWidth;
  int groupHeight;
  int groupMargin;
};

// The built-in set of themes 1 to 4; null for any other theme.
const DovoSmartDockingTheme* DovoBuiltInSmartDockingTheme(int theme);
// The image slot of a marker type: both left markers share slot 0, both
// right ones slot 1, top 2, bottom 3, the centre 4.
int DovoMarkerImageSlot(int type);
// Markers and the central group carry per-pixel alpha: the parameters ask
// for it, or the theme's images are 32-bit ones.
BOOL DovoSmartDockingAlphaMode(int theme);
// Marker windows may be layered: the system offers it and the global data
// has not turned it off.
BOOL DovoLayeredWindowsAvailable();
