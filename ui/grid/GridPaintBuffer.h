#pragma once
#include <afxwin.h>

// The grid's off-screen picture, kept from one paint to the next. A step
// through a long list paints many times a second, and a surface made and
// freed for every paint has the system map, clear and unmap each page of
// it again. The surface is made anew only when the painted area changes
// size; the grid owns it and frees it with its window.
//
// A paint draws into the pass's DC in the target's coordinates; when the
// pass ends, its area is copied onto the target, within the target's clip.
class GridPaintBuffer {
 public:
  class Pass {
   public:
    Pass(GridPaintBuffer& buffer, CDC& target, const CRect& area);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    // The target itself when no surface could be made.
    CDC& GetDrawDC() { return m_offscreen ? m_buffer.m_dc : m_target; }
    BOOL IsOffscreen() const { return m_offscreen; }
    // Blackens what the DC's clip lets through of the area, as a new surface
    // starts out: a pixel that no part of the paint draws shows nothing of
    // an earlier paint.
    void Blank();

   private:
    GridPaintBuffer& m_buffer;
    CDC& m_target;
    CRect m_area;
    BOOL m_offscreen = FALSE;
    int m_savedState = 0;
  };

  void Release();

 private:
  BOOL Prepare(const CSize& size);

  CDC m_dc;
  CBitmap m_bitmap;
  HGDIOBJ m_previousBitmap = nullptr;
  CSize m_size;
};
