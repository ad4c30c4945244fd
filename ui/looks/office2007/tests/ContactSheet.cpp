/*
 * Lays out pictures of a part in a labelled grid, with one row per name and one column per entry
 * of kPartStates, and saves it as a PNG. The constructor sizes the sheet and writes the labels;
 * Place then copies finished cells in. MaskText records which sheet pixels hold text, in a mask of
 * the same size as the canvas.
 */
#include "ui/looks/office2007/tests/ContactSheet.h"

#include <algorithm>
#include <cstring>

#include "testing/win32/win32/PngFile.h"
#include "ui/looks/office2007/tests/LookCall.h"

namespace {

constexpr int kColumns = sizeof(kPartStates) / sizeof(kPartStates[0]);

}  // namespace

// One extra row holds the headings: 3 names with cells 40 high give a sheet 160 high. The mask
// takes its size from m_canvas, so m_canvas must be declared before it in the class.
ContactSheet::ContactSheet(const char* label, const std::vector<std::string>& rowNames, SIZE cellSize)
    : m_rowNames(rowNames),
      m_cellSize(cellSize),
      m_canvas(SIZE{kLabelWidth + kColumns * cellSize.cx, static_cast<LONG>(rowNames.size() + 1) * cellSize.cy}),
      m_textMask(static_cast<size_t>(m_canvas.size().cx) * m_canvas.size().cy, false) {
  const RECT whole = {0, 0, m_canvas.size().cx, m_canvas.size().cy};
  ::FillRect(m_canvas.dc(), &whole, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  m_labelFont.CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
  // The old font is selected back at the end, so the canvas DC does not keep hold of m_labelFont.
  const HGDIOBJ previous = ::SelectObject(m_canvas.dc(), m_labelFont.GetSafeHandle());
  Label(4, 0, label);
  for (int column = 0; column < kColumns; ++column)
    Label(kLabelWidth + column * cellSize.cx, 0, kPartStates[column].name);
  for (size_t row = 0; row < rowNames.size(); ++row)
    Label(4, static_cast<int>(row + 1) * cellSize.cy, rowNames[row].c_str());
  ::SelectObject(m_canvas.dc(), previous);
}

// Row and column count from 0, after the heading row and the label column.
void ContactSheet::Place(int row, int column, const wintest::MemoryCanvas& cell) {
  ::BitBlt(m_canvas.dc(), kLabelWidth + column * m_cellSize.cx, (row + 1) * m_cellSize.cy, m_cellSize.cx, m_cellSize.cy,
           cell.dc(), 0, 0, SRCCOPY);
}

void ContactSheet::MaskText(int row, int column, RECT area) {
  const int left = kLabelWidth + column * m_cellSize.cx, top = (row + 1) * m_cellSize.cy;
  // The area is relative to the cell and is cut to it, so a text box from -5 to 10 marks 0 to 9
  // and never a neighbouring cell.
  for (LONG y = std::max(area.top, 0L); y < std::min(area.bottom, m_cellSize.cy); ++y) {
    for (LONG x = std::max(area.left, 0L); x < std::min(area.right, m_cellSize.cx); ++x)
      m_textMask[static_cast<size_t>(top + y) * m_canvas.size().cx + left + x] = true;
  }
}

bool ContactSheet::Save(const std::string& path) const { return wintest::savePng(m_canvas, path); }

RECT ContactSheet::Cells() const { return {kLabelWidth, m_cellSize.cy, m_canvas.size().cx, m_canvas.size().cy}; }

void ContactSheet::Label(int x, int y, const char* text) {
  ::TextOutA(m_canvas.dc(), x, y + m_cellSize.cy / 3, text, static_cast<int>(strlen(text)));
}
