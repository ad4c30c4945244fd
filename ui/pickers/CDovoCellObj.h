#pragma once
#include <afxwin.h>

// One hexagonal cell of a colour picker's palette: a vertex at the top and
// at the bottom, vertical sides, as wide as it is high.
class CDovoCellObj : public CObject {
 public:
  // The requested colour with each channel snapped by the tolerance. On an
  // 8-bit display the cell paints with the palette entry nearest to the
  // requested colour; its value stays the snapped one.
  CDovoCellObj(CPoint centre, int size, COLORREF requested, int tolerance, CPalette* palette);
  ~CDovoCellObj() override = default;

  // The hexagon of the size around the centre.
  static void ComputeVertices(CPoint centre, int size, POINT vertices[6]);
  // 0, 128, 192 and 255 catch the values within the tolerance of them.
  static int SnapChannel(int value, int tolerance);

  void Draw(CDC& dc) const;
  BOOL HitTest(CPoint point) const;
  void DrawSelection(CDC& dc, BOOL focused) const;

  COLORREF GetColor() const { return m_color; }
  COLORREF GetDisplayColor() const { return m_displayColor; }
  CPoint GetCentre() const { return CPoint(m_x, m_y); }
  int GetSize() const { return m_size; }
  const POINT* GetVertices() const { return m_vertices; }

 private:
  POINT m_vertices[6] = {};
  COLORREF m_color;
  COLORREF m_displayColor;
  int m_x;
  int m_y;
  int m_size;
};
