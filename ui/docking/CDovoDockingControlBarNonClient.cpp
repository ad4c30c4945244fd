/*
 * Lays out, hit-tests and paints what surrounds a pane's client area: the caption with its
 * buttons, and four scroll arrows. OnNcCalcSize places buttons and arrows and cuts their room off
 * the client rectangle; hit-testing and painting then read the stored rectangles, so a layout has
 * to come before either. Those rectangles are relative to the window's top left corner, and
 * HitTest moves them to the screen to compare them with the cursor. OnSize places the arrows again
 * and has the frame recalculated when one of them appears or goes.
 */
#include <algorithm>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The values index m_scrollButtons, so they must keep the order of that array.
enum ScrollButton { kUp, kDown, kLeft, kRight };

// A window-relative rectangle where the window is on the screen.
CRect OnScreen(const CRect& rect, const CRect& window) {
  CRect moved = rect;
  moved.OffsetRect(window.TopLeft());
  return moved;
}

}  // namespace

void CDovoDockingControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  CDovoControlBar::OnNcCalcSize(bCalcValidRects, lpncsp);
  // On entry rgrc[0] is the window's proposed rectangle and on return its client area, so whatever
  // is cut off here becomes room for the caption and the arrows.
  CRect& rect = *reinterpret_cast<CRect*>(&lpncsp->rgrc[0]);
  if (FloatsAlone()) {
    for (int i = 0; i < GetCaptionButtonCount(); ++i) GetCaptionButton(i)->m_bHidden = TRUE;
    RepositionScrollButtons();
    ExcludeScrollButtons(rect);
    return;
  }
  const int captionHeight = GetCaptionHeight();
  CRect work = rect;
  work.top += captionHeight;
  LayOutCaptionButtons(captionHeight, rect.Width());
  // A window lower than its caption leaves top below bottom; swapping them gives a valid rectangle
  // again.
  work.NormalizeRect();
  RepositionScrollButtons();
  ExcludeScrollButtons(work);
  rect = work;
  UpdateTooltipRects();
}

void CDovoDockingControlBar::LayOutCaptionButtons(int captionHeight, int windowWidth) {
  const CSize size = CDovoCaptionButton::GetSize();
  const int y = (captionHeight - size.cy) / 2 - m_buttonVerticalOffset;
  // With a window 100 wide, buttons 16 wide and a spacing of 2, right starts at 82 and drops to 64
  // after the first visible button, so it holds the left edge of the next free place. Hidden
  // buttons use up no room. The second loop would then hide a left-hand button that starts at 64
  // or beyond.
  int right = windowWidth - size.cx - kCaptionButtonSpacing;
  int left = kCaptionButtonSpacing;
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    CDovoCaptionButton* button = GetCaptionButton(i);
    if (captionHeight < 1) {
      button->m_bHidden = TRUE;
      continue;
    }
    button->m_bHidden = FALSE;
    if (m_hideUnusableButtons) {
      button->m_bHidden = (button->m_nHit == CDovoCaptionButton::kHitPin && !CanAutoHide()) ||
                          (button->m_nHit == CDovoCaptionButton::kHitClose && !CanBeClosed());
    }
    if (!m_captionMenuButton && button->m_nHit == CDovoCaptionButton::kHitMenu) button->m_bHidden = TRUE;
    button->m_bPushed = button->m_bFocused = FALSE;
    if (button->m_bLeftAlign) {
      button->m_ptOrg = CPoint(left, y);
      if (!button->m_bHidden) left += size.cx + kCaptionButtonSpacing;
    } else {
      button->m_ptOrg = CPoint(right, y);
      if (!button->m_bHidden) right -= size.cx + kCaptionButtonSpacing;
    }
  }
  // Left-hand buttons give way to the right-hand ones.
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    CDovoCaptionButton* button = GetCaptionButton(i);
    if (button->m_bLeftAlign && button->GetRect().left >= right) button->m_bHidden = TRUE;
  }
}

void CDovoDockingControlBar::ExcludeScrollButtons(CRect& rect) const {
  rect.top += m_scrollButtons[kUp]->m_rect.Height();
  rect.bottom -= m_scrollButtons[kDown]->m_rect.Height();
  rect.left += m_scrollButtons[kLeft]->m_rect.Width();
  rect.right -= m_scrollButtons[kRight]->m_rect.Width();
}

int CDovoDockingControlBar::GetScrollButtonSize() {
  const CSize glyph = CDovoGlyphImages::Size();
  // A glyph of 9 by 7 gives 11: the longer side plus one pixel on each edge.
  return std::max<int>(glyph.cx, glyph.cy) + 2;
}

