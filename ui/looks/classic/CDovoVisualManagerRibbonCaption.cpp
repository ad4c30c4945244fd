/*
 * Draws the ribbon's caption row: the frame's icon and title, the line, the system command
 * buttons, the round or square application button and the small separators. Icon and title share
 * rectText, which the icon narrows from the left and the title then shrinks to its own place, so
 * the caller gets back where the title went. Glass needs its own text and icon calls, and plain
 * mode falls back to simple GDI shapes.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoScopedBrush.h"
#include "ui/foundation/CDovoScopedPen.h"
#include "ui/foundation/DovoCaptionButtonCodes.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"

namespace {

constexpr DWORD kSecondHideState = 2;
constexpr int kCaptionGlow = 10;
constexpr UINT kCaptionFlags = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;

// Gradients and smooth shapes only where the screen can show them.
BOOL IsPlainMode() {
  return dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.IsHighContrast() || dovoGlobalData.m_isWin9x;
}

// The frame's icon shows when nothing else marks the caption's left end.
BOOL IsCaptionIconShown(CDovoRibbonBar& bar) {
  if (bar.IsScenicLook()) return TRUE;
  const CRect rectQAT = bar.GetQuickAccessToolbarLocation();
  // The toolbar counts as shown only with more than one element; with a single element it does not
  // keep the icon away.
  const BOOL toolbarShown = bar.IsQuickAccessToolbarOnTop() && !rectQAT.IsRectEmpty() && bar.GetQATElementCount() > 1;
  return (bar.GetHideFlags() & kSecondHideState) != 0 && !toolbarShown;
}

// White glyphs stand out on a light fill that the button chose itself.
int CaptionGlyphVariant(BOOL disabled, COLORREF fill) {
  if (disabled) return CDovoGlyphImages::kGray;
  if (fill == static_cast<COLORREF>(-1)) return CDovoGlyphImages::kBase;
  // Each channel must exceed 128. A value of -1 was sorted out above, because its low three bytes
  // would read as white here.
  const BOOL light = GetRValue(fill) > 128 && GetGValue(fill) > 128 && GetBValue(fill) > 128;
  return light ? CDovoGlyphImages::kWhite : CDovoGlyphImages::kBase;
}

}  // namespace

void CDovoVisualManager::OnDrawRibbonCaption(CDC* pDC, CDovoRibbonBar* pBar, CRect rectCaption, CRect& rectText) {
  CWnd* frame = pBar->GetParent();
  if (frame == nullptr) return;
  const BOOL bGlass = pBar->IsTransparentCaption();
  // Must run before the title is laid out, since it moves rectText.left past the icon.
  if (IsCaptionIconShown(*pBar)) DrawRibbonCaptionIcon(pDC, pBar, rectCaption, rectText, bGlass);

  CString title;
  frame->GetWindowText(title);
  UINT flags = kCaptionFlags;
  if ((frame->GetExStyle() & WS_EX_LAYOUTRTL) != 0) flags |= DT_RIGHT | DT_RTLREADING;
  // The font has to be selected before the title is measured, or the width would belong to another
  // font.
  CFont* oldFont = pDC->SelectObject(&GetRibbonCaptionFont());
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const int titleWidth = pDC->GetTextExtent(title).cx;
  // Centres a title that fits: in 100 to 400 a title 120 wide moves left to 190, and right becomes
  // 310. One 500 wide keeps left at 100 and right at 400, and the ellipsis flag shortens it.
  if (titleWidth < rectText.Width()) rectText.left += (rectText.Width() - titleWidth) / 2;
  rectText.right = std::min<int>(rectText.left + titleWidth, rectText.right);
  // Nothing is drawn when the icon has used up the room, but mode and font are still restored
  // below.
  if (rectText.left < rectText.right) {
    if (bGlass) {
      DrawTextOnGlass(pDC, title, rectText, flags, kCaptionGlow);
    } else {
      const COLORREF oldColour = pDC->SetTextColor(GetRibbonCaptionTextColor(IsWindowActive(frame), TRUE));
      pDC->DrawText(title, rectText, flags);
      pDC->SetTextColor(oldColour);
    }
  }
  pDC->SetBkMode(oldMode);
  pDC->SelectObject(oldFont);
}

void CDovoVisualManager::DrawRibbonCaptionIcon(CDC* pDC, CDovoRibbonBar* pBar, const CRect& rectCaption,
                                               CRect& rectText, BOOL bGlass) {
  BOOL destroy = FALSE;
  HICON icon = dovoGlobalUtils.GetWndIcon(pBar->GetParent(), &destroy);
  if (icon == nullptr) return;
  const CSize size(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  // Starts two pixels past half the width of the application button.
  const int x = rectCaption.left + pBar->GetApplicationButtonSize().cx / 2 + 2;
  // An icon taller than the caption starts at its top edge instead of above it.
  const int y = rectCaption.top + std::max<int>(0, (rectCaption.Height() - size.cy) / 2);
  if (bGlass) {
    dovoGlobalData.DrawIconOnGlass(m_hThemeWindow, pDC, icon, CRect(CPoint(x, y), size));
  } else {
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
  }
  // Keeps four pixels between icon and title. The maximum means the text can only lose room here,
  // never gain it.
  rectText.left = std::max<int>(rectText.left, x + size.cx + 4);
  // GetWndIcon() reports through the flag whether the icon is ours to destroy; destroying it
  // without the flag would break an icon still in use elsewhere.
  if (destroy) ::DestroyIcon(icon);
}

COLORREF CDovoVisualManager::OnDrawRibbonCaptionLine(CDC* pDC, CDovoRibbonBar* /*pBar*/, int x1, int y, int x2) {
  {
    CDovoScopedPen pen(*pDC, dovoGlobalData.m_colorBarShadow);
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
  }
  return dovoGlobalData.m_highContrastBlack ? dovoGlobalData.m_colorBtnText : static_cast<COLORREF>(-1);
}

