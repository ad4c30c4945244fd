/*
 * Opens a popup menu as a growing or fading picture in place of its live item bar. StartAnimation
 * hides the bar, sets the first size and starts a timer; each tick in OnAnimationTimer advances
 * m_AnimationSize or m_nFadeAlpha and repaints at once. DrawAnimation copies the part reached so
 * far from bitmaps that PrepareAnimationImages fills on the first paint that needs them. The last
 * tick stops the timer and shows the bar again.
 */
#include <cstring>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"

void ResetPopupMenuAnimationGlobals() {
  CDovoPopupMenu::m_pfnAnimationClock = ::GetTickCount;
  CDovoPopupMenu::m_dwAnimationStart = 0;
}

int CDovoPopupMenu::GetAnimationType() {
  if (dovoGlobalData.m_remoteSession) return kAnimationNone;
  if (m_AnimationType != kSystemAnimation) return m_AnimationType;
  if (!dovoGlobalData.m_menuAnimation) return kAnimationNone;
  return dovoGlobalData.m_menuFade ? kAnimationFade : kAnimationSlide;
}

void CDovoPopupMenu::StartAnimation() {
  CDovoPopupMenuBar* bar = GetMenuBar();
  const int type = GetAnimationType();
  m_AnimationSize = m_FinalSize + CSize(m_nShadowDepth, m_nShadowDepth);
  // Growth starts at one row, and for unfolding also at one column; fading and kAnimationNone keep
  // the full size with the shadow.
  if (type == kAnimationUnfold) m_AnimationSize.cx = bar->GetColumnWidth();
  if (type == kAnimationUnfold || type == kAnimationSlide) m_AnimationSize.cy = bar->GetRowHeight();
  // The items show once the animation is over.
  if (bar->GetSafeHwnd() != nullptr && (bar->GetStyle() & WS_VISIBLE) != 0) bar->ShowWindow(SW_HIDE);
  m_bAnimationDone = FALSE;
  SetTimer(kAnimationTimerId, kAnimationPeriod, nullptr);
  m_dwAnimationStart = m_pfnAnimationClock();
}

void CDovoPopupMenu::OnAnimationTimer() {
  const DWORD now = m_pfnAnimationClock();
  if (!m_bAnimationDone) {
    CDovoPopupMenuBar* bar = GetMenuBar();
    const int type = GetAnimationType();
    // Late ticks catch up: every period that passed is one step.
    const int steps = static_cast<int>((now - m_dwAnimationStart + kAnimationPeriod / 2) / kAnimationPeriod);
    // The division above rounds to the nearest period: 1.4 periods since the last tick give 1
    // step, 1.6 give 2.
    switch (type) {
      case kAnimationUnfold:
        m_AnimationSize.cx += bar->GetColumnWidth() * steps;
        m_AnimationSize.cy += bar->GetRowHeight() * steps;
        break;
      case kAnimationSlide:
        m_AnimationSize.cy += bar->GetRowHeight() * steps;
        break;
      case kAnimationFade:
        m_nFadeAlpha += 10;
        if (m_nFadeAlpha > 100 + 10 * steps) m_nFadeAlpha = 101;
        break;
      default:
        break;
    }
    // Unfolding ends when either side is complete. With a final height of 200, a shadow of 4 and
    // rows of 20, the height starts at 20 and is done after 10 steps, at 220. For kAnimationNone
    // the height is full from the start, so the first tick ends it.
    const BOOL bDone = (type != kAnimationFade && m_AnimationSize.cy - m_nShadowDepth >= m_FinalSize.cy) ||
                       (type == kAnimationUnfold && m_AnimationSize.cx - m_nShadowDepth >= m_FinalSize.cx) ||
                       (type == kAnimationFade && m_nFadeAlpha > 100);
    if (bDone) {
      m_AnimationSize = m_FinalSize + CSize(m_nShadowDepth, m_nShadowDepth);
      KillTimer(kAnimationTimerId);
      // SWP_NOREDRAW and ValidateRect leave the bar nothing to paint yet; the redraw at the end of
      // the tick paints menu and bar together.
      bar->SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW,
                        nullptr);
      bar->ValidateRect(nullptr);
      m_bAnimationDone = TRUE;
      // A menu opened upwards drew its shadow over the unfinished picture.
      if (m_nShadowDepth > 0 && type != kAnimationFade && m_DropDirection == kDropAbove) RemoveShadow();
    }
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // The time was read before painting, so a slow repaint counts towards the next tick's steps.
  m_dwAnimationStart = now;
}