void CDovoDockingControlBar::RepositionScrollButtons() {
  // Every arrow is emptied first, so that the early returns, for a missing window or one under
  // three arrow sizes either way, leave nothing shown and ExcludeScrollButtons takes nothing off.
  for (CDovoDockingBarScrollButton* button : m_scrollButtons) {
    button->m_rect.SetRectEmpty();
    button->m_bHidden = TRUE;
    button->m_bPushed = FALSE;
  }
  if (GetSafeHwnd() == nullptr) return;
  const int s = GetScrollButtonSize();
  CRect window;
  GetWindowRect(window);
  const int w = window.Width();
  const int h = window.Height();
  if (w < 3 * s || h < 3 * s) return;
  const int caption = GetCaptionHeight();
  const BOOL left = CanScrollHorizontally(TRUE);
  const int shift = left ? s : 0;
  int top = caption;
  int bottom = h;
  auto show = [](CDovoDockingBarScrollButton* button, const CRect& rect) {
    button->m_rect = rect;
    button->m_bHidden = FALSE;
  };
  if (CanScrollVertically(TRUE)) {
    show(m_scrollButtons[kUp], CRect(shift, caption, w + shift, caption + s));
    // The side arrows overlap the upper and lower ones by a pixel, so that their borders coincide.
    // With a caption of 20, a size of 11 and a height of 200, the upper arrow spans 20 to 31 and
    // the lower 189 to 200, while the side arrows run from 30 to 190.
    top = caption + s - 1;
  }
  if (CanScrollVertically(FALSE)) {
    show(m_scrollButtons[kDown], CRect(shift, h - s, w + shift, h));
    bottom = h - s + 1;
  }
  if (left) show(m_scrollButtons[kLeft], CRect(0, top, s, bottom));
  if (CanScrollHorizontally(FALSE)) show(m_scrollButtons[kRight], CRect(w - s, top, w, bottom));
}

// Takes a screen point and returns 0 outside the window, a button's own hit code, HTCLIENT, or
// HTCAPTION if the caller asked for the caption. Anything else gives -2, on which OnNcHitTest
// falls back to the base class. OnNcHitTest reports the caption as client area, so presses there
// reach OnLButtonDown and can start a drag.
int CDovoDockingControlBar::HitTest(CPoint point, BOOL detectCaption) {
  CRect window;
  GetWindowRect(window);
  if (!window.PtInRect(point)) return 0;
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    const CDovoCaptionButton* button = GetCaptionButton(i);
    if (OnScreen(button->GetRect(), window).PtInRect(point)) return static_cast<int>(button->m_nHit);
  }
  for (const CDovoDockingBarScrollButton* button : m_scrollButtons) {
    if (OnScreen(button->GetRect(), window).PtInRect(point)) return static_cast<int>(button->m_nHit);
  }
  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  if (client.PtInRect(point)) return HTCLIENT;
  if (!IsDocked()) return -2;
  CRect caption(window.left, window.top + 1, window.right, window.top + 1 + GetCaptionHeight());
  caption.bottom += m_scrollButtons[kUp]->m_rect.Height();
  if (caption.PtInRect(point)) return detectCaption ? HTCAPTION : HTCLIENT;
  return -2;
}

LRESULT CDovoDockingControlBar::OnNcHitTest(CPoint point) {
  const int hit = HitTest(point, FALSE);
  return hit == -2 ? CDovoControlBar::OnNcHitTest(point) : hit;
}

void CDovoDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  if (IsDocked()) return;
  CDovoControlBar::OnNcLButtonDown(nHitTest, point);
}

void CDovoDockingControlBar::OnNcPaint() {
  CWindowDC dc(this);
  DoNcPaint(&dc);
}

