#include "platform/browser/PagePainter.h"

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

// Where the next word goes; words that do not fit start a new line.
struct Pen {
  const RECT& bounds;
  int lineHeight;
  int x;
  int y;

  void newLine() {
    x = bounds.left + kMargin;
    y += lineHeight;
  }
  void place(HDC dc, const std::wstring& word) {
    if (word == L"\t") {
      x = bounds.left + kMargin + ((x - bounds.left - kMargin) / kTabWidth + 1) * kTabWidth;
      return;
    }
    SIZE size = {};
    GetTextExtentPoint32W(dc, word.c_str(), static_cast<int>(word.size()), &size);
    if (x + size.cx > bounds.right - kMargin && x > bounds.left + kMargin) {
      newLine();
      if (word == L" ") return;
    }
    TextOutW(dc, x, y, word.c_str(), static_cast<int>(word.size()));
    x += size.cx;
  }
};

// Each word with the spaces and tabs between words on their own.
void paintRun(HDC dc, const PageRun& run, Pen& pen) {
  std::wstring word;
  for (wchar_t character : run.text) {
    if (character == L' ' || character == L'\t') {
      if (!word.empty()) pen.place(dc, word);
      word.clear();
      pen.place(dc, std::wstring(1, character));
    } else {
      word += character;
    }
  }
  if (!word.empty()) pen.place(dc, word);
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
  Pen pen{bounds, metrics.tmHeight + metrics.tmExternalLeading, bounds.left + kMargin, bounds.top + kMargin};
  for (const PageLine& line : page.lines()) {
    if (pen.y >= bounds.bottom) break;
    for (const PageRun& run : line) {
      SelectObject(dc, fonts.of(run));
      paintRun(dc, run, pen);
    }
    pen.newLine();
  }
  SetTextColor(dc, previousColour);
  SetBkMode(dc, previousMode);
  SelectObject(dc, previousFont);
}
