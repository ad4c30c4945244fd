#pragma once
#include <afx.h>

// What the smart-docking markers and their central group are drawn with.
// One record serves the whole process; an application that wants its own
// marker images names them here.
class CDovoSmartDockingParams : public CObject {
 public:
  // Pixels; the themes replace them when the central group is built.
  int m_nCentralGroupWidth = 93;
  int m_nCentralGroupHeight = 93;
  int m_nCentralGroupMargin = 5;
  // Treated as transparent in marker images.
  COLORREF m_clrTransparent = RGB(255, 0, 255);
  // Custom marker images are recoloured only when both are set.
  COLORREF m_clrToneSrc = static_cast<COLORREF>(-1);
  COLORREF m_clrToneDest = static_cast<COLORREF>(-1);
  // Bitmap resources of the left, right, top, bottom and centre markers;
  // 0 takes the theme's. A custom first image switches the themes off.
  UINT m_uiMarkerBmpResID[5] = {};
  UINT m_uiMarkerLightBmpResID[5] = {};
  UINT m_uiBaseBmpResID = 0;
  // -1 takes the look's colour.
  COLORREF m_clrBaseBackground = static_cast<COLORREF>(-1);
  COLORREF m_clrBaseBorder = static_cast<COLORREF>(-1);
  BOOL m_bUseThemeColorInShading = FALSE;
  BOOL m_bIsAlphaMarkers = FALSE;

  BOOL HasCustomMarkers() const { return m_uiMarkerBmpResID[0] != 0; }
};
