#pragma once

#include <windows.h>

#include "platform/browser/PageDocument.h"

// Draws a page into a device context: the window colour behind, then the
// lines from the top left within a margin, words wrapped at the right edge,
// in the GUI font, bold and underlined where the runs say.
class PagePainter {
 public:
  static void paint(HDC dc, const RECT& bounds, const PageDocument& page);
};
