#pragma once
#include <afxwin.h>

// How a skin element is cut from its bitmap: the part holding image 0, the
// corner and side margins (rectangles read as four widths), the interior,
// and the colour work applied when it is loaded.
struct CDovoControlRendererParams {
  CDovoControlRendererParams() { Reset(); }
  CDovoControlRendererParams(UINT resourceId, const CRect& image, const CRect& corners, const CRect& sides,
                             const CRect& interior);
  CDovoControlRendererParams(LPCTSTR imageName, const CRect& image, const CRect& corners, const CRect& sides,
                             const CRect& interior);
  CDovoControlRendererParams(HBITMAP bitmap, COLORREF transparent, const CRect& image, const CRect& corners,
                             const CRect& sides, const CRect& interior, BOOL checkPremultiplied = TRUE);

  void Reset();
  // The name when there is one, else the ID as an integer resource name.
  LPCTSTR GetResourceID() const;
  // Values up to 0xFFFF are IDs, anything above a name.
  void SetResourceID(LPCTSTR id);
  void SetAdaptationColors(COLORREF base, COLORREF target) {
    m_clrBase = base;
    m_clrTarget = target;
  }
  void CopyFrom(const CDovoControlRendererParams& other) { *this = other; }
  // A quarter turn: TRUE makes the left margin the top margin.
  void Rotate(BOOL clockwise);

  UINT m_resourceId;
  CString m_imageName;
  HBITMAP m_bitmap;
  CRect m_rectImage;
  CRect m_rectCorners;
  CRect m_rectSides;
  CRect m_rectInter;
  COLORREF m_clrTransparent;
  BOOL m_checkPremultiplied;
  BOOL m_mapTo3DColors;
  COLORREF m_clrBase;
  COLORREF m_clrTarget;
};
