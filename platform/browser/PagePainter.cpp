#include "platform/browser/PagePainter.h"

#include <string>

namespace {

constexpr int kMargin = 8;
constexpr int kTabWidth = 96;

// The GUI font in the four styles runs use, for one paint.
class PageFonts {
 public:
  PageFonts() {
    LOGFONTW base = {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(base), &base);
    for (int style = 0; style < 4; ++style) {
      LOGFONTW font = base;
      font.lfWeight = (style & 1) != 0 ? FW_BOLD : FW_NORMAL;
      font.lfUnderline = (style & 2) != 0;
      m_fonts[style] = CreateFontIndirectW(&font);
    }
  }
  ~PageFonts() {
    for (HFONT font : m_fonts) DeleteObject(font);
  }
  PageFonts(const PageFonts&) = delete;
  PageFonts& operator=(const PageFonts&) = delete;

  HFONT of(const PageRun& run) const { return m_fonts[(run.bold ? 1 : 0) | (run.underline ? 2 : 0)]; }

 private:
  HFONT m_fonts[4] = {};
};

// Writes a line's words as whole stretches of text, so that the spacing
// within a stretch is the font's own; a word that does not fit starts a
// new line, and a tab moves on to the next tab stop.
class LineWriter {
 public:
  LineWriter(HDC dc, const RECT& bounds, int lineHeight)
      : m_dc(dc),
        m_left(bounds.left + kMargin),
        m_right(bounds.right - kMargin),
        m_lineHeight(lineHeight),
        m_x(m_left),
        m_y(bounds.top + kMargin) {}

  int y() const { return m_y; }

  void add(const std::wstring& word) {
    if (word == L"\t") {
      flush();
      m_x = m_left + ((m_x - m_left) / kTabWidth + 1) * kTabWidth;
      return;
    }
    std::wstring widened = m_stretch + word;
    if (m_x + width(widened) > m_right && (!m_stretch.empty() || m_x > m_left)) {
      newLine();
      if (word == L" ") return;
      widened = word;
    }
    m_stretch = widened;
  }
  // Before the font changes, and at the end of a line.
  void flush() {
    if (m_stretch.empty()) return;
    TextOutW(m_dc, m_x, m_y, m_stretch.c_str(), static_cast<int>(m_stretch.size()));
    m_x += width(m_stretch);
    m_stretch.clear();
  }
  void newLine() {
    flush();
    m_x = m_left;
    m_y += m_lineHeight;
  }

 private:
  int width(const std::wstring& text) const {
    SIZE size = {};
    GetTextExtentPoint32W(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

  HDC m_dc;
  int m_left;
  int m_right;
  int m_lineHeight;
  int m_x;
  int m_y;
  std::wstring m_stretch;  // written from m_x when flushed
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

void PagePainter::paint(HDC dc, const RECT& bounds, const PageDocument& page) {
  FillRect(dc, &bounds, GetSysColorBrush(COLOR_WINDOW));
  PageFonts fonts;
  HGDIOBJ previousFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  int previousMode = SetBkMode(dc, TRANSPARENT);
  COLORREF previousColour = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  LineWriter writer(dc, bounds, metrics.tmHeight + metrics.tmExternalLeading);
  for (const PageLine& line : page.lines()) {
    if (writer.y() >= bounds.bottom) break;
    for (const PageRun& run : line) {
      SelectObject(dc, fonts.of(run));
      writeRun(run, writer);
    }
    writer.newLine();
  }
  SetTextColor(dc, previousColour);
  SetBkMode(dc, previousMode);
  SelectObject(dc, previousFont);
}
