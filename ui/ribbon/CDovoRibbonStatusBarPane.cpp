/*
 * Measures and draws a status bar pane and runs its frame animation. OnCalcTextSize swaps the
 * text's width for that of the sample text, and the tooltip offers the full text when it was cut.
 * StartAnimation registers the pane in a map under its timer's id; AnimationTimerProc looks it up
 * there and lets OnAnimationTimer advance the frame or stop. StopAnimation takes the pane out of
 * the map again, which also has to happen before the pane dies.
 */
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

#include <afxmt.h>

#include <map>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

IMPLEMENT_DYNCREATE(CDovoRibbonStatusBarPane, CDovoRibbonButton)

const CSize CDovoRibbonStatusBarPane::kMargin(9, 0);

namespace {

// Thread timers have no window to find their pane by: the process-wide map
// does, under its lock.
CCriticalSection& AnimationLock() {
  static CCriticalSection lock;
  return lock;
}

std::map<UINT_PTR, CDovoRibbonStatusBarPane*>& AnimatedPanes() {
  static std::map<UINT_PTR, CDovoRibbonStatusBarPane*> panes;
  return panes;
}

}  // namespace

CDovoRibbonStatusBarPane::CDovoRibbonStatusBarPane() {
  m_szMargin = kMargin;
  m_bTextAlwaysOnRight = TRUE;
}

// Here the pane is static only if bIsStatic says so, whereas the default constructor leaves
// m_bIsStatic at TRUE.
CDovoRibbonStatusBarPane::CDovoRibbonStatusBarPane(UINT nID, LPCTSTR lpszText, BOOL bIsStatic, HICON hIcon,
                                                   LPCTSTR lpszAlmostLargeText, BOOL bAlphaBlendIcon)
    : CDovoRibbonButton(nID, lpszText, hIcon, FALSE, nullptr, FALSE, bAlphaBlendIcon),
      m_bIsStatic(bIsStatic),
      m_strAlmostLargeText(lpszAlmostLargeText != nullptr ? lpszAlmostLargeText : _T("")) {
  m_szMargin = kMargin;
  m_bTextAlwaysOnRight = TRUE;
}

// Takes the pane out of the timer map, which holds plain pointers. An OnFinishAnimation override
// in a derived class is not reached from here, since that part of the object is already destroyed.
CDovoRibbonStatusBarPane::~CDovoRibbonStatusBarPane() { StopAnimation(); }

void CDovoRibbonStatusBarPane::SetAlmostLargeText(LPCTSTR lpszText) {
  m_strAlmostLargeText = lpszText != nullptr ? lpszText : _T("");
  CleanUpSizes();
}

void CDovoRibbonStatusBarPane::OnCalcTextSize(CDC* pDC) {
  // Must be read before the base class measures, as that fills in the sizes. The sample is applied
  // only on a pass that starts with a size still at zero.
  const BOOL measured = m_sizeTextRight != CSize(0, 0) && m_sizeTextBottom != CSize(0, 0);
  CDovoRibbonButton::OnCalcTextSize(pDC);
  if (measured || m_strAlmostLargeText.IsEmpty()) return;
  const int width = CDovoRibbonTextMeasure::GetTextExtent(pDC, m_strAlmostLargeText).cx;
  // With a text of 120 pixels and a sample of 80 the flag is set and the width becomes 80; a text
  // of 50 also gets 80, but counts as whole.
  m_bIsTextTruncated = width < m_sizeTextRight.cx;
  m_sizeTextRight.cx = width;
}

CSize CDovoRibbonStatusBarPane::GetIntermediateSize(CDC* pDC) {
  if (m_AnimImages.GetCount() == 0) {
    CSize size = CDovoRibbonButton::GetIntermediateSize(pDC);
    // The margin of 9 gives a text offset of 4, so the pane is 5 pixels narrower than a plain
    // button.
    size.cx -= GetTextOffset() + 1;
    return size;
  }
  const CSize image = m_AnimImages.GetImageSize();
  return CSize(image.cx + 2 * m_szMargin.cx, image.cy + 2 * m_szMargin.cy) + m_sizePadding;
}

CString CDovoRibbonStatusBarPane::GetToolTipText() const {
  CString tip = CDovoRibbonButton::GetToolTipText();
  if (!tip.IsEmpty()) return tip;
  if (m_bIsTextTruncated || m_AnimImages.GetCount() > 0) tip = m_strText;
  if (tip.IsEmpty() && !m_strDescription.IsEmpty()) tip = m_strText;
  return tip;
}

int CDovoRibbonStatusBarPane::DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT /*uiDTFlags*/,
                                             COLORREF /*clrText*/) {
  // The caller's format flags are replaced, so the pane's own alignment decides.
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
  if (m_nTextAlign == TA_CENTER) {
    format |= DT_CENTER;
  } else if (m_nTextAlign == TA_RIGHT) {
    format |= DT_RIGHT;
    rectText.right -= m_szMargin.cx;
  }
  return CDovoRibbonButton::DrawRibbonText(pDC, strText, rectText, format);
}

