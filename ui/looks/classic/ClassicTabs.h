#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoTabWnd.h"

// What the classic tab drawings share.
namespace classic_tabs {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
// The tab windows' class-wide text margin.
constexpr int kTabTextMargin = 4;

inline BOOL IsSlanted(const CDovoTabWnd& tabs) { return tabs.IsStyle4() || tabs.IsStyle5(); }
inline BOOL IsTop(const CDovoTabWnd& tabs) { return tabs.GetLocation() == CDovoTabWnd::LOCATION_TOP; }

}  // namespace classic_tabs
