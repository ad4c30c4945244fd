#include "platform/browser/PageFonts.h"

PageFonts::PageFonts() {
  LOGFONTW base = {};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(base), &base);
  for (int style = 0; style < 4; ++style) {
    LOGFONTW font = base;
    font.lfWeight = (style & 1) != 0 ? FW_BOLD : FW_NORMAL;
    font.lfUnderline = (style & 2) != 0;
    m_fonts[style] = CreateFontIndirectW(&font);
  }
}

PageFonts::~PageFonts() {
  for (HFONT font : m_fonts) DeleteObject(font);
}
