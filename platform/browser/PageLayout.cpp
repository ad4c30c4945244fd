#include "platform/browser/PageLayout.h"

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
  void setStyle(int style) { m_style = style; }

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
    m_texts.push_back({m_x, m_y, m_style, m_stretch});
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
  int m_x = kMargin;
  int m_y = kMargin;
  std::wstring m_stretch;  // placed from m_x when flushed
};

// Each word with the spaces and tabs between words on their own.
void writeRun(const PageRun& run, LineWriter& writer) {
  std::wstring word;
  for (wchar_t character : run.text) {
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
  for (const PageLine& line : page.lines()) {
    for (const PageRun& run : line) {
      int style = PageFonts::styleOf(run);
      SelectObject(dc, fonts.of(style));
      writer.setStyle(style);
      writeRun(run, writer);
    }
    writer.newLine();
  }
  layout.m_height = writer.y() + kMargin;
  SelectObject(dc, previousFont);
  return layout;
}
