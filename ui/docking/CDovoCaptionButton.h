#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoCaptionButtonCodes.h"
#include "ui/looks/core/CDovoVisualManager.h"

// A glyph button in the caption of a docking pane or mini frame. It has no
// window: its owner lays it out, tracks the mouse over it and asks it to
// draw. The looks draw it too, so it lives in this header alone.
class CDovoCaptionButton : public CObject {
 public:
  enum Hit : UINT {
    kHitMenu = kCaptionHitMenu,
    kHitPin = kCaptionHitPin,
    kHitClose = kCaptionHitClose,
    kHitMiniFrameClose = kCaptionHitMiniFrameClose,
    kHitBack = 23,
    kHitForward = 24,
    kHitMiniFrameMenu = 25,
    kHitMaximize = kCaptionHitMaximize,
    kHitMinimize = kCaptionHitMinimize,
    kMiniFrameMinimize = HTMINBUTTON,
    kMiniFrameRestore = 27
  };
  // Numbers in the library's glyph set.
  enum Glyph : int {
    kNoGlyph = kCaptionGlyphNone,
    kGlyphDownArrow = kCaptionGlyphDownArrow,
    kGlyphSmallRightArrow = 1,
    kGlyphRestore = kCaptionGlyphRestore,
    kGlyphClose = kCaptionGlyphClose,
    kGlyphMaximize = kCaptionGlyphMaximize,
    kGlyphSmallUpArrow = 7,
    kGlyphSmallLeftArrow = 9,
    kGlyphLargeDownArrow = 13,
    kGlyphLargeRightArrow = 14,
    kGlyphPin = kCaptionGlyphPin,
    kGlyphStandingPin = 16,
    kGlyphLargeLeftArrow = 17,
    kGlyphLargeUpArrow = 24,
    kGlyphBack = 27,
    kGlyphForward = 28
  };

  CDovoCaptionButton() = default;
  explicit CDovoCaptionButton(UINT hit, BOOL leftAlign = FALSE)
      : m_nHit(hit), m_bLeftAlign(leftAlign), m_bMiniFrameButton(hit == kHitMiniFrameClose) {}

  // Relative to the owner window's top-left corner; a hidden button is an
  // empty rectangle at its origin.
  virtual CRect GetRect() const { return CRect(m_ptOrg, m_bHidden ? CSize(0, 0) : GetSize()); }
  // A button the owner disabled draws disabled whatever it is told.
  virtual void OnDraw(CDC* pDC, BOOL bActive, BOOL /*bHorz*/ = TRUE, BOOL bMaximized = TRUE, BOOL bDisabled = FALSE) {
    if (m_bHidden) return;
    CDovoVisualManager::GetInstance()->OnDrawCaptionButton(pDC, this, bActive, FALSE, bMaximized,
                                                           bDisabled || !m_bEnabled);
  }
  // The glyph the look draws when it is given none; kNoGlyph for a code
  // that has no glyph.
  virtual int GetIconID(BOOL bHorz, BOOL bMaximized) const {
    // A floating frame's minimize and restore buttons share their codes
    // with a pane's menu button and a frame's minimize button; its maximize
    // button turns into a restore button by its code.
    if (m_bMiniFrameButton && m_nHit == kMiniFrameMinimize) return kCaptionGlyphMinimize;
    if (m_bMiniFrameButton && m_nHit == kMiniFrameRestore) return kGlyphRestore;
    if (m_bMiniFrameButton && m_nHit == kHitMaximize) return kGlyphMaximize;
    switch (m_nHit) {
      case kHitMenu:
        if (bHorz) return bMaximized ? kGlyphSmallLeftArrow : kGlyphSmallRightArrow;
        return bMaximized ? kGlyphLargeDownArrow : kGlyphSmallUpArrow;
      case kHitPin:
        return bMaximized ? kGlyphPin : kGlyphStandingPin;
      case kHitBack:
        return kGlyphBack;
      case kHitForward:
        return kGlyphForward;
      case kHitMiniFrameMenu:
        return kGlyphLargeDownArrow;
      // The window buttons read the table frames share: maximize turns into
      // restore on a maximized window, minimize never does.
      case kHitClose:
      case kHitMiniFrameClose:
      case kHitMaximize:
      case kHitMinimize:
        return CaptionHitGlyph(m_nHit, bMaximized);
      default:
        return kNoGlyph;
    }
  }
  // A tip of the button's own instead of its owner's; none here.
  virtual BOOL GetCustomToolTip(CString& /*text*/) const { return FALSE; }

  // The glyph with its margins and whatever the look adds around it.
  static CSize GetSize() {
    const CSize glyph = CDovoGlyphImages::Size();
    const CSize extra = CDovoVisualManager::GetInstance()->GetCaptionButtonExtraBorder();
    return CSize(glyph.cx + 2 * kMarginX + extra.cx, glyph.cy + 2 * kMarginY + extra.cy);
  }

  BOOL m_bPushed = FALSE;
  // Under the mouse.
  BOOL m_bFocused = FALSE;
  // Not drawn and never hit.
  BOOL m_bHidden = FALSE;
  BOOL m_bEnabled = TRUE;
  // Its menu is open.
  BOOL m_bDroppedDown = FALSE;
  // The glyph's colour, given by the owner's caption; -1 chooses it from
  // the button's state.
  COLORREF m_clrForeground = static_cast<COLORREF>(-1);
  UINT m_nHit = 0;
  // Laid out from the caption's left end.
  BOOL m_bLeftAlign = FALSE;
  // Sits in the caption of a floating mini frame rather than of a pane.
  BOOL m_bMiniFrameButton = FALSE;
  CPoint m_ptOrg;

 private:
  static constexpr int kMarginX = 3;
  static constexpr int kMarginY = 4;
};
