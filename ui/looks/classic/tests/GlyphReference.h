#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"

// A glyph drawn centred in cell over a plain face, the way a look should
// leave it; compare a drawing with it over the cell's interior.
class GlyphReference {
 public:
  GlyphReference(UINT glyph, const CRect& cell, int variant, COLORREF face) : m_face(face), m_cell(cell) {
    m_canvas.DC()->FillSolidRect(cell, face);
    CDovoGlyphImages::DrawCentered(m_canvas.DC(), glyph, cell, variant);
  }

  // TRUE when the glyph left some pixel of cell off the face.
  BOOL HasInk() {
    for (int y = m_cell.top; y < m_cell.bottom; ++y) {
      for (int x = m_cell.left; x < m_cell.right; ++x) {
        if (m_canvas.At(x, y) != m_face) return TRUE;
      }
    }
    return FALSE;
  }

  // TRUE when every pixel of area is the same in drawn as in the reference.
  BOOL Matches(ClassicCanvas& drawn, const CRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (drawn.At(x, y) != m_canvas.At(x, y)) return FALSE;
      }
    }
    return TRUE;
  }

 private:
  COLORREF m_face;
  CRect m_cell;
  ClassicCanvas m_canvas;
};
