/*
 * Paints the ribbon's caption bar in layers: the background, the frame of the quick access
 * toolbar, the icon, and the window text last. OnDrawRibbonCaption works out the shared conditions
 * (active, glass, toolbar on top, scenic) and passes them to the helpers. A glass caption gets no
 * background of its own. rectText belongs to the caller and is changed in place, so the toolbar
 * and text helpers see its adjusted left edge.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

constexpr DWORD kSecondHideState = 2;
// The glow behind the caption text, in pixels.
constexpr int kCaptionGlow = 10;

// A frame that reports no borders takes those of the application's frame.
CSize CaptionBorders(CWnd* frame, CDovoRibbonBar* bar) {
  CSize border = CDovoGlobalUtils::GetSystemBorders(frame);
  if (border.cx != 0 || border.cy != 0) return border;
  // Without a main window the ribbon's own top-level frame is measured instead.
  CWnd* main = AfxGetMainWnd();
  return CDovoGlobalUtils::GetSystemBorders(main != nullptr ? main : bar->GetTopLevelFrame());
}

}  // namespace

int CDovoVisualManager2007::GetRibbonQATCaptionGap() {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlRibbonCaptionQA)) return CDovoVisualManager2003::GetRibbonQATCaptionGap();
  return m_ctrlRibbonCaptionQA.GetParams().m_rectSides.right;
}

void CDovoVisualManager2007::OnDrawRibbonCaption(CDC* pDC, CDovoRibbonBar* pBar, CRect rectCaption, CRect& rectText) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonCaption(pDC, pBar, rectCaption, rectText);
    return;
  }
  CWnd* frame = pBar->GetParent();
  const BOOL bActive = IsWindowActive(frame);
  const BOOL bGlass = pBar->IsTransparentCaption();
  const UINT image = bActive ? 0 : 1;

  const CRect rectQAT = pBar->GetQuickAccessToolbarLocation();
  // An inverted toolbar rectangle carries only a position: the text starts one pixel after its
  // left edge. The drawing test below needs left to be less than right, so no toolbar frame is
  // drawn in this case.
  if (rectQAT.left > rectQAT.right) rectText.left = rectQAT.left + 1;
  const BOOL secondHide = (pBar->GetHideFlags() & kSecondHideState) != 0;
  // A toolbar with a single element gets no frame, except in type 10.
  const BOOL bDrawQAT = !secondHide && pBar->IsQuickAccessToolbarOnTop() && rectQAT.left < rectQAT.right &&
                        (pBar->GetQATElementCount() > 1 || m_nType == 10);

  if (!bGlass) {
    const CSize border = CaptionBorders(frame, pBar);
    CRect rectBack = rectCaption;
    // The background reaches over the window borders at the left, right and top but not below:
    // with borders of 8, a caption of 0, 0, 500, 30 is painted from -8, -8 to 508, 30.
    rectBack.InflateRect(border.cx, border.cy, border.cx, 0);
    if (m_nType >= 20) {
      m_ctrlMainBorderCaption.Draw(pDC, rectBack, image);
    } else {
      DrawNcCaptionGradient(pDC, m_ctrlMainBorderCaption, rectBack, image);
    }
  }
  // This covers more than the bar's scenic look: a bar in the second hide state without a toolbar
  // also gets the icon, and its text is not centred.
  const BOOL bScenic = (secondHide && !bDrawQAT) || pBar->IsScenicLook();
  if (bDrawQAT) DrawRibbonCaptionQAT(pDC, pBar, rectText, bGlass, image);
  if (bScenic) DrawRibbonCaptionIcon(pDC, pBar, rectCaption, rectText, bGlass);
  DrawRibbonCaptionText(pDC, frame, rectText, bActive, bGlass, m_bNcTextCenter && !bScenic);
}

void CDovoVisualManager2007::DrawRibbonCaptionQAT(CDC* pDC, CDovoRibbonBar* pBar, const CRect& rectText, BOOL bGlass,
                                                  UINT image) {
  CDovoControlRenderer& skin = bGlass ? m_ctrlRibbonCaptionQA_Glass : m_ctrlRibbonCaptionQA;
  if (!SkinHasImage(skin)) return;
  CRect rect = pBar->GetQuickAccessToolbarLocation();
  rect.top--;
  // The frame also takes in the customize button, which the toolbar's own rectangle need not
  // cover.
  rect.right = pBar->GetQATCustomizeRect().right + 1;
  rect.bottom++;
  // The scenic look marks the toolbar off with two separators, one before it and one before the
  // text, instead of a frame.
  if (pBar->IsScenicLook()) {
    const int top = rect.top + 4, bottom = rect.bottom - 6;
    DrawSeparator(pDC, CRect(rect.left - 2, top, rect.left, bottom), m_penToolBarBottomLineLight, m_penSeparatorLight,
                  FALSE);
    DrawSeparator(pDC, CRect(rectText.left - 6, top, rectText.left - 4, bottom), m_penToolBarBottomLineLight,
                  m_penSeparatorLight, FALSE);
    return;
  }
  const CDovoControlRendererParams& params = skin.GetParams();
  // The skin's left corner is moved out to the left of the buttons: with a corner 16 wide, the
  // edge shifts by 2 - 16, that is 14 pixels to the left.
  rect.left += 2 - params.m_rectCorners.left;
  rect.right += GetRibbonQATCaptionGap();
  // A rectangle lower than the skin image grows upwards and keeps its bottom: from 5 to 27 with an
  // image 30 high, the top becomes -3.
  if (rect.Height() < params.m_rectImage.Height()) rect.top = rect.bottom - params.m_rectImage.Height();
  if (bGlass) {
    rect.left++;
    rect.top += dovoGlobalData.m_dpiScale == 1.0 ? 1 : -2;
    rect.right -= ::GetSystemMetrics(SM_CXFRAME) / 2;
  }
  skin.Draw(pDC, rect, image);
}

void CDovoVisualManager2007::DrawRibbonCaptionText(CDC* pDC, CWnd* frame, CRect& rectText, BOOL bActive, BOOL bGlass,
                                                   BOOL bCenter) {
  CString text;
  frame->GetWindowText(text);
  CString title = text;
  CString document;
  BOOL prefix = FALSE;
  // Only a frame window has its text split into title and document; for any other window the whole
  // text is the title.
  if (auto* frameWnd = dynamic_cast<CFrameWnd*>(frame)) {
    SplitCaption(text, frameWnd->GetTitle(), frame->GetStyle(), title, document, prefix);
  }
  // A maximized caption has no glow to stand out from on older systems, so it is white.
  const BOOL plainWhite = frame->IsZoomed() && !dovoGlobalData.m_isWin7Plus;
  const COLORREF colour = plainWhite ? RGB(255, 255, 255) : static_cast<COLORREF>(-1);
  const BOOL bRTL = (frame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  // The old font has to go back before returning, since the device context belongs to the caller.
  CFont* oldFont = pDC->SelectObject(&GetRibbonCaptionFont());
  DrawNcText(pDC, rectText, title, document, prefix, bActive, bRTL, bCenter, bGlass, plainWhite ? 0 : kCaptionGlow,
             colour);
  pDC->SelectObject(oldFont);
}