void CDovoVisualManager::OnDrawRibbonCaptionButton(CDC* pDC, CDovoRibbonCaptionButton* pButton) {
  // OnFillRibbonButton() returns the text colour that goes with its fill, or -1 for none. A light
  // text colour therefore leads to the white glyph, and -1 to the base one.
  const COLORREF fill = OnFillRibbonButton(pDC, pButton);
  const int glyph = SysCommandGlyph(pButton->GetID());
  // An ID without a system command glyph keeps the fill but gets neither glyph nor border.
  if (glyph < 0) return;
  CDovoGlyphImages::DrawCentered(pDC, glyph, pButton->GetRect(), CaptionGlyphVariant(pButton->IsDisabled(), fill));
  OnDrawRibbonButtonBorder(pDC, pButton);
}

void CDovoVisualManager::OnDrawRibbonTabsSeparator(CDC* pDC, CRect rect) {
  CBrush shadow(dovoGlobalData.m_colorBarShadow);
  pDC->FillRect(rect, &shadow);
}

void CDovoVisualManager::OnFillRibbonMainButton(CDC* pDC, CDovoRibbonApplicationButton* pButton) {
  const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
  const BOOL bPressed = pButton->IsPressed() || pButton->IsDroppedDown();
  COLORREF fill = dovoGlobalData.m_colorBarFace;
  // Under high contrast a pressed button keeps the face colour.
  if (bPressed && !dovoGlobalData.IsHighContrast()) fill = dovoGlobalData.m_colorBarLight;
  const COLORREF line = bHot ? dovoGlobalData.m_colorBarDarkShadow : dovoGlobalData.m_colorBarShadow;
  const CDovoRibbonBar* bar = pButton->GetParentRibbonBar();
  const BOOL square = bar != nullptr && bar->IsScenicLook();
  CRect rect = pButton->GetRect();
  rect.DeflateRect(2, 2);

  // Returns before m_clrMainButton is looked at, so a custom button colour has no effect in plain
  // mode.
  if (IsPlainMode()) {
    CDovoScopedBrush brush(*pDC, fill);
    CDovoScopedPen pen(*pDC, line);
    if (square) {
      pDC->Rectangle(rect);
    } else {
      pDC->Ellipse(rect);
    }
    return;
  }
  if (m_clrMainButton != static_cast<COLORREF>(-1)) {
    fill = m_clrMainButton;
    // Highlight or focus wins over pressed: a button that is both gets the lighter shade. The
    // custom colour also replaces the pressed fill chosen above.
    if (bHot) {
      fill = CDovoDrawManager::ColorMakeLighter(fill, 0.1);
    } else if (bPressed) {
      fill = CDovoDrawManager::ColorMakeDarker(fill, 0.1);
    }
  }
  CDovoDrawManager draw(*pDC);
  if (square) {
    draw.DrawRect(rect, fill, line);
  } else {
    draw.DrawEllipse(rect, fill, line);
  }
}

void CDovoVisualManager::OnDrawRibbonQuickAccessToolbarSeparator(CDC* pDC, CRect rect) {
  CDovoDrawManager(*pDC).DrawRect(rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
}
