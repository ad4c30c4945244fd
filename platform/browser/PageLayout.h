#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/browser/PageDocument.h"

// A page's words placed for one width: stretches of text in one style and
// font at their positions from the page's top left corner, top to bottom,
// and the height of the whole page with its margins.
struct PlacedText {
  int x = 0;
  int y = 0;
  int style = 0;      // as PageFonts numbers them
  std::wstring face;  // of the font that stands in for the page's; empty for the page's own
  std::wstring text;
};

class PageLayout {
 public:
  // Measured with the page's fonts in the device context.
  static PageLayout of(HDC dc, int width, const PageDocument& page);

  int width() const { return m_width; }
  int height() const { return m_height; }
  int lineHeight() const { return m_lineHeight; }
  const std::vector<PlacedText>& texts() const { return m_texts; }

 private:
  int m_width = 0;
  int m_height = 0;
  int m_lineHeight = 0;
  std::vector<PlacedText> m_texts;
};
