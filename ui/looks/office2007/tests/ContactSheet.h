#pragma once
#include <afxwin.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"

// One sheet per look for a person to look over: the look's label and the
// state names along the top, a row per operation with its name at the left,
// a cell per state.
class ContactSheet {
 public:
  static constexpr int kLabelWidth = 300;

  ContactSheet(const char* label, const std::vector<std::string>& rowNames, SIZE cellSize);

  void Place(int row, int column, const wintest::MemoryCanvas& cell);
  // Leaves an area of a cell, in the cell's coordinates, out of the golden
  // comparison: text, whose fonts differ between machines.
  void MaskText(int row, int column, RECT area);
  bool IsMasked(int x, int y) const { return m_textMask[static_cast<size_t>(y) * m_canvas.size().cx + x]; }
  bool Save(const std::string& path) const;

  const wintest::MemoryCanvas& canvas() const { return m_canvas; }
  SIZE cellSize() const { return m_cellSize; }
  const std::vector<std::string>& rowNames() const { return m_rowNames; }
  // The cells, without the labels along the top and at the left.
  RECT Cells() const;

 private:
  void Label(int x, int y, const char* text);

  std::vector<std::string> m_rowNames;
  SIZE m_cellSize;
  // Labels without smoothed edges keep the PNG files small.
  CFont m_labelFont;
  wintest::MemoryCanvas m_canvas;
  std::vector<bool> m_textMask;
};
