#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The caption (message) bar above a frame's client area.
class CDovoCaptionBar : public CDovoControlBar {
 public:
  BOOL IsMessageBarMode() const { return m_bIsMessageBarMode; }

  // -1: the look's own background.
  COLORREF m_clrBarBackground = static_cast<COLORREF>(-1);
  // The bar shows a message with an information area and buttons.
  BOOL m_bIsMessageBarMode = FALSE;
};
