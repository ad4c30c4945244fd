#include "platform/browser/PageFonts.h"

#include <algorithm>
#include <iterator>

namespace {

HFONT fontOf(LOGFONTW font, int style) {
  font.lfWeight = (style & 1) != 0 ? FW_BOLD : FW_NORMAL;
  font.lfUnderline = (style & 2) != 0;
  return CreateFontIndirectW(&font);
}

}  // namespace

PageFonts::PageFonts() {
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(m_base), &m_base);
  for (int style = 0; style < 4; ++style) m_fonts[style] = fontOf(m_base, style);
}

PageFonts::~PageFonts() {
  for (HFONT font : m_fonts) DeleteObject(font);
  for (const auto& standIn : m_standIns) DeleteObject(standIn.second);
}

HFONT PageFonts::of(int style, const std::wstring& face) {
  if (face.empty()) return m_fonts[style];
  // A new key starts as a null handle, so a font that could not be created is tried again next
  // time.
  HFONT& font = m_standIns[{face, style}];
  if (font == nullptr) {
    LOGFONTW description = m_base;
    description.lfCharSet = DEFAULT_CHARSET;
    std::fill(std::begin(description.lfFaceName), std::end(description.lfFaceName), L'\0');
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    font = fontOf(description, style);
  }
  return font;
}
