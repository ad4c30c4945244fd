#pragma once
#include <afxwin.h>

// The ribbon's icons that every element shares: loaded at 16 x 16 on first
// need and kept in the global data for the process, never freed; null when
// the program carries no such icon.
namespace RibbonSharedIcons {

constexpr UINT kLinkIcon = 17310;
constexpr UINT kOtherColorsIcon = 17311;

// A link on the quick access toolbar.
HICON Link();
// The colour button's item that opens the colour dialog.
HICON OtherColors();

}  // namespace RibbonSharedIcons
