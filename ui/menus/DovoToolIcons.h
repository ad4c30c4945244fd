#pragma once
#include <afxwin.h>

// The icons shown for user tools whose command has no shell icon of its own.
namespace DovoToolIcons {

constexpr UINT kProgramIcon = 16931;
constexpr UINT kAddressIcon = 17100;

// The shared icon of the resource at the small-icon size, loaded on first
// need and kept for the process; null when the program carries no such icon.
HICON Shared(UINT resource);
BOOL IsShared(HICON icon);

}  // namespace DovoToolIcons
