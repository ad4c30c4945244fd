#pragma once
#include "ui/frames/CDovoTabWnd.h"

// The slanted and rounded tab styles draw their own shapes.
inline BOOL IsShapedTabWnd(const CDovoTabWnd& tabs) { return tabs.IsStyle4() || tabs.IsStyle5() || tabs.IsStyle6(); }

// Flat and 3D tab windows without tab colours take the style's tab skins.
inline BOOL IsSkinnedTabWnd(const CDovoTabWnd& tabs) {
  return !IsShapedTabWnd(tabs) && !tabs.IsStyle8() && !tabs.IsColored();
}

// Renderer [1] is the skin upside down, for tabs along the bottom edge.
inline int TabSkinIndex(const CDovoTabWnd& tabs) { return tabs.GetLocation() == CDovoTabWnd::LOCATION_BOTTOM ? 1 : 0; }
