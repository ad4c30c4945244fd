/*
 * Draws the drop button of toolbar, ribbon and dialog combo boxes and of date controls. A dialog
 * combo always uses the push button skin; other combos use a skin if it has an image and otherwise
 * a gradient with colours from a table. Date controls go straight to the table. A down arrow is
 * centred on top in each case, grey when disabled.
 */
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"

namespace {

const UINT kGlyphArrowDown = 0;
// Marks a border colour that is not set, in which case a frame may be left out.
const COLORREF kNoColor = static_cast<COLORREF>(-1);

// The gradient and border of a drop button in one state.
struct DropButtonColours {
  COLORREF start;
  COLORREF finish;
  COLORREF border;
};

using Look = CDovoVisualManager2007;
using ColourField = COLORREF Look::*;

// Start, finish and border of each state: normal, disabled, pressed, highlighted.
const ColourField kComboColours[4][3] = {
    {&Look::m_clrComboBtnStart, &Look::m_clrComboBtnFinish, &Look::m_clrComboBtnBorder},
    {&Look::m_clrComboBtnStartDisabled, &Look::m_clrComboBtnFinishDisabled, &Look::m_clrComboBtnBorderDisabled},
    {&Look::m_clrComboBtnStartPressed, &Look::m_clrComboBtnFinishPressed, &Look::m_clrComboBtnBorderPressed},
    {&Look::m_clrComboBtnStartHighlighted, &Look::m_clrComboBtnFinishHighlighted,
     &Look::m_clrComboBtnBorderHighlighted},
};
const ColourField kRibbonComboColours[4][3] = {
    {&Look::m_clrRibbonComboBtnStart, &Look::m_clrRibbonComboBtnFinish, &Look::m_clrRibbonComboBtnBorder},
    {&Look::m_clrRibbonComboBtnStartDisabled, &Look::m_clrRibbonComboBtnFinishDisabled,
     &Look::m_clrRibbonComboBtnBorderDisabled},
    {&Look::m_clrRibbonComboBtnStartPressed, &Look::m_clrRibbonComboBtnFinishPressed,
     &Look::m_clrRibbonComboBtnBorderPressed},
    {&Look::m_clrRibbonComboBtnStartHighlighted, &Look::m_clrRibbonComboBtnFinishHighlighted,
     &Look::m_clrRibbonComboBtnBorderHighlighted},
};

// Disabled wins over dropped, and dropped over highlighted. An open ribbon combo under the mouse
// therefore uses row 2 of kRibbonComboColours, the pressed colours.
DropButtonColours DropButtonColoursFor(const Look& look, BOOL bRibbon, BOOL bDisabled, BOOL bIsDropped,
                                       BOOL bIsHighlighted) {
  int state = 0;
  if (bDisabled) {
    state = 1;
  } else if (bIsDropped) {
    state = 2;
  } else if (bIsHighlighted) {
    state = 3;
  }
  const ColourField(&fields)[3] = bRibbon ? kRibbonComboColours[state] : kComboColours[state];
  return {look.*fields[0], look.*fields[1], look.*fields[2]};
}

// Frame numbers of m_ctrlRibbonBtnPush. They differ from those in DropButtonFrame, where disabled
// is 3 and not 6, so the two functions cannot stand in for each other.
UINT DialogComboFrame(BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted) {
  if (bDisabled) return 6;
  if (bIsDropped) return 2;
  return bIsHighlighted ? 1 : 0;
}

UINT DropButtonFrame(BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted, const CDovoToolbarComboBoxButton* pButton) {
  if (bDisabled) return 3;
  if (bIsDropped) return 2;
  if (bIsHighlighted) return 1;
  // Frame 5 is the idle look of a ribbon combo drawn in element style; any other idle button, or
  // none at all, gets frame 0.
  return pButton != nullptr && pButton->m_bRibbon && pButton->m_bRibbonElementStyle ? 5 : 0;
}

// The colours drawn without a skin image: a frame (extended to meet the combo's
// border while enabled), then the gradient inside it.
void DrawGradientButton(CDC* pDC, const CRect& rect, BOOL bDisabled, BOOL bPressedOrHot, BOOL bRibbon,
                        const DropButtonColours& colours) {
  // Only a disabled button outside the ribbon may go without a frame, and only when its border
  // colour is not set.
  if (!(bDisabled && colours.border == kNoColor && !bRibbon)) {
    CRect frame = rect;
    // Grows the frame by one pixel at the top, right and bottom but not at the left. A button at
    // 100 to 116 across gets a frame from 100 to 117.
    if (!bDisabled) frame.InflateRect(0, 1, 1, 1);
    CDovoVisualManager::DrawOnePixelFrame(pDC, frame, colours.border);
  }
  CRect inside = rect;
  if (bDisabled) {
    // A disabled button's frame was not enlarged, so the gradient shrinks instead to keep clear of
    // its top, right and bottom lines.
    inside.DeflateRect(0, 1, 1, 1);
  } else if (bPressedOrHot) {
    // Keeps the frame's left line visible while pressed or highlighted. In the normal state the
    // gradient runs over it.
    inside.left++;
  }
  CDovoDrawManager(*pDC).FillGradient(inside, colours.start, colours.finish, TRUE);
}

}  // namespace

void CDovoVisualManager2007::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                   BOOL bIsHighlighted, CDovoToolbarComboBoxButton* pButton) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
    return;
  }
  if (pButton != nullptr && pButton->m_bDialogCombo) {
    // Lays a plain ground under the skin, since dialog combos have no toolbar behind them to show
    // through.
    pDC->FillRect(rect, bDisabled ? &dovoGlobalData.m_brushFace : &dovoGlobalData.m_brushWindow);
    m_ctrlRibbonBtnPush.Draw(pDC, rect, DialogComboFrame(bDisabled, bIsDropped, bIsHighlighted));
    CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, rect,
                                   bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
    return;
  }
  const BOOL bRibbon = pButton != nullptr && pButton->m_bRibbon;
  CDovoControlRenderer& skin = bRibbon ? m_ctrlRibbonComboBoxBtn : m_ctrlComboBoxBtn;
  // The gradient colours matter only when the style gave this skin no image.
  if (SkinHasImage(skin)) {
    // The skin overlaps the combo's border on three sides.
    CRect skinRect = rect;
    skinRect.InflateRect(0, 1, 1, 1);
    skin.Draw(pDC, skinRect, DropButtonFrame(bDisabled, bIsDropped, bIsHighlighted, pButton));
  } else {
    DrawGradientButton(pDC, rect, bDisabled, bIsDropped || bIsHighlighted, bRibbon,
                       DropButtonColoursFor(*this, bRibbon, bDisabled, bIsDropped, bIsHighlighted));
  }
  // Taking two pixels off the bottom lifts the centred arrow by one. The rectangle is a copy, so
  // the caller's is unaffected.
  rect.bottom -= 2;
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, rect,
                                 bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
}

void CDovoVisualManager2007::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                      BOOL bHighlighted, CDovoDateTimeCtrl* pCtrl) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
    return;
  }
  // Always uses the plain combo table, never the ribbon one, with pressed standing for dropped.
  const DropButtonColours colours = DropButtonColoursFor(*this, FALSE, bDisabled, bPressed, bHighlighted);
  if (colours.border != kNoColor) {
    DrawOnePixelFrame(pDC, rect, colours.border);
    // The gradient moves inside the frame only if one was drawn; without a border colour it fills
    // the whole button.
    rect.DeflateRect(1, 1);
  }
  CDovoDrawManager(*pDC).FillGradient(rect, colours.start, colours.finish, TRUE);
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, rect,
                                 bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
}
