/*
 * Draws the track, arrow buttons and thumb of a scroll bar from skin arrays indexed by orientation
 * and style. SkinSlot works out both indices once, so that all layers of a part come from the same
 * skin set. Buttons and thumb first paint the track over their full rect and then their own image,
 * which leaves no gap where the image is smaller. Without images each part falls back to the 2003
 * manager.
 */
#include "ui/controls/CDovoScrollBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr int kFirstSkinStyle = 2;

BOOL TakesFirstSkin(const CDovoScrollBar* pScrollBar) {
  return pScrollBar != nullptr && pScrollBar->m_nVisualStyle == kFirstSkinStyle;
}

// Where the skin arrays of a bar are looked up: [orientation][style].
struct SkinSlot {
  // Horizontal bars use row 0 and vertical bars row 1. Visual style 2 uses column 0; every other
  // style, and a null bar, uses column 1.
  SkinSlot(const CDovoScrollBar* pScrollBar, BOOL bHorz)
      : orientation(bHorz ? 0 : 1), style(TakesFirstSkin(pScrollBar) ? 0 : 1) {}
  int orientation;
  int style;
};

// A null bar counts as not hot, so callers need no check of their own.
BOOL IsBarHot(const CDovoScrollBar* pScrollBar) { return pScrollBar != nullptr && pScrollBar->m_bHot; }

// Skins from type 20 on keep a pixel of track on each side of the bar's buttons and thumb.
void DeflateAcrossBar(CRect& rect, BOOL bHorz) {
  if (bHorz) {
    rect.DeflateRect(0, 1);
  } else {
    rect.DeflateRect(1, 0);
  }
}

UINT ArrowGlyph(BOOL bHorz, BOOL bFirst) {
  if (bHorz) return bFirst ? 21 : 20;
  return bFirst ? 24 : 13;
}

}  // namespace

void CDovoVisualManager2007::OnScrollBarFillBackground(CDC* pDC, CDovoScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                       BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnScrollBarFillBackground(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                      bDisabled);
    return;
  }
  const SkinSlot slot(pScrollBar, bHorz);
  // Only the pressed state changes the track; the other flags are passed on solely in the
  // fallback.
  m_ctrlScrollBar_Back[slot.orientation][slot.style].Draw(pDC, rect, bPressed ? 1 : 0);
}

void CDovoVisualManager2007::OnScrollBarDrawButton(CDC* pDC, CDovoScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                   BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnScrollBarDrawButton(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                  bDisabled);
    return;
  }
  const SkinSlot slot(pScrollBar, bHorz);
  // The track goes down before the rect is deflated, so it fills the pixel left free on either
  // side of the button.
  m_ctrlScrollBar_Back[slot.orientation][slot.style].Draw(pDC, rect, 0);
  const BOOL barHot = IsBarHot(pScrollBar);
  if (!bDisabled) {
    if (m_nType >= 20) DeflateAcrossBar(rect, bHorz);
    // Pressed beats highlighted, which beats a hot bar. Frame 1 is for a button that the mouse is
    // not on while the bar itself is hot.
    const UINT index = bPressed ? 3 : bHighlighted ? 2 : barHot ? 1 : 0;
    m_ctrlScrollBar_Item[slot.orientation][slot.style].Draw(pDC, rect, index);
  }
  // The black style's first skins are dark: their idle arrows need a lighter grey.
  int variant = CDovoGlyphImages::kBlack;
  // Disabled is tested first, so a disabled arrow is grey in the black style too.
  if (bDisabled) {
    variant = CDovoGlyphImages::kGray;
  } else if (!barHot && m_nCurrentStyle == kBlack && TakesFirstSkin(pScrollBar)) {
    variant = CDovoGlyphImages::kLightGray;
  }
  // Deflating took the same amount from both sides, so the arrow stays centred on the full button.
  CDovoGlyphImages::DrawCentered(pDC, ArrowGlyph(bHorz, bFirst), rect, variant);
}

void CDovoVisualManager2007::OnScrollBarDrawThumb(CDC* pDC, CDovoScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnScrollBarDrawThumb(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bDisabled);
    return;
  }
  const SkinSlot slot(pScrollBar, bHorz);
  m_ctrlScrollBar_Back[slot.orientation][slot.style].Draw(pDC, rect, 0);
  // A disabled bar shows bare track in place of a thumb.
  if (bDisabled) return;
  if (m_nType >= 20) DeflateAcrossBar(rect, bHorz);
  // The thumb has no frame for a hot bar, so its numbers are one lower than a button's for the
  // same state.
  const UINT index = bPressed ? 2 : bHighlighted ? 1 : 0;
  m_ctrlScrollBar_ThumbBack[slot.orientation][slot.style].Draw(pDC, rect, index);
  // The grip shows only with room to spare around it.
  CDovoControlRenderer& grip = m_ctrlScrollBar_ThumbIcon[slot.orientation][slot.style];
  const CSize gripSize = grip.GetParams().m_rectImage.Size();
  // The grip must be at least 5 pixels smaller than the thumb in both directions: a thumb 15 wide
  // takes a grip of 10 but not of 11. The rect measured is the deflated one.
  if (gripSize.cx < rect.Width() - 4 && gripSize.cy < rect.Height() - 4) {
    // The shift moves only the grip, since the thumb behind it is already drawn.
    rect.OffsetRect(1, 1);
    grip.FillInterior(pDC, rect, 1, 1, index);
  }
}
