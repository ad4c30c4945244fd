/*
 * Paints the top of the ribbon: the application button, the caption with its toolbar area, icon
 * and title, the context captions and the band at the tabs. OnDrawRibbonCaption runs its helpers
 * in a fixed order, because the toolbar location and then the icon may move the left edge of
 * rectText before the title is drawn in it. ColoredSkin makes recoloured copies of skins on first
 * use, and SetMainButtonColor empties them again. When CanDrawImage fails, the drawing is left to
 * the 2007 look.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"

namespace {

// Marks "no colour": in m_clrMainButton it means none was chosen, and DrawNcText gets it when the
// title has no fixed colour.
constexpr COLORREF kDefault = static_cast<COLORREF>(-1);
// The application button and backstage skins are drawn in this tone; a chosen colour replaces it.
constexpr COLORREF kSkinTone = RGB(0, 0, 192);
// A single bit of the hide flags, so it is tested with a mask and may be set along with others.
constexpr DWORD kSecondHideState = 2;
constexpr int kCaptionGlow = 10;
constexpr UINT kContextCaptionFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr COLORREF kContextCaptionShadow = RGB(100, 100, 100);
constexpr COLORREF kContextCaptionText = RGB(255, 255, 255);

// Slot 0 of m_ctrlRibbonBtnMainColored; the backstage command skins use slots 1 and 2. Each slot
// must stay with one skin, because ColoredSkin does not refill a copy that already has an image.
enum ColoredCopy { kApplicationButtonCopy = 0 };

// A frame that reports no borders takes those of the application's frame.
CSize CaptionBorders(CWnd* frame, CDovoRibbonBar* bar) {
  CSize border = CDovoGlobalUtils::GetSystemBorders(frame);
  if (border.cx != 0 || border.cy != 0) return border;
  CWnd* main = AfxGetMainWnd();
  return CDovoGlobalUtils::GetSystemBorders(main != nullptr ? main : bar->GetTopLevelFrame());
}

BOOL IsCaptionHidden(const CDovoRibbonBar& bar) { return (bar.GetHideFlags() & kSecondHideState) != 0; }

// A lone button does not make the toolbar worth an area of its own.
BOOL IsCaptionToolbarShown(const CDovoRibbonBar& bar) {
  const CRect rect = bar.GetQuickAccessToolbarLocation();
  return !IsCaptionHidden(bar) && bar.IsQuickAccessToolbarOnTop() && bar.IsReplaceFrameCaption() &&
         rect.left < rect.right && bar.GetQATElementCount() > 1;
}

}  // namespace

void CDovoVisualManager2010::OnFillRibbonMainButton(CDC* pDC, CDovoRibbonApplicationButton* pButton) {
  if (!CanDrawImage()) {
    CDovoVisualManager2007::OnFillRibbonMainButton(pDC, pButton);
    return;
  }
  const BOOL dropped = pButton->IsDroppedDown();
  const BOOL hot = pButton->IsHighlighted() || pButton->IsFocused() || dropped;
  const BOOL pressed = pButton->IsPressed() || dropped;
  // A dropped menu counts as both hot and pressed, so it shows frame 2 wherever the mouse is. A
  // press without highlight or focus stays at frame 0.
  const UINT frame = !hot ? 0 : pressed ? 2 : 1;
  ColoredSkin(m_ctrlRibbonBtnMain, m_ctrlRibbonBtnMainColored[kApplicationButtonCopy])
      .Draw(pDC, pButton->GetRect(), frame);
}

CDovoControlRenderer& CDovoVisualManager2010::ColoredSkin(CDovoControlRenderer& skin, CDovoControlRenderer& copy) {
  if (m_clrMainButton == kDefault) return skin;
  // The copy is filled and recoloured only while it has no image, so the colour shift is not
  // applied twice and later draws reuse the result.
  if (!SkinHasImage(copy) && skin.CopyTo(copy)) copy.GetImages().AdaptColors(kSkinTone, m_clrMainButton);
  return copy;
}

void CDovoVisualManager2010::SetMainButtonColor(COLORREF clr) {
  CDovoVisualManager2007::SetMainButtonColor(clr);
  // ColoredSkin would go on using copies made in the old colour, so they are emptied here and made
  // again at the next draw.
  for (CDovoControlRenderer& copy : m_ctrlRibbonBtnMainColored) copy.CleanUp();
}

void CDovoVisualManager2010::OnDrawRibbonCaption(CDC* pDC, CDovoRibbonBar* pBar, CRect rectCaption, CRect& rectText) {
  if (!CanDrawImage()) {
    CDovoVisualManager2007::OnDrawRibbonCaption(pDC, pBar, rectCaption, rectText);
    return;
  }
  CWnd* frame = pBar->GetParent();
  const BOOL bActive = IsWindowActive(frame);
  const BOOL bGlass = pBar->IsTransparentCaption();
  const UINT image = bActive ? 0 : 1;
  // On glass no background is painted, which lets the composed frame show through.
  if (!bGlass) {
    const CSize border = CaptionBorders(frame, pBar);
    CRect rectBack = rectCaption;
    // The skin also covers the frame's borders at the left, top and right, but not below the
    // caption. With borders of 8, a caption of (0, 0, 800, 30) is painted as (-8, -8, 808, 30).
    rectBack.InflateRect(border.cx, border.cy, border.cx, 0);
    m_ctrlMainBorderCaption.Draw(pDC, rectBack, image);
  }
  const CRect rectQAT = pBar->GetQuickAccessToolbarLocation();
  // A location whose left lies beyond its right has no area to draw, but it still sets where the
  // title begins: left 50 and right 49 start the text at 51. IsCaptionToolbarShown refuses such a
  // rectangle.
  if (rectQAT.left > rectQAT.right) rectText.left = rectQAT.left + 1;
  if (IsCaptionToolbarShown(*pBar)) DrawRibbonCaptionToolbarArea(pDC, pBar, bGlass && frame->IsZoomed(), image);
  if (IsCaptionHidden(*pBar) || pBar->IsScenicLook()) DrawRibbonCaptionFrameIcon(pDC, pBar, rectCaption, rectText);
  DrawRibbonCaptionTitle(pDC, frame, rectText, bActive, bGlass);
}

void CDovoVisualManager2010::DrawRibbonCaptionToolbarArea(CDC* pDC, CDovoRibbonBar* pBar, BOOL bGlassMaximized,
                                                          UINT image) {
  CRect area = pBar->GetQuickAccessToolbarLocation();
  area.InflateRect(1, 1);
  const int imageHeight = m_ctrlRibbonCaptionQA.GetParams().m_rectImage.Height();
  // The bottom edge stays and the top moves up until the image fits: an area from 6 to 28 with an
  // image 26 high becomes 2 to 28.
  if (area.Height() < imageHeight) area.top = area.bottom - imageHeight;
  if (bGlassMaximized) m_ctrlRibbonCaptionQA_Glass.Draw(pDC, area, image);
  // The glass piece spans the whole toolbar location, so it is drawn before the area is cut to end
  // just past the customize button.
  area.right = pBar->GetQATCustomizeRect().right + 1;
  m_ctrlRibbonCaptionQA.Draw(pDC, area, image);
}

void CDovoVisualManager2010::DrawRibbonCaptionFrameIcon(CDC* pDC, CDovoRibbonBar* pBar, const CRect& rectCaption,
                                                        CRect& rectText) {
  // GetWndIcon sets this when the icon has to be destroyed here, which must wait until it has been
  // drawn.
  BOOL destroy = FALSE;
  HICON icon = dovoGlobalUtils.GetWndIcon(pBar->GetParent(), &destroy);
  if (icon == nullptr) return;
  const CSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  // The icon starts 2 pixels past the middle of the application button: a button 54 wide puts it
  // 29 pixels from the caption's left.
  const int x = rectCaption.left + pBar->GetApplicationButtonSize().cx / 2 + 2;
  // An icon taller than the caption would get a negative offset; the lower limit of 0 keeps it
  // from starting above the caption.
  int y = rectCaption.top + std::max<int>(0, (rectCaption.Height() - size.cy) / 2);
  // A composed frame's caption starts lower than the window's top.
  if (dovoGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionEnabled()) y += 2;
  if (pBar->IsTransparentCaption()) {
    dovoGlobalData.DrawIconOnGlass(m_hThemeWindow, pDC, icon, CRect(CPoint(x, y), size));
  } else {
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
  }
  // The text start only ever moves right, so a start that already lies further right is kept.
  rectText.left = std::max<int>(rectText.left, x + size.cx + 4);
  if (destroy) ::DestroyIcon(icon);
}

void CDovoVisualManager2010::DrawRibbonCaptionTitle(CDC* pDC, CWnd* frame, CRect& rectText, BOOL bActive, BOOL bGlass) {
  CString text;
  frame->GetWindowText(text);
  CString title = text;
  CString document;
  BOOL prefix = FALSE;
  // For a window that is no CFrameWnd, or one with an empty frame title, the whole window text
  // stays the title and the document part stays empty.
  auto* frameWnd = dynamic_cast<CFrameWnd*>(frame);
  if (frameWnd != nullptr && !frameWnd->GetTitle().IsEmpty()) {
    SplitCaption(text, frameWnd->GetTitle(), frame->GetStyle(), title, document, prefix);
  }
  // A maximized caption has no glow to stand out from on older systems, so it is white.
  const BOOL plainWhite = frame->IsZoomed() && !dovoGlobalData.m_isWin7Plus;
  const BOOL bRTL = (frame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CFont* oldFont = pDC->SelectObject(&GetRibbonCaptionFont());
  DrawNcText(pDC, rectText, title, document, prefix, bActive, bRTL, m_bNcTextCenter, bGlass,
             plainWhite ? 0 : kCaptionGlow, plainWhite ? RGB(255, 255, 255) : kDefault);
  pDC->SelectObject(oldFont);
}

COLORREF CDovoVisualManager2010::OnDrawRibbonContextCaption(CDC* pDC, CDovoRibbonContextCaption* pContextCaption) {
  // The 2007 code draws the label, and its colour is returned on every path; what follows only
  // adds the separators over the panels.
  const COLORREF text = CDovoVisualManager2007::OnDrawRibbonContextCaption(pDC, pContextCaption);
  const int colour = pContextCaption->GetColor();
  const int right = pContextCaption->GetRightTabX();
  CDovoRibbonBar* bar = pContextCaption->GetParentRibbonBar();
  CDovoRibbonCategory* active = bar != nullptr ? bar->GetActiveCategory() : nullptr;
  // Colours 1 to 7 select entries 0 to 6 of m_ctrlRibbonContextParts, so any other value must
  // leave before the subtraction below.
  if (!CanDrawImage() || colour < 1 || colour > 7 || right <= 0 || active == nullptr) return text;
  const CRect panels = active->GetRect();
  // The caption gives the left edge and its rightmost tab the right one, while top and bottom come
  // from the active category, so the separators run the height of the panels.
  m_ctrlRibbonContextParts[colour - 1].m_ctrlSeparator.Draw(
      pDC, CRect(pContextCaption->GetRect().left, panels.top, right, panels.bottom), 0);
  return text;
}

void CDovoVisualManager2010::OnDrawRibbonContextCaptionText(CDC* pDC, CDovoRibbonContextCaption* pCaption,
                                                            const CString& strText, CRect rect, BOOL bOnGlass,
                                                            BOOL bActive) {
  if (!CanDrawImage()) {
    CDovoVisualManager2007::OnDrawRibbonContextCaptionText(pDC, pCaption, strText, rect, bOnGlass, bActive);
    return;
  }
  // A grey copy one pixel down and right lifts the white text off the coloured label.
  const struct {
    CPoint offset;
    COLORREF colour;
  } passes[] = {{CPoint(1, 1), kContextCaptionShadow}, {CPoint(0, 0), kContextCaptionText}};
  // The order of the array matters: the shadow goes down first and the white text over it.
  for (const auto& pass : passes) {
    CRect rectPass = rect;
    rectPass.OffsetRect(pass.offset);
    if (bOnGlass) {
      DrawTextOnGlass(pDC, strText, rectPass, kContextCaptionFlags, 0, pass.colour);
    } else {
      const COLORREF oldColour = pDC->SetTextColor(pass.colour);
      pDC->DrawText(strText, rectPass, kContextCaptionFlags);
      pDC->SetTextColor(oldColour);
    }
  }
}

void CDovoVisualManager2010::OnDrawRibbonTabsSeparator(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2007::OnDrawRibbonTabsSeparator(pDC, rect);
    return;
  }
  CDovoDrawManager draw(*pDC);
  // The band starts from the same colour as the application button's skin: the chosen one, or the
  // tone the skin is drawn in.
  draw.FillGradient(rect, m_clrMainButton == kDefault ? kSkinTone : m_clrMainButton, m_clrMenuLight, FALSE);
  // The line keeps to the band: the drawing manager's lines include their end point.
  draw.DrawLine(rect.left, rect.top, rect.right - 1, rect.top, dovoGlobalData.m_colorBarDarkShadow);
}