COLORREF CDovoRibbonStatusBarPane::OnFillBackground(CDC* pDC) {
  const BOOL disabled = m_bIsDisabled;
  const BOOL highlighted = m_bIsHighlighted;
  const BOOL pressed = m_bIsPressed;
  // The look reads the state from the pane itself, so the flags are changed just for this call and
  // put back below. A static pane is painted as enabled even when it is disabled.
  if (m_bIsStatic) m_bIsDisabled = FALSE;
  if (m_bIsStatic || m_bIsDisabled) m_bIsHighlighted = m_bIsPressed = FALSE;
  auto* bar = dynamic_cast<CDovoRibbonStatusBar*>(m_pRibbonBar);
  const COLORREF text = CDovoVisualManager::GetInstance()->OnDrawRibbonStatusBarPane(pDC, bar, this);
  m_bIsDisabled = disabled;
  m_bIsHighlighted = highlighted;
  m_bIsPressed = pressed;
  return text;
}

void CDovoRibbonStatusBarPane::OnDraw(CDC* pDC) {
  if (m_AnimImages.GetCount() == 0) {
    CDovoRibbonButton::OnDraw(pDC);
    return;
  }
  if (m_rect.IsRectEmpty()) return;
  OnFillBackground(pDC);
  if (m_nAnimationIndex < 0) {
    const CString text = m_strText;
    // The base class draws m_strText, so it is emptied for the call and then restored.
    m_strText.Empty();
    CDovoRibbonButton::OnDraw(pDC);
    m_strText = text;
  } else {
    m_AnimImages.DrawEx(pDC, m_rect, m_nAnimationIndex, 1, 1);
  }
  OnDrawBorder(pDC);
}

void CDovoRibbonStatusBarPane::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  const auto* pane = dynamic_cast<const CDovoRibbonStatusBarPane*>(&src);
  if (pane == nullptr) return;
  m_bIsStatic = pane->m_bIsStatic;
  m_bIsExtended = pane->m_bIsExtended;
  m_strAlmostLargeText = pane->m_strAlmostLargeText;
  m_nTextAlign = pane->m_nTextAlign;
  m_bIsTextTruncated = pane->m_bIsTextTruncated;
  // Copying reads the source strip only.
  const_cast<CDovoToolBarImages&>(pane->m_AnimImages).CopyTo(m_AnimImages);
}

void CDovoRibbonStatusBarPane::StartAnimation(UINT nFrameDelay, UINT nDuration) {
  StopAnimation();
  if (m_AnimImages.GetCount() == 0) return;
  m_nAnimationIndex = 0;
  m_dwAnimationStart = ::GetTickCount();
  m_dwAnimationDuration = nDuration;
  CSingleLock lock(&AnimationLock(), TRUE);
  // A timer without a window belongs to the calling thread, whose message loop must run for the
  // frames to advance. The system picks the id, which becomes the map key.
  m_nAnimTimerID = ::SetTimer(nullptr, 0, nFrameDelay, &AnimationTimerProc);
  if (m_nAnimTimerID != 0) AnimatedPanes()[m_nAnimTimerID] = this;
  Redraw();
}

void CDovoRibbonStatusBarPane::StopAnimation() {
  if (m_nAnimTimerID == 0) return;
  ::KillTimer(nullptr, m_nAnimTimerID);
  {
    CSingleLock lock(&AnimationLock(), TRUE);
    AnimatedPanes().erase(m_nAnimTimerID);
  }
  // The id is cleared and the lock released before OnFinishAnimation, so an override may call
  // StopAnimation, which then returns at once, or start a new animation.
  m_nAnimTimerID = 0;
  m_nAnimationIndex = -1;
  OnFinishAnimation();
  Redraw();
}

void CALLBACK CDovoRibbonStatusBarPane::AnimationTimerProc(HWND /*hWnd*/, UINT /*uMsg*/, UINT_PTR nIDEvent,
                                                           DWORD dwTime) {
  CDovoRibbonStatusBarPane* pane = nullptr;
  {
    CSingleLock lock(&AnimationLock(), TRUE);
    const auto found = AnimatedPanes().find(nIDEvent);
    if (found != AnimatedPanes().end()) pane = found->second;
  }
  // A timer message already queued when the timer was killed finds no pane and does nothing. The
  // lock is free again here, before the pane's code runs.
  if (pane != nullptr) pane->OnAnimationTimer(dwTime);
}

void CDovoRibbonStatusBarPane::OnAnimationTimer(DWORD dwTime) {
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
  // milliseconds. The duration is checked at ticks only, so 1200 with a delay of 500 ends at about
  // 1500.
  if (m_dwAnimationDuration != INFINITE && dwTime - m_dwAnimationStart >= m_dwAnimationDuration) {
    StopAnimation();
    return;
  }
  // After the last of three frames, index 2, comes index 0. The count is the divisor, so the strip
  // must keep its images while the timer runs.
  m_nAnimationIndex = (m_nAnimationIndex + 1) % m_AnimImages.GetCount();
  Redraw();
}
