/*
 * Paints a window's caption, or the thin top border of a window that has none. DrawNcCaption picks
 * a skin frame from the active state and the kind of strip, lets DrawNcCaptionBack paint the
 * background, then lays out icon, buttons and title from the outside in. DrawNcIcon returns the
 * new left limit for the text and DrawNcCaptionButtons the new right one, so both must run before
 * DrawNcText. The skin m_ctrlMainBorderAppCaption is shared by these steps and by the dialog
 * strip.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameCaptionButton.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr int kStateNormal = 0;
constexpr int kStatePressed = 1;
constexpr int kStateHighlighted = 2;
constexpr int kIconGap = 4;

}  // namespace

CFont& CDovoVisualManager2007::GetRibbonCaptionFont() {
  if (CanDrawImage() && m_fontCaption.GetSafeHandle() != nullptr) return m_fontCaption;
  return CDovoVisualManager2003::GetRibbonCaptionFont();
}

void CDovoVisualManager2007::DrawNcCaptionGradient(CDC* pDC, CDovoControlRenderer& skin, const CRect& rect,
                                                   UINT frame) {
  CRect inside = rect;
  const CRect& sides = skin.GetParams().m_rectSides;
  inside.DeflateRect(sides.left, sides.top, sides.right, sides.bottom);
  // Even frames belong to active windows and odd ones to inactive windows. DrawNcCaption keeps
  // this by adding only 2 or 4 to its base of 0 or 1.
  const BOOL active = frame % 2 == 0;
  const COLORREF start = active ? m_clrAppCaptionActiveStart : m_clrAppCaptionInactiveStart;
  const COLORREF finish = active ? m_clrAppCaptionActiveFinish : m_clrAppCaptionInactiveFinish;
  CDovoDrawManager(*pDC).Fill4ColorsGradient(inside, start, finish, finish, start, FALSE);
  // The frame goes on after the gradient, which covers only the area inside the skin's sides.
  skin.DrawFrame(pDC, rect, frame);
}

void CDovoVisualManager2007::DrawNcCaptionBack(CDC* pDC, const CRect& rect, BOOL bMaximized, int borderHeight,
                                               UINT frame, BOOL bDialogStrip) {
  // A dialog strip skips the gradient whatever the type, because its inside is filled with the
  // dialog's brush afterwards.
  if (m_nType < 20 && !bDialogStrip) {
    DrawNcCaptionGradient(pDC, m_ctrlMainBorderAppCaption, rect, frame);
    return;
  }
  CRect rectSkin = rect;
  if (bMaximized) {
    // A maximized caption is drawn from the origin and shortened by the border height.
    rectSkin.OffsetRect(-rectSkin.TopLeft());
    rectSkin.bottom -= borderHeight;
  }
  if (bDialogStrip) {
    DrawNcDialogStripFrame(pDC, rectSkin, frame);
  } else {
    m_ctrlMainBorderAppCaption.Draw(pDC, rectSkin, frame);
  }
}

int CDovoVisualManager2007::DrawNcIcon(CDC* pDC, HICON hIcon, const CRect& content, BOOL bMaximized, int borderWidth,
                                       int captionHeight) {
  const CSize icon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  const int x = content.left + 2 + (bMaximized ? borderWidth : 0);
  // An icon taller than the caption starts at its top instead of being centred above it.
  const int y = std::max(static_cast<int>(content.top), static_cast<int>(content.top + (captionHeight - icon.cy) / 2));
  ::DrawIconEx(*pDC, x, y, hIcon, icon.cx, icon.cy, 0, nullptr, DI_NORMAL);
  // The result is where the title may begin. With content.left 8 and a 16 pixel icon, a window
  // that is not maximized gets x = 10 and returns 10 + 16 + 4 = 30.
  return x + icon.cx + (bMaximized ? borderWidth : kIconGap);
}

int CDovoVisualManager2007::DrawNcCaptionButtons(CDC* pDC, const CObList& lstSysButtons, DWORD dwStyle, CSize border,
                                                 int textRight, BOOL bActive) {
  const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
  for (POSITION position = lstSysButtons.GetHeadPosition(); position != nullptr;) {
    const auto* button = static_cast<const CDovoFrameCaptionButton*>(lstSysButtons.GetNext(position));
    // A button pushed while the mouse is off it shows as normal.
    int state = kStateNormal;
    if (button->m_bFocused) state = button->m_bPushed ? kStatePressed : kStateHighlighted;
    const CRect rect = button->GetRect();
    CRect rectDraw = rect;
    // Only the drawn rectangle moves by the border; the text limit below still uses the button's
    // own rectangle.
    if (bMaximized) rectDraw.OffsetRect(border.cx, border.cy);
    DrawNcBtn(pDC, rectDraw, CaptionHitShownCommand(button->m_nHit, bMaximized), state, FALSE, bActive, FALSE,
              button->m_bEnabled);
    // Ends as the leftmost button edge whatever the order of the list. An empty list returns the
    // limit passed in.
    textRight = std::min(textRight, static_cast<int>(rect.left));
  }
  return textRight;
}

void CDovoVisualManager2007::DrawNcCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwStyleEx,
                                           const CString& strTitle, const CString& strDocument, HICON hIcon,
                                           BOOL bPrefix, BOOL bActive, BOOL bTextCenter, const CObList& lstSysButtons) {
  const BOOL bRTL = (dwStyleEx & WS_EX_LAYOUTRTL) != 0;
  const BOOL bTool = (dwStyleEx & WS_EX_TOOLWINDOW) != 0;
  const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
  const int captionHeight = ::GetSystemMetrics(bTool ? SM_CYSMCAPTION : SM_CYCAPTION);
  const CSize border = CDovoGlobalUtils::GetSystemBordersByStyle(dwStyle);

  // Composed off screen so that back, icon, buttons and text appear at once.
  CDC memDC;
  CBitmap bitmap;
  // The bitmap is made compatible with pDC, not memDC, since a new memory DC holds a monochrome
  // bitmap and would give a monochrome one.
  if (!memDC.CreateCompatibleDC(pDC) ||
      !bitmap.CreateCompatibleBitmap(pDC, rectCaption.Width(), rectCaption.Height())) {
    return;
  }
  CBitmap* oldBitmap = memDC.SelectObject(&bitmap);
  // Starts from the target's present pixels, so whatever the skin leaves unpainted does not come
  // out as random bitmap content.
  memDC.BitBlt(0, 0, rectCaption.Width(), rectCaption.Height(), pDC, 0, 0, SRCCOPY);

  // A top border without a caption bar.
  const BOOL bStrip = rectCaption.Height() - border.cy < captionHeight;
  const int frames = m_ctrlMainBorderAppCaption.GetFrameCount();
  // Needs a skin with frames 4 and 5, and a window that DialogImplOf recognises as a dialog or
  // property sheet. Otherwise the strip falls back to frames 2 and 3, or to 0 and 1 in a skin with
  // only two.
  const BOOL bDialogStrip = bStrip && frames > 4 && m_pDrawingNcWnd != nullptr &&
                            m_pDrawingNcWnd->GetSafeHwnd() != nullptr && DialogImplOf(m_pDrawingNcWnd) != nullptr;
  // For an inactive window this gives 1 for a full caption, 3 for a plain strip and 5 for a dialog
  // strip.
  UINT frame = bActive ? 0 : 1;
  if (bDialogStrip) {
    frame += 4;
  } else if (bStrip && frames > 2) {
    frame += 2;
  }
  DrawNcCaptionBack(&memDC, rectCaption, bMaximized, border.cy, frame, bDialogStrip);

  if (bDialogStrip) {
    CRect inside = rectCaption;
    // Leaves the one pixel frame at the left, top and right, matching the sides
    // DrawNcDialogStripFrame sets. The bottom stays open so that the strip runs into the dialog
    // below.
    inside.DeflateRect(1, 1, 1, 0);
    memDC.FillRect(inside, &GetDlgBackBrush(m_pDrawingNcWnd));
  } else if (!bStrip) {
    // Measured up from the bottom edge, so the border above the caption is left out of the
    // content.
    CRect content(rectCaption.left + border.cx, rectCaption.bottom - captionHeight - 1, rectCaption.right - border.cx,
                  rectCaption.bottom);
    if (hIcon != nullptr && !bTool) {
      content.left = DrawNcIcon(&memDC, hIcon, content, bMaximized, border.cx, captionHeight);
    }
    const int textRight = DrawNcCaptionButtons(&memDC, lstSysButtons, dwStyle, border, content.right, bActive);
    if ((!strTitle.IsEmpty() || !strDocument.IsEmpty()) && content.left < content.right) {
      CFont* oldFont = memDC.SelectObject(&GetRibbonCaptionFont());
      CRect rectText(content.left, content.top, textRight - 1, content.bottom);
      DrawNcText(&memDC, rectText, strTitle, strDocument, bPrefix, bActive, bRTL, bTextCenter);
      memDC.SelectObject(oldFont);
    }
  }
  pDC->BitBlt(rectCaption.left, rectCaption.top, rectCaption.Width(), rectCaption.Height(), &memDC, 0, 0, SRCCOPY);
  // The bitmap is destroyed before memDC, being declared after it, so it must be deselected first.
  memDC.SelectObject(oldBitmap);
}
