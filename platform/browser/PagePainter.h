#pragma once

#include <windows.h>

#include "platform/browser/PageLayout.h"

// Draws a laid-out page into a device context: the window colour behind,
// then the text of the page from `top` down within the bounds, in the GUI
// font, bold and underlined where the runs say.
class PagePainter {
 public:
  static void paint(HDC dc, const RECT& bounds, const PageLayout& layout, int top);
};
