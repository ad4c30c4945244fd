#pragma once

#include <string>

// The visible top-level windows of the desktop, one line each (the owning
// process, this one or another, the class, the title and the rectangle):
// what a failed case that asked which window is under a point met there.
// "  none" when there is none; empty outside Windows.
std::string DescribeDesktopWindows();
