#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
constexpr UINT kGlyphUnpinned = 15;
constexpr UINT kGlyphPinned = 16;

BOOL IsDpiScaled() { return dovoGlobalData.m_scaleImagesByDpi && dovoGlobalData.m_dpiScale != 1.0; }

}  // namespace

void CDovoVisualManager::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* /*pButton*/, CRect rect,
                                            CDovoButtonState state) {
  if (state == ButtonsIsRegular) return;
  const COLORREF clrDark = dovoGlobalData.m_colorBarShadow;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, kNoColour, clrDark);
    return;
  }
  const COLORREF clrBack = pDC->GetBkColor();
  if (state == ButtonsIsPressed) {
    pDC->Draw3dRect(rect, clrDark, dovoGlobalData.m_colorBarHighlight);
  } else {
    pDC->Draw3dRect(rect, dovoGlobalData.m_colorBarHighlight, clrDark);
  }
  pDC->SetBkColor(clrBack);
}

void CDovoVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                                CDovoButtonState state, BOOL /*bHorz*/) {
  // A flat menu joins its open button, which then has no border of its own.
  if (m_bMenuFlatLook && pButton != nullptr && pButton->IsDroppedDown()) return;
  OnDrawButtonBorder(pDC, pButton, rect, state);
}

COLORREF CDovoVisualManager::GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) {
  if (pButton->IsShownDisabled()) return dovoGlobalData.m_colorGrayText;
  if (state == ButtonsIsHighlighted) return CDovoToolBar::GetHotTextColor();
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager::GetPinSize(CSize& size, CWnd* /*pWnd*/) {
  size = CDovoGlyphImages::Size();
  if (!IsDpiScaled()) return;
  size.cx = static_cast<int>(size.cx * dovoGlobalData.m_dpiScale);
  size.cy = static_cast<int>(size.cy * dovoGlobalData.m_dpiScale);
}

void CDovoVisualManager::OnDrawPin(CDC* pDC, const CRect& rect, BOOL bIsPinned, BOOL bBlack, BOOL /*bHot*/,
                                   BOOL /*bPressed*/, BOOL bHighlighted) {
  int variant = bBlack ? CDovoGlyphImages::kBase : CDovoGlyphImages::kWhite;
  if (bHighlighted) variant = IsDarkTheme() ? CDovoGlyphImages::kDarkGray : CDovoGlyphImages::kLightGray;
  CSize size(0, 0);
  if (IsDpiScaled()) CDovoVisualManager::GetPinSize(size, nullptr);
  CDovoGlyphImages::DrawCentered(pDC, bIsPinned ? kGlyphPinned : kGlyphUnpinned, rect, variant, size);
}
