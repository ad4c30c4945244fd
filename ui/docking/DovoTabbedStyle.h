#pragma once
#include <afxwin.h>

// A docking pane's tabbed style: which tabbed pane it makes when another pane
// is dropped onto it as a tab.
constexpr DWORD kDovoTabbedStyleTabs = 0x20;     // the default tabbed pane, tabs along the bottom
constexpr DWORD kDovoTabbedStyleOutlook = 0x40;  // an outlook bar
