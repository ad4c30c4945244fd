#include "platform/browser/PageLayout.h"

#include <vector>

#include "platform/browser/FallbackFaces.h"
#include "platform/browser/PageFonts.h"

namespace {

constexpr int kMargin = 8;
constexpr int kTabWidth = 96;

// Places a line's words as whole stretches of text, so that the spacing
// within a stretch is the font's own; a word that does not fit starts a
// new line, and a tab moves on to the next tab stop.
class LineWriter {
 public:
  LineWriter(HDC dc, int width, int lineHeight, std::vector<PlacedText>& texts)
      : m_dc(dc), m_right(width - kMargin), m_lineHeight(lineHeight), m_texts(texts) {}

  int y() const { return m_y; }
  // The font selected into the device context from here on.
  void setFont(int style, const std::wstring& face) {
    flush();
    m_style = style;
    m_face = face;
  }

  void add(const std::wstring& word) {
    if (word == L"\t") {
      flush();
      m_x = kMargin + ((m_x - kMargin) / kTabWidth + 1) * kTabWidth;
      return;
    }
    std::wstring widened = m_stretch + word;
    if (m_x + width(widened) > m_right && (!m_stretch.empty() || m_x > kMargin)) {
      newLine();
      if (word == L" ") return;
      widened = word;
    }
    m_stretch = widened;
  }
  // Before the style changes, and at the end of a line.
  void flush() {
    if (m_stretch.empty()) return;
    m_texts.push_back({m_x, m_y, m_style, m_face, m_stretch});
    m_x += width(m_stretch);
    m_stretch.clear();
  }
  void newLine() {
    flush();
    m_x = kMargin;
    m_y += m_lineHeight;
  }

 private:
  int width(const std::wstring& text) const {
    SIZE size = {};
    GetTextExtentPoint32W(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

  HDC m_dc;
  int m_right;
  int m_lineHeight;
  std::vector<PlacedText>& m_texts;
  int m_style = 0;
  std::wstring m_face;
  int m_x = kMargin;
  int m_y = kMargin;
  std::wstring m_stretch;  // placed from m_x when flushed
};

// Characters that shape text but have no glyph of their own: soft hyphens,
// joiners, direction marks, variation selectors. A font draws them as boxes.
bool isInvisible(wchar_t character) {
  return character == 0x00AD || character == 0x034F || character == 0x061C ||
         (character >= 0x180B && character <= 0x180F) || (character >= 0x200B && character <= 0x200F) ||
         (character >= 0x202A && character <= 0x202E) || (character >= 0x2060 && character <= 0x206F) ||
         (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

// Each word with the spaces and tabs between words on their own; where the
// page's font has no glyph for a character, a face that has one.
void writeRun(HDC dc, const PageRun& run, PageFonts& fonts, FallbackFaces& fallback, LineWriter& writer) {
  const int style = PageFonts::styleOf(run);
  std::wstring face;
  writer.setFont(style, face);
  SelectObject(dc, fonts.of(style, face));
  std::vector<WORD> glyphs(run.text.size());
  GetGlyphIndicesW(dc, run.text.c_str(), static_cast<int>(run.text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  std::wstring word;
  for (size_t i = 0; i < run.text.size(); ++i) {
    const wchar_t character = run.text[i];
    if (isInvisible(character)) continue;
    const std::wstring& wanted = glyphs[i] == 0xFFFF ? fallback.faceFor(character) : std::wstring();
    if (wanted != face) {
      if (!word.empty()) writer.add(word);
      word.clear();
      face = wanted;
      writer.setFont(style, face);
      SelectObject(dc, fonts.of(style, face));
    }
    if (character == L' ' || character == L'\t') {
      if (!word.empty()) writer.add(word);
      word.clear();
      writer.add(std::wstring(1, character));
    } else {
      word += character;
    }
  }
  if (!word.empty()) writer.add(word);
  writer.flush();
}

}  // namespace

PageLayout PageLayout::of(HDC dc, int width, const PageDocument& page) {
  PageLayout layout;
  layout.m_width = width;
  PageFonts fonts;
  HGDIOBJ previousFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  layout.m_lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  LineWriter writer(dc, width, layout.m_lineHeight, layout.m_texts);
  FallbackFaces fallback(dc);
  for (const PageLine& line : page.lines()) {
    for (const PageRun& run : line) writeRun(dc, run, fonts, fallback, writer);
    writer.newLine();
  }
  layout.m_height = writer.y() + kMargin;
  SelectObject(dc, previousFont);
  return layout;
}