void CDovoDockingControlBar::DoNcPaint(CDC* pDC) {
  CRect window;
  GetWindowRect(window);
  CRect client;
  GetClientRect(client);
  ClientToScreen(client);
  client.OffsetRect(-window.TopLeft());
  window.OffsetRect(-window.TopLeft());

  // The finished image is copied over the whole window, so without this the copy would wipe out
  // the client area.
  pDC->ExcludeClipRect(client);
  if (!m_redrawClip.IsRectEmpty()) {
    CRgn clip;
    clip.CreateRectRgnIndirect(m_redrawClip);
    pDC->SelectClipRgn(&clip, RGN_AND);
  }
  pDC->IntersectClipRect(window);

  CDC memory;
  CBitmap bitmap;
  if (memory.CreateCompatibleDC(pDC) && bitmap.CreateCompatibleBitmap(pDC, window.Width(), window.Height())) {
    CBitmap* old = memory.SelectObject(&bitmap);
    DrawNonClient(memory, window, client);
    pDC->BitBlt(0, 0, window.Width(), window.Height(), &memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context, and this one is
    // destroyed before the context is.
    memory.SelectObject(old);
  } else {
    DrawNonClient(*pDC, window, client);
  }
  pDC->SelectClipRgn(nullptr);
}

void CDovoDockingControlBar::DrawNonClient(CDC& dc, const CRect& rectWindow, const CRect& rectClient) {
  FillNonClientArea(&dc, rectWindow);
  const int captionHeight = GetCaptionHeight();
  if (captionHeight > 0) {
    // The client area already starts to the right of the left arrow; taking the arrow's width off
    // again brings the caption back to the window's edge.
    const CRect caption(rectClient.left - m_scrollButtons[kLeft]->m_rect.Width(), 0, rectWindow.Width(),
                        captionHeight - 2);
    DrawCaption(&dc, caption);
    for (int i = 0; i < GetCaptionButtonCount(); ++i) {
      CDovoCaptionButton* button = GetCaptionButton(i);
      BOOL maximized = FALSE;
      if (button->m_nHit == CDovoCaptionButton::kHitMenu) maximized = TRUE;
      if (button->m_nHit == CDovoCaptionButton::kHitPin) maximized = m_bAutoHideMode;
      button->OnDraw(&dc, m_active, IsHorizontal(), maximized, FALSE);
      // DrawCaption lent the buttons its text colour for this paint; it is taken back so that a
      // later one does not reuse it.
      button->m_clrForeground = static_cast<COLORREF>(-1);
    }
  }
  // Hot arrows last, so that their frames lie over their neighbours'.
  for (BOOL highlighted : {FALSE, TRUE}) {
    for (CDovoDockingBarScrollButton* button : m_scrollButtons) {
      if (button->m_bFocused == highlighted) button->OnDraw(&dc, FALSE);
    }
  }
}

void CDovoDockingControlBar::FillNonClientArea(CDC* pDC, const CRect& rectWnd) {
  CDovoVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectWnd, rectWnd, TRUE);
}

void CDovoDockingControlBar::DrawCaption(CDC* pDC, CRect rectCaption) {
  // Empty rectangles at the two ends leave the title the full width when a side has no visible
  // button. Otherwise the loop keeps the last visible button of each side, which is the innermost,
  // since LayOutCaptionButtons goes through them in the same order from the edges inward.
  CRect rightButtons(rectCaption.right, rectCaption.bottom, rectCaption.right, rectCaption.bottom);
  CRect leftButtons(rectCaption.left, rectCaption.top, rectCaption.left, rectCaption.top);
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    const CDovoCaptionButton* button = GetCaptionButton(i);
    if (button->m_bHidden) continue;
    (button->m_bLeftAlign ? leftButtons : rightButtons) = button->GetRect();
  }

  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF text = look->OnDrawControlBarCaption(pDC, this, m_active, rectCaption, rightButtons);
  for (int i = 0; i < GetCaptionButtonCount(); ++i) GetCaptionButton(i)->m_clrForeground = text;

  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = pDC->SetTextColor(text);
  CFont& font = look->IsLargeCaptionFont() ? dovoGlobalData.m_fontLarge : dovoGlobalData.m_fontMain;
  CFont* oldFont = pDC->SelectObject(&font);

  CString title;
  GetWindowText(title);
  CRect rectText(leftButtons.right, rectCaption.top + 1, rightButtons.left, rectCaption.bottom);
  rectText.DeflateRect(2 * kCaptionButtonSpacing, 0);
  look->OnDrawControlBarCaptionText(pDC, this, m_active, title, rectText);

  pDC->SelectObject(oldFont);
  pDC->SetTextColor(oldColor);
  pDC->SetBkMode(oldMode);
}

void CDovoDockingControlBar::OnSize(UINT nType, int cx, int cy) {
  CDovoControlBar::OnSize(nType, cx, cy);
  BOOL wasHidden[4];
  for (int i = 0; i < 4; ++i) wasHidden[i] = m_scrollButtons[i]->m_bHidden;
  RepositionScrollButtons();
  AdjustScrollArea();
  BOOL shown = FALSE;
  BOOL changed = FALSE;
  for (int i = 0; i < 4; ++i) {
    shown = shown || !m_scrollButtons[i]->m_rect.IsRectEmpty();
    changed = changed || wasHidden[i] != m_scrollButtons[i]->m_bHidden;
  }
  // Arrows have a fixed thickness, so the room they take from the client area changes only when
  // one appears or goes.
  if (changed) RecalcFrame();
  if (shown || changed) PostMessage(kRedrawFrameMessage);
}
