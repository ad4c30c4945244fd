#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoCaptionButton.h"

// One of the four arrows along the edges of a docking pane whose content
// scrolls. The pane places it; an empty rectangle is an arrow not shown.
class CDovoDockingBarScrollButton : public CDovoCaptionButton {
 public:
  enum ScrollHit : UINT { kHitUp = 29, kHitDown = 30, kHitLeft = 31, kHitRight = 32 };

  explicit CDovoDockingBarScrollButton(UINT hit) : CDovoCaptionButton(hit) {}

  // Window-relative.
  CRect GetRect() const override { return m_rect; }
  void OnDraw(CDC* pDC, BOOL /*bActive*/, BOOL /*bHorz*/ = TRUE, BOOL /*bMaximized*/ = TRUE,
              BOOL /*bDisabled*/ = FALSE) override {
    if (m_bHidden || m_rect.IsRectEmpty()) return;
    CDovoVisualManager::GetInstance()->OnDrawDockingBarScrollButton(pDC, this);
  }
  int GetIconID(BOOL /*bHorz*/, BOOL /*bMaximized*/) const override {
    switch (m_nHit) {
      case kHitUp:
        return kGlyphLargeUpArrow;
      case kHitDown:
        return kGlyphLargeDownArrow;
      case kHitLeft:
        return kGlyphLargeLeftArrow;
      case kHitRight:
        return kGlyphLargeRightArrow;
      default:
        return kNoGlyph;
    }
  }

  CRect m_rect;
};
