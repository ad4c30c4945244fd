#include "platform/browser/PagePainter.h"

#include <algorithm>

#include "platform/browser/PageFonts.h"

void PagePainter::paint(HDC dc, const RECT& bounds, const PageLayout& layout, int top) {
  FillRect(dc, &bounds, GetSysColorBrush(COLOR_WINDOW));
  PageFonts fonts;
  HGDIOBJ previousFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  // On the page font's baseline: a face standing in for it may have a
  // taller ascent.
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  UINT previousAlignment = SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  int previousMode = SetBkMode(dc, TRANSPARENT);
  COLORREF previousColour = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const std::vector<PlacedText>& texts = layout.texts();
  // Only the lines in view are drawn: the first that reaches into it on.
  auto first = std::lower_bound(texts.begin(), texts.end(), top - layout.lineHeight(),
                                [](const PlacedText& text, int y) { return text.y <= y; });
  for (auto text = first; text != texts.end() && text->y - top < bounds.bottom - bounds.top; ++text) {
    SelectObject(dc, fonts.of(text->style, text->face));
    TextOutW(dc, bounds.left + text->x, bounds.top + text->y - top + metrics.tmAscent, text->text.c_str(),
             static_cast<int>(text->text.size()));
  }
  SetTextColor(dc, previousColour);
  SetBkMode(dc, previousMode);
  SetTextAlign(dc, previousAlignment);
  SelectObject(dc, previousFont);
}
