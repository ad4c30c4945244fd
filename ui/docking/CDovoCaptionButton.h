#pragma once
#include <afxwin.h>

#include "ui/foundation/DovoCaptionButtonCodes.h"

// A button in the caption of a docking bar or mini frame, and the scroll
// buttons of a docking bar.
class CDovoCaptionButton : public CObject {
 public:
  enum Hit : UINT {
    kHitMenu = kCaptionHitMenu,
    kHitPin = kCaptionHitPin,
    kHitClose = kCaptionHitClose,
    kHitMiniFrameClose = kCaptionHitMiniFrameClose
  };
  enum Glyph : int {
    kNoGlyph = kCaptionGlyphNone,
    kGlyphDownArrow = kCaptionGlyphDownArrow,
    kGlyphClose = kCaptionGlyphClose,
    kGlyphPin = kCaptionGlyphPin
  };

  explicit CDovoCaptionButton(UINT hit = kHitClose) : m_nHit(hit), m_bMiniFrameButton(hit == kHitMiniFrameClose) {}

  // The glyph for the caption's orientation and the bar's maximized state;
  // kNoGlyph for a button that shows none.
  virtual int GetIconID(BOOL /*bHorz*/, BOOL bMaximized) const {
    switch (m_nHit) {
      case kHitMenu:
        return kGlyphDownArrow;
      case kHitPin:
        return kGlyphPin;
      default:
        return CaptionHitGlyph(m_nHit, bMaximized);
    }
  }

  UINT m_nHit;
  // Sits in the caption of a floating mini frame rather than of a docked bar.
  BOOL m_bMiniFrameButton;
  CRect m_rect;
  BOOL m_bPushed = FALSE;
  // Under the mouse.
  BOOL m_bFocused = FALSE;
  // Its menu is open.
  BOOL m_bDroppedDown = FALSE;
  // The glyph's own colour; -1 follows the caption.
  COLORREF m_clrForeground = static_cast<COLORREF>(-1);
};
