/*
 * Works out where the tools of a tool box page go, as plain arithmetic on sizes that touches no
 * window. The metrics come first: the tools per row, the required height and the placement take
 * the cell size from them. The placement breaks its rows by its own test, which has to agree with
 * the tools-per-row division.
 */
#include "ui/bars/ToolBoxPageLayout.h"

#include <algorithm>

namespace {

constexpr int kCellPadding = 12;
constexpr int kListRowPadding = 4;
constexpr int kPageMargin = 4;

}  // namespace

ToolBoxPageMetrics ToolBoxPageMetricsFor(BOOL iconMode, CSize imageSize, int clientWidth, int textHeight) {
  ToolBoxPageMetrics metrics;
  if (iconMode) {
    metrics.cell = CSize(imageSize.cx + kCellPadding, imageSize.cy + kCellPadding);
  } else {
    metrics.cell = CSize(clientWidth, std::max(static_cast<int>(imageSize.cy), textHeight) + kListRowPadding);
  }
  return metrics;
}

int ToolBoxToolsPerRow(BOOL iconMode, int clientWidth, const ToolBoxPageMetrics& metrics) {
  if (!iconMode || metrics.cell.cx <= 0) return 1;
  return std::max(1, clientWidth / static_cast<int>(metrics.cell.cx));
}

int ToolBoxRequiredHeight(BOOL iconMode, int toolCount, int clientWidth, const ToolBoxPageMetrics& metrics) {
  const int perRow = ToolBoxToolsPerRow(iconMode, clientWidth, metrics);
  // Rounds up, so a part-filled row counts: 7 tools at 3 a row give (7 + 2) / 3 = 3 rows.
  const int rows = (toolCount + perRow - 1) / perRow;
  return rows * metrics.cell.cy + 2 * kPageMargin;
}

ToolBoxPageLayoutResult LayOutToolBoxPage(int toolCount, const CRect& client, const ToolBoxPageMetrics& metrics,
                                          int scroll, BOOL pixelScroll) {
  ToolBoxPageLayoutResult result;
  const int width = metrics.cell.cx;
  const int height = metrics.cell.cy;
  int x = client.left;
  int y = client.top - scroll + kPageMargin;
  for (int tool = 0; tool < toolCount; ++tool) {
    const CRect candidate(x, y, x + width, y + height);
    const int testEdge = pixelScroll ? candidate.bottom : candidate.top;
    const BOOL outOfView = testEdge < client.top || candidate.bottom > client.bottom;
    // An empty rectangle keeps the index of each rectangle equal to its tool's.
    result.rects.push_back(outOfView ? CRect() : candidate);
    const int oldX = x;
    x += width;
    // Breaks when another whole cell would not fit. In 100 pixels with 40-pixel cells, the cell at
    // 40 gives 100 < 120, so two a row, as 100 / 40 does.
    if (client.right < oldX + 2 * width) {
      x = client.left;
      y += height;
      if (y >= client.bottom) ++result.rowsBelow;
    }
  }
  return result;
}
