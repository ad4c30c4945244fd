#pragma once
#include <afxwin.h>

#include <vector>

// The geometry of a tool box page: in icon mode a grid of image cells, in
// list mode one full-width row a tool.
struct ToolBoxPageMetrics {
  // A cell's width and a row's height.
  CSize cell;
};

ToolBoxPageMetrics ToolBoxPageMetricsFor(BOOL iconMode, CSize imageSize, int clientWidth, int textHeight);

// Tools in a row: as many whole cells as the width holds, and at least one,
// as the layout places them.
int ToolBoxToolsPerRow(BOOL iconMode, int clientWidth, const ToolBoxPageMetrics& metrics);

// The height that shows every tool, with 4 pixels above and below.
int ToolBoxRequiredHeight(BOOL iconMode, int toolCount, int clientWidth, const ToolBoxPageMetrics& metrics);

struct ToolBoxPageLayoutResult {
  // Empty for a tool out of view.
  std::vector<CRect> rects;
  // Row breaks found at or below the bottom edge.
  int rowsBelow = 0;
};

// Places the tools from the top, `scroll` pixels up. With a pixel scroll a
// tool cut by the top edge stays (a tasks pane shows the page in part);
// else a tool whose top is above the edge is out of view.
ToolBoxPageLayoutResult LayOutToolBoxPage(int toolCount, const CRect& client, const ToolBoxPageMetrics& metrics,
                                          int scroll, BOOL pixelScroll);