BOOL CDovoPopupMenu::PrepareAnimationImages(CDC* pDC, CSize size) {
  CDC menuDC;
  if (!menuDC.CreateCompatibleDC(pDC)) return FALSE;
  // A fade mixes the pixels itself and needs 32-bit bitmaps at any colour depth; the other types
  // make do with one compatible bitmap at 8 bits or fewer.
  if (GetAnimationType() == kAnimationFade || dovoGlobalData.m_bitsPerPixel > 8) {
    CBitmap* images[] = {&m_bmpAnimationBack, &m_bmpAnimationMenu, &m_bmpAnimationBlend};
    for (int i = 0; i < 3; ++i) {
      void* bits = nullptr;
      HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(CSize(size.cx, -size.cy), &bits);
      if (bitmap == nullptr) {
        // The next paint starts over.
        for (CBitmap* made : images) made->DeleteObject();
        return FALSE;
      }
      images[i]->Attach(bitmap);
      m_pAnimationBits[i] = static_cast<DWORD*>(bits);
    }
    CBitmap* old = menuDC.SelectObject(&m_bmpAnimationBack);
    menuDC.BitBlt(0, 0, size.cx, size.cy, pDC, 0, 0, SRCCOPY);
    menuDC.SelectObject(old);
    ::GdiFlush();
    // The menu picture starts as a copy of the background, so pixels the drawing below leaves
    // alone keep what was there.
    std::memcpy(m_pAnimationBits[1], m_pAnimationBits[0], sizeof(DWORD) * size.cx * size.cy);
  } else if (!m_bmpAnimationMenu.CreateCompatibleBitmap(pDC, size.cx, size.cy)) {
    return FALSE;
  }

  CBitmap* old = menuDC.SelectObject(&m_bmpAnimationMenu);
  DrawMenu(&menuDC);
  CDovoPopupMenuBar* bar = GetMenuBar();
  if (bar->GetSafeHwnd() != nullptr) {
    CRect rectBar;
    bar->GetWindowRect(rectBar);
    ScreenToClient(rectBar);
    const CPoint origin = menuDC.SetViewportOrg(rectBar.TopLeft());
    bar->DoPaint(&menuDC);
    menuDC.SetViewportOrg(origin);
  }
  // A bitmap can be selected into one device context at a time, so it must leave this one before
  // DrawAnimation selects it.
  menuDC.SelectObject(old);
  return TRUE;
}

void CDovoPopupMenu::BlendFade(CSize size) {
  ::GdiFlush();
  const DWORD* background = m_pAnimationBits[0];
  const DWORD* menu = m_pAnimationBits[1];
  DWORD* blend = m_pAnimationBits[2];
  const int backgroundPercent = 100 - m_nFadeAlpha;
  for (int i = 0; i < size.cx * size.cy; ++i) {
    blend[i] = CDovoDrawManager::MixColorsPercent(background[i], menu[i], backgroundPercent);
  }
}

void CDovoPopupMenu::DrawAnimation(CDC* pDC) {
  const int type = GetAnimationType();
  if (type == kAnimationNone) return;
  const CSize size = m_FinalSize + CSize(m_nShadowDepth, m_nShadowDepth);
  if (size.cx <= 0 || size.cy <= 0) return;
  CDC memDC;
  if (!memDC.CreateCompatibleDC(pDC)) return;
  // The menu bitmap's handle tells whether the pictures are ready, which is why a failed
  // preparation must not leave it behind.
  if (m_bmpAnimationMenu.GetSafeHandle() == nullptr && !PrepareAnimationImages(pDC, size)) return;

  CRect client;
  GetClientRect(client);
  if (type == kAnimationFade) {
    if (m_pAnimationBits[2] == nullptr) return;
    BlendFade(size);
    CBitmap* old = memDC.SelectObject(&m_bmpAnimationBlend);
    pDC->BitBlt(client.left, client.top, size.cx, size.cy, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(old);
    return;
  }
  // The copy starts at the picture's top left corner. With a client bottom of 204 and a height of
  // 60 reached, y is 144, so a menu anchored at the bottom rises with its top rows first.
  const int x = m_bAnimateFromLeft ? client.left : client.right - m_AnimationSize.cx;
  const int y = m_bAnimateFromTop ? client.top : client.bottom - m_AnimationSize.cy;
  CBitmap* old = memDC.SelectObject(&m_bmpAnimationMenu);
  pDC->BitBlt(x, y, m_AnimationSize.cx, m_AnimationSize.cy, &memDC, 0, 0, SRCCOPY);
  memDC.SelectObject(old);
}

void CDovoPopupMenu::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case kAnimationTimerId:
      OnAnimationTimer();
      break;
    case kScrollTimerId:
      OnScrollTimer();
      break;
    default:
      CDovoWnd::OnTimer(nIDEvent);
      break;
  }
}
