/*
 * Draws the special ribbon buttons (caption buttons, the main button and the category scroll
 * arrows) and the caption of a context category. Each method passes to the 2003 look when images
 * cannot be drawn. Otherwise it reduces the element's pressed, hot and dropped flags to a frame or
 * state number and draws the matching skin. For buttons, keyboard focus counts as hot; the scroll
 * arrows look at the highlight alone. The context caption also returns its text colour.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"

namespace {

constexpr UINT kGlyphArrowLeft = 17;
constexpr UINT kGlyphArrowRight = 14;
constexpr int kStretch = 3;
constexpr int kCentre = 1;

BOOL IsHot(const CDovoBaseRibbonElement& element) { return element.IsHighlighted() || element.IsFocused(); }

}  // namespace

void CDovoVisualManager2007::OnDrawRibbonCaptionButton(CDC* pDC, CDovoRibbonCaptionButton* pButton) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonCaptionButton(pDC, pButton);
    return;
  }
  // A button held down while the mouse is off it shows as normal.
  const int state = IsHot(*pButton) ? (pButton->IsPressed() ? 1 : 2) : 0;
  const BOOL inMDIChild = pButton->GetMDIChild() != nullptr;
  // Buttons of an MDI child, and those with no frame to ask, are drawn as active. Otherwise the
  // window above the button's own parent decides.
  BOOL active = TRUE;
  if (!inMDIChild) {
    CWnd* parent = pButton->GetParentWnd();
    CWnd* frame = parent != nullptr ? parent->GetParent() : nullptr;
    if (frame != nullptr) active = IsWindowActive(frame);
  }
  DrawNcBtn(pDC, pButton->GetRect(), pButton->GetID(), state, FALSE, active, inMDIChild, TRUE);
}

void CDovoVisualManager2007::OnFillRibbonMainButton(CDC* pDC, CDovoRibbonApplicationButton* pButton) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillRibbonMainButton(pDC, pButton);
    return;
  }
  const BOOL dropped = pButton->IsDroppedDown();
  // An open menu counts as both hot and pressed, so the main button holds frame 2 until the menu
  // closes. Without a menu, a press with the mouse off the button gives frame 0.
  const BOOL hot = IsHot(*pButton) || dropped;
  const BOOL pressed = pButton->IsPressed() || dropped;
  const int frame = !hot ? 0 : pressed ? 2 : 1;
  CDovoRibbonBar* bar = pButton->GetParentRibbonBar();
  if (bar != nullptr && bar->IsScenicLook()) {
    m_ctrlRibbonBtnGroup_S.Draw(pDC, pButton->GetRect(), frame);
    return;
  }
  CRect rect = pButton->GetRect();
  rect.OffsetRect(1, -1);
  // The skin keeps its drawn size where it fits and is not blurred by scaling.
  const CSize image = m_ctrlRibbonBtnMain.GetParams().m_rectImage.Size();
  // Unscaled drawing is used at a screen scale of 1.0, or when the skin's images have themselves
  // been scaled already.
  const BOOL sharp = dovoGlobalData.m_dpiScale == 1.0 || m_ctrlRibbonBtnMain.GetImages().GetScale() != 1.0;
  // Centring needs the whole image to fit: an image of 42 by 42 in a rectangle 40 wide is
  // stretched even when it is sharp.
  const int align = rect.Width() >= image.cx && rect.Height() >= image.cy && sharp ? kCentre : kStretch;
  m_ctrlRibbonBtnMain.FillInterior(pDC, rect, align, align, frame);
}

void CDovoVisualManager2007::OnDrawRibbonCategoryScroll(CDC* pDC, CDovoRibbonCategoryScroll* pScroll) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonCategoryScroll(pDC, pScroll);
    return;
  }
  const BOOL left = pScroll->IsLeftScroll();
  // Unlike on the other buttons, a press with the mouse off the arrow keeps frame 1, the hot look.
  const int frame = pScroll->IsPressed() ? (pScroll->IsHighlighted() ? 2 : 1) : pScroll->IsHighlighted() ? 1 : 0;
  m_ctrlRibbonCategoryBtnPage[left ? 0 : 1].Draw(pDC, pScroll->GetRect(), frame);
  // Only the arrow is mirrored in a right-to-left layout; the background skin still follows the
  // scroll's own side.
  const BOOL pointsLeft = CDovoToolBarImages::IsRTL() ? !left : left;
  CDovoGlyphImages::DrawCentered(pDC, pointsLeft ? kGlyphArrowLeft : kGlyphArrowRight, pScroll->GetRect());
}

COLORREF CDovoVisualManager2007::OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption) {
  const int colour = pContextCaption->GetColor();
  // Checked before the array access below: colours 1 to 7 map to records 0 to 6, and anything else
  // goes to the base look.
  if (!CanDrawImage() || colour <= 0 || colour > 7) {
    return CDovoVisualManager2003::OnDrawRibbonContextCaption(pDC, pContextCaption);
  }
  CContextCategory& context = m_ctrlRibbonContextCategory[colour - 1];
  const CRect rect = pContextCaption->GetRect();
  context.m_ctrlCaption.Draw(pDC, rect, 0);
  const int right = pContextCaption->GetRightTabX();
  CDovoRibbonBar* bar = pContextCaption->GetParentRibbonBar();
  CDovoRibbonCategory* active = bar != nullptr ? bar->GetActiveCategory() : nullptr;
  // The separator frame covers the panels and not the caption: it spans from the caption's left
  // edge to the right end of its tabs, over the height of the active category. Without tabs or an
  // active category there is nothing to frame.
  if (right > 0 && active != nullptr) {
    const CRect panels = active->GetRect();
    m_ctrlRibbonContextSeparator.DrawFrame(pDC, CRect(rect.left, panels.top, right, panels.bottom), 0);
  }
  return context.m_clrCaptionText;
}
