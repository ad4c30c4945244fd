/*
 * Draws a toolbar button's label, with plain GDI output on ordinary surfaces and with the look's
 * glass text while the toolbar images report drawing on glass. On glass the caller's colour gives
 * way to white, black or a grey, unless the button keeps its own.
 */
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr int kGlassGlowSize = 10;
constexpr COLORREF kLightText = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kLightDisabledText = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kDarkText = RGB(0, 0, 0);
constexpr COLORREF kDarkDisabledText = RGB(0x80, 0x80, 0x80);

// Before Windows 7 a maximized frame's glass is dark.
BOOL SitsOnDarkGlass(const CWnd* pParent) {
  if (pParent == nullptr || pParent->GetSafeHwnd() == nullptr || dovoGlobalData.m_isWin7Plus) return FALSE;
  const CFrameWnd* pFrame = pParent->GetParentFrame();
  return pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr && pFrame->IsZoomed();
}

}  // namespace

void CDovoToolbarButton::DrawButtonText(CDC* pDC, const CString& strText, CRect rect, UINT uiDTFlags, COLORREF clrText,
                                        CDovoVisualManager::CDovoButtonState state) {
  if (!CDovoToolBarImages::IsDrawingOnGlass()) {
    // Off glass clrText is not applied: DrawText uses the text colour already set in the DC.
    pDC->DrawText(strText, rect, uiDTFlags);
    return;
  }
  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  if (!KeepsTextColorOnGlass()) {
    const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0;
    // White needs both dark glass and the look's consent. From Windows 7 on the first is FALSE, so
    // the look is not asked.
    const BOOL bLight = SitsOnDarkGlass(m_pWndParent) &&
                        pLook->IsWhiteTextOnGlass(this, state == CDovoVisualManager::ButtonsIsHighlighted);
    if (bLight) {
      clrText = bDisabled ? kLightDisabledText : kLightText;
    } else {
      clrText = bDisabled ? kDarkDisabledText : kDarkText;
    }
  }
  pLook->DrawTextOnGlass(pDC, strText, rect, uiDTFlags, kGlassGlowSize, clrText);
}
