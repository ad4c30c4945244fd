#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// An inactive frame, and a toolbar's, casts a plain grey shadow.
constexpr COLORREF kInactiveShadow = RGB(192, 192, 192);
constexpr COLORREF kLookShadow = static_cast<COLORREF>(-1);

}  // namespace

void CDovoMiniFrameWnd::ShowShadow(BOOL show) {
  // Made once: its layered windows are kept, not rebuilt, while the frame
  // hides and shows again.
  if (m_pShadow != nullptr) {
    m_pShadow->Show(show);
    return;
  }
  // Thin borders leave the frame's edge to the shadow; layered windows draw it.
  if (!show || !CDovoVisualManager::GetInstance()->UseThinFrameBorders() || !dovoGlobalData.m_windowShadows) {
    return;
  }
  const BOOL toolBar = IsToolBarHost();
  m_pShadow = std::make_unique<CDovoShadowManager>(this, FALSE);
  const BOOL created =
      toolBar ? m_pShadow->Create(CSize(4, 4), 0, 75) : m_pShadow->Create(CSize(6, 6), 0, 100, 0.0, 0.65);
  if (!created) {
    m_pShadow.reset();
    return;
  }
  UpdateShadowColor();
  m_pShadow->Reposition();
}

void CDovoMiniFrameWnd::UpdateShadowColor() {
  if (m_pShadow == nullptr) return;
  m_pShadow->UpdateShadow(m_bActiveCaption && !IsToolBarHost() ? kLookShadow : kInactiveShadow);
}
